#pragma once

#include "core/SoundOutput.h"

#include <QStringList>

// Sound output of the tests: records every request, plays nothing.
class RecordingSoundOutput final : public SoundOutput
{
public:
    void play(const QString& path) override
    {
        played << path;
        playing = path;
    }
    void stop() override
    {
        ++stops;
        playing.clear();
    }

    QStringList played;
    QString playing;
    int stops {0};
};
