#pragma once

#include "Audio.h"

#include <QString>

// Speech by espeak-ng's library in synchronous mode: each call returns the whole sound in memory.
// espeak-ng keeps global state and is not re-entrant, so a process speaks from one thread at a time;
// the library is started by the first Speaker and stays started until the process ends.
class Speaker
{
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Starts the synthesiser. False, with a message naming the Debian package to install, when its
    // data cannot be found.
    bool start(QString* error);

    // Whether espeak-ng knows the voice ("fr", "cmn", …).
    bool hasVoice(const QString& voice);

    // Speaks UTF-8 text with a voice at `wordsPerMinute`; `wordGapMs` adds a pause between words.
    // False, with a reason, when the voice is unknown or the synthesis fails.
    bool speak(const QString& text, const QString& voice, int wordsPerMinute, int wordGapMs, Pcm* out, QString* error);

    int sampleRate() const { return m_rate; }

private:
    int m_rate {0};
};

// The Debian package that holds espeak-ng's voices and dictionaries.
inline constexpr const char16_t* kSpeechDataPackage = u"espeak-ng-data";
