#pragma once

#include "core/SoundOutput.h"

#include <QStringList>

#include <functional>

// Sound output of the tests: records every request, plays nothing.
class RecordingSoundOutput final : public SoundOutput
{
public:
    void play(const QString& path) override
    {
        played << path;
        playing = path;
        if (onPlay)
            onPlay(path);
    }
    void stop() override
    {
        ++stops;
        playing.clear();
    }

    QStringList played;
    QString playing;
    int stops {0};
    std::function<void(const QString&)> onPlay; // told of each request as it comes
};
