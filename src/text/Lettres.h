#pragma once

#include <QString>

struct Session;
class RandomSource;

// Letters of the key words: folding to the upper-case base letter the player types, picking words of
// a text by position and cutting the key words into the session's letter arrays.

// The upper-case base letter of a character ("é", "É" → "E", "ñ" → "N", "ß" → "B", "ç" → "C"); any
// other character comes back in upper case, punctuation, the apostrophe and digits unchanged.
QString LettreSansAccent(QChar c);
QString LettreSansAccent(const QString& c); // first character; "" for ""
// Every character of a string folded, in order.
QString MotSansAccent(const QString& mot);
// A word as the learner reads it in capitals: every letter in upper case with its accents ("Zähne" →
// "ZÄHNE", "año" → "AÑO", "été" → "ÉTÉ", "Straße" → "STRASSE"). For showing only: answers are matched on
// the folded forms.
QString MotMajuscule(const QString& mot);

// The words of `texte` (separated by single blanks) at the positions given by the first five
// characters of `positions` (one digit each; anything else counts as 0 and matches nothing), in text
// order, a repeated digit giving its word twice, joined by single blanks.
QString ExtraitMots(const QString& texte, const QString& positions);

// Empties the letter arrays of the three slots and the tone codes.
void EffaceLettres(Session& session);
// Cuts `s` into the letter arrays of slot `mode` (1 … 3), or into the tone codes (mode 4). After the
// cut the first letter of each slot's row is upper-cased.
void DecoupeLettres(Session& session, const QString& s, int mode);

// A random filler character of the jumble grid: a letter (vowels twice as likely), "-", "'" or " ".
QString RemplissageAleatoire(RandomSource& random);
