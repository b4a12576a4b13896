#pragma once

#include <QString>

struct Session;
class SoundOutput;

// Naming and playing of the text sounds. Every request goes to the one sound output, which cuts the
// sound in progress; nothing here fails the caller when a file is missing.

// Sound directory of a language code ("CH" … "GB"), empty for any other code.
QString RepertoireSons(const Session& session, const QString& code);
// The sound of text `num` in a language: directory, code, number on at least three digits, ".Wav".
// Empty when the code is none of the five.
QString CheminSonTexte(const Session& session, const QString& code, int num);

// Stops the sound in progress and starts the file from its beginning; returns at once.
void JoueSon(SoundOutput& sound, const QString& path);
// The current text's sound in language 1 … 5 (CH, DL, ES, FR, GB), always; nothing for another number.
void EcouteLangue(const Session& session, SoundOutput& sound, int langue);
// The current text's sound in slot 1 … 3, when the slot's hear setting is 1 or SonForce is set;
// SonForce is cleared by every call.
void EcouteSlot(Session& session, SoundOutput& sound, int slot);

// A voice or effect file named without a directory, taken from the resource root (the current
// directory), found without regard to case.
QString FichierRessource(const QString& name);
