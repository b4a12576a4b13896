#pragma once

#include "core/SoundOutput.h"

#include <QObject>

class QSoundEffect;
class FileLookup;

// The program's one real player, on Qt Multimedia: a new sound cuts the one in progress.
class QtSoundOutput final : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    explicit QtSoundOutput(QObject* parent = nullptr);
    void play(const QString& path) override;
    void stop() override;

private:
    QSoundEffect* effect();
    QSoundEffect* m_effect {nullptr};
};
