#pragma once

#include <QString>

#include <chrono>
#include <optional>

struct Session;
class SoundOutput;

// Naming and playing of the text sounds. Every request goes to the one sound output, which cuts the
// sound in progress; nothing here fails the caller when a file is missing or unreadable.

// Sound directory of a language code ("CH" … "GB", any case), empty for any other code.
QString RepertoireSons(const Session& session, const QString& code);
// The sound of text `num` in a language: directory, code, number on at least three digits, ".Wav"
// (text 7 in German is "DL007.Wav" in RepSonsDL). Empty when the code is none of the five.
QString CheminSonTexte(const Session& session, const QString& code, int num);

// Stops the sound in progress and starts the file from its beginning; returns at once. An empty path
// only stops the sound in progress.
void JoueSon(SoundOutput& sound, const QString& path);
// The current text's sound in language 1 … 5 (CH, DL, ES, FR, GB), whatever the hear settings. Any other
// number plays nothing (the sound in progress is still cut, as by any request).
void EcouteLangue(const Session& session, SoundOutput& sound, int langue);
// The current text's sound in slot 1 … 3, when the slot's hear setting is 1 or SonForce is set.
// SonForce is cleared by every call, whether or not a sound is played.
void EcouteSlot(Session& session, SoundOutput& sound, int slot);

// How long the WAV file at `path` plays; nothing when it is not a sound the player could read.
std::optional<std::chrono::milliseconds> DureeSon(const QString& path);

// A voice or effect file named without a directory ("clack.WAV", "AidePE.WAV"): it lives in the
// resource root, the process's current directory. The sound output finds it without regard to case.
QString FichierRessource(const QString& name);
