#pragma once

#include <QString>

#include <array>

// The learner's selection of texts: by family ("Fam" and nine flags) or by number ("Num" and ten flags,
// bands of fifty texts, the last of sixty).
namespace ConfigTextes {
inline constexpr int kFamilles = 9;
inline constexpr int kGroupes = 10;
inline constexpr int kTous = 510;

struct Choix
{
    bool parGenre {true};
    std::array<bool, kFamilles + 1> familles {}; // 1 … 9
    std::array<bool, kGroupes> groupes {}; // 0 … 9
};

// Reads a stored choice; a string too short reads its missing places as "0".
Choix lit(const QString& chaine);
// The string to store; a choice selecting nothing stores every text, "Num1111111111".
QString chaine(const Choix& choix);

QString nomFamille(int i); // 1 … 9, and 10 "Tous (510)"
QString nomGroupe(int g); // 0 … 9, and 10 "Tous de 1 à 510"
int textesDeFamille(int i);
int textesDeGroupe(int g);
int compteFamilles(const std::array<bool, kFamilles + 1>& familles);
int compteGroupes(const std::array<bool, kGroupes>& groupes);

// The choice of the review order, beside the selection: "Révision : les textes à revoir d'abord", and its
// help.
QString reviewFirstCaption();
QString reviewFirstHelp();
} // namespace ConfigTextes
