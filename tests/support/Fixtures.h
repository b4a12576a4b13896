#pragma once

#include "RecordingSoundOutput.h"
#include "ScriptedMessageBoxes.h"
#include "ScriptedRandom.h"
#include "VirtualClock.h"
#include "core/Services.h"
#include "core/SortieReservable.h"
#include "store/CorpusSource.h"

#include <QString>

// A synthetic text numbered `num` in family `famille`: short texts in the five languages with key
// word 1 everywhere.
CorpusText fixtureText(int num, int famille);
// The same, "la maison bleue n" and its translations, the house as key word in every language: a text
// every game can play, with a picture.
CorpusText blueHouseText(int num, int famille);
// Writes a corpus of `count` synthetic texts spread over the nine families in proportion.
bool writeFixtureCorpus(const QString& path, int count);
// Writes a corpus of the given texts.
bool writeCorpus(const QString& path, const QList<CorpusText>& texts);

// Writes a short mono 16-bit PCM WAV tone, making its directory; false when it cannot be written.
bool writeFixtureWav(const QString& path, int milliseconds, int frequency = 440, int rate = 22050, int channels = 1);

// The fakes bundled as the program's services.
struct FakeServices
{
    VirtualClock clock;
    ScriptedRandom random;
    RecordingSoundOutput sound;
    ScriptedMessageBoxes messages;
    // Every request goes through the output that the listening programme may hold, as in the program.
    SortieReservable sortie {sound};
    Services services {clock, random, sortie, messages, &sortie};
};
