#pragma once

#include <QString>

// The single sound output of the program. play() stops the sound in progress and starts the file from
// its beginning; it returns at once and never fails the caller: a missing or unreadable file is simply
// not heard.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};
