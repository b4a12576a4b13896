#pragma once

#include "config/Reglages.h"

#include <QString>

#include <array>

struct Session;

// The games' levels (jokers per text) and the games taking part in the random choice.
namespace ConfigJeux {
inline constexpr int kJeux = 8;

// Game names as the random-choice window lists them.
QString nomJeu(int g);

// Level options of a game page, in their order: 0 "Normal (donne un joker)" (1 joker),
// 1 "Débutant (donne deux jokers)" (2), 2 "Expert" (0).
QString nomOption(int option);
int jockersDeOption(int option);
// The option of a joker count, or -1 for any other count (no option is then selected).
int optionDeJockers(int jockers);

// Whether game g takes part in the random choice: its letter is "O". A string too short reads "N".
bool aleatoire(const QString& choix, int g);
// The string of the games ticked, "O" or "N" per game in order.
QString chaineAleatoire(const std::array<bool, kJeux + 1>& coches);
// At least two games must take part.
bool assezDeJeux(const std::array<bool, kJeux + 1>& coches);

// The eight joker counts to write, from the selected option of each page (-1: the session's count).
QList<Ecriture> ecrituresJockers(const Session& session, const std::array<int, kJeux + 1>& options,
                                 std::array<int, kJeux + 1>* jockers);
} // namespace ConfigJeux
