#pragma once

#include "core/SoundOutput.h"
#include "store/FileLookup.h"

#include <QObject>
#include <QString>

class QSoundEffect;

// The program's one real player, on Qt Multimedia, through the desktop's sound server. A request cuts
// the sound in progress and starts the new file from its beginning; it returns at once, the file being
// read and played in the background. A missing, unreadable or damaged file is simply not heard.
//
// It lives for the whole run and stands for the hidden player window of the program: nothing of it is
// ever shown, so a plain object owned by main does the same job without a window.
class QtSoundOutput final : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    explicit QtSoundOutput(QObject* parent = nullptr);
    // Closes the player: the sound in progress ends with the program.
    ~QtSoundOutput() override;

    // Stops the sound in progress, then starts `path` (matched without regard to case) from its start.
    void play(const QString& path) override;
    void stop() override;

    // The file being played or last asked for, as found on disk; empty when none or not found.
    QString currentFile() const { return m_current; }
    // Whether a sound is being heard now.
    bool isPlaying() const;

private:
    QSoundEffect* effect();

    FileLookup m_files;
    QSoundEffect* m_effect {nullptr};
    QString m_current;
};
