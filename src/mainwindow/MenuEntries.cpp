/*
 * Holds the fixed table of menu options and answers lookups on it. Each entry ties a group, a
 * caption and an object name to a setting and the value it stores; a sixth argument of true marks
 * a single entry that ticks on and off. optionGroup picks a group's entries in table order,
 * matches and currentOption find the entry that a held value selects, valueChosen turns a click
 * into the value to store, and optionSettings lists the settings the table touches. Every pointer
 * returned points into the static table, so it stays valid for the whole run.
 */
#include "mainwindow/MenuEntries.h"

#include "store/SettingsTable.h"

#include <algorithm>
#include <array>

namespace {

// Table order is menu order, since addOptions adds the entries in the order optionGroup returns
// them.
const std::array kEntries {
    // Affichage › Type de Résultat
    OptionEntry {u"MenuResultat", u"Droit en haut ", u"mnuresultat1", &Reglage::TypeResultat, 1},
    OptionEntry {u"MenuResultat", u"Droit à gauche", u"mnuresultat2", &Reglage::TypeResultat, 2},
    OptionEntry {u"MenuResultat", u"Droit en bas", u"mnuresultat3", &Reglage::TypeResultat, 3},
    OptionEntry {u"MenuResultat", u"Droit à droite", u"mnuresultat4", &Reglage::TypeResultat, 4},
    OptionEntry {u"MenuResultat", u"Arrondi en haut à gauche", u"mnuresultat5", &Reglage::TypeResultat, 5},
    OptionEntry {u"MenuResultat", u"Arrondi en bas à gauche", u"mnuresultat6", &Reglage::TypeResultat, 6},
    OptionEntry {u"MenuResultat", u"Arrondi en bas à droite", u"mnuresultat7", &Reglage::TypeResultat, 7},
    OptionEntry {u"MenuResultat", u"Arrondi en haut à droite", u"mnuresultat8", &Reglage::TypeResultat, 8},
    OptionEntry {u"MenuResultat", u"Animation de Droits ", u"mnuresultat9", &Reglage::TypeResultat, 9},
    OptionEntry {u"MenuResultat", u"Animation d'Arrondis", u"mnuresultat10", &Reglage::TypeResultat, 10},
    OptionEntry {u"MenuResultat", u"Sans animation", u"mnuresultat11", &Reglage::TypeResultat, 11},
    // Affichage › Jocker
    OptionEntry {u"MnuJocker", u"Trèfle", u"MnuJocker1", &Reglage::JockerImageNum, 1},
    OptionEntry {u"MnuJocker", u"Hippocampe", u"MnuJocker2", &Reglage::JockerImageNum, 2},
    OptionEntry {u"MnuJocker", u"Coquillage", u"MnuJocker3", &Reglage::JockerImageNum, 3},
    // Affichage › Logo
    OptionEntry {u"MnuLogo", u"Fixe", u"MnuLogoFixe", &Reglage::LogoPrincipaleFixe, kTrue},
    OptionEntry {u"MnuLogo", u"Mobile  à chaque nouveau jeu", u"MnuLogoMobile", &Reglage::LogoPrincipaleFixe, kFalse},
    // Affichage › Clavier
    OptionEntry {u"MnuClavier0", u"Alphabétique", u"MnuClavier1", &Reglage::TypeClavier, 1},
    OptionEntry {u"MnuClavier0", u"Azerty", u"MnuClavier2", &Reglage::TypeClavier, 2},
    OptionEntry {u"MnuClavier0", u"Qwerty", u"MnuClavier3", &Reglage::TypeClavier, 3},
    OptionEntry {u"MnuClavierMarque", u"Ne pas souligner A E I O U", u"MnuClavierMarque0", &Reglage::ClavierMarque,
                 kFalse},
    OptionEntry {u"MnuClavierMarque", u"Souligner A E I O U", u"MnuClavierMarque1", &Reglage::ClavierMarque, kTrue},
    // Affichage › Bouton de pause
    OptionEntry {u"xMnuPause", u"Ne pas l'afficher", u"MnuPause0", &Reglage::PauseAffichage, kFalse},
    OptionEntry {u"xMnuPause", u"L'afficher en fin de jeu", u"MnuPause1", &Reglage::PauseAffichage, kTrue},
    // Affichage › Temps de La pause en fin de jeu
    OptionEntry {u"MnuPauseTempo", u"3 Secondes", u"MnuPauseTempo1", &Reglage::PauseTempo, 3},
    OptionEntry {u"MnuPauseTempo", u"5 Secondes", u"MnuPauseTempo2", &Reglage::PauseTempo, 5},
    OptionEntry {u"MnuPauseTempo", u"7 Secondes", u"MnuPauseTempo3", &Reglage::PauseTempo, 7},
    // Affichage › Barre d'icônes
    OptionEntry {u"MnuBarreIcon", u"Barre d'icônes", u"MnuBarreIcon", &Reglage::BarreIconVoir, kTrue, true},
    // Affichage › Animer les réponses (added: a right answer glows, a wrong one shakes)
    OptionEntry {u"MnuAnimation", u"Animer les réponses", u"MnuAnimation", &Reglage::AnimateAnswers, kTrue, true},
    // Affichage › Caractères Chinois
    OptionEntry {u"MnuChinois", u"Cacher", u"MnuChinois0", &Reglage::CaractereVoir, 0},
    OptionEntry {u"MnuChinois", u"Voir au début du jeu", u"MnuChinois1", &Reglage::CaractereVoir, 1},
    OptionEntry {u"MnuChinois", u"Voir à la fin du jeu", u"MnuChinois2", &Reglage::CaractereVoir, 2},
    // Affichage › Couleur de fond (a setting of the whole program)
    OptionEntry {u"MnuFond", u"Marbre blanc", u"MnuFond1", &Reglage::CouleurDeFond, 1},
    OptionEntry {u"MnuFond", u"Marbre gris", u"MnuFond2", &Reglage::CouleurDeFond, 2},
    OptionEntry {u"MnuFond", u"Marbre gris foncé", u"MnuFond3", &Reglage::CouleurDeFond, 3},
    OptionEntry {u"MnuFond", u"Marbre rose", u"MnuFond4", &Reglage::CouleurDeFond, 4},
    OptionEntry {u"MnuFond", u"Marbre jaune", u"MnuFond5", &Reglage::CouleurDeFond, 5},
    OptionEntry {u"MnuFond", u"Marbre bleu", u"MnuFond6", &Reglage::CouleurDeFond, 6},
    OptionEntry {u"MnuFond", u"Standard système", u"MnuFond7", &Reglage::CouleurDeFond, 7},
    // Configuration › Entendre les mauvais résultats
    OptionEntry {u"MnuEntendreMauvaisresultat", u"Entendre les mauvais résultats", u"MnuEntendreMauvaisresultat",
                 &Reglage::EntendreMauvaisresultat, kTrue, true},
    // Aide › Aide en ligne
    OptionEntry {u"MnuAideEnLigne", u"Aide en ligne", u"MnuAideEnLigne", &Reglage::AideEnLigneActif, kTrue, true},
    // Aide › Bouton "Répéter Règle"
    OptionEntry {u"MnuAideSonore", u"Répéter les règles à chaque nouveau jeu", u"MnuAideSonore1",
                 &Reglage::AideVocaleActif, 1},
    OptionEntry {u"MnuAideSonore", u"Afficher le bouton sans répéter", u"MnuAideSonore2", &Reglage::AideVocaleActif, 2},
    OptionEntry {u"MnuAideSonore", u"Ne pas afficher le bouton", u"MnuAideSonore3", &Reglage::AideVocaleActif, 3},
};

} // namespace

std::span<const OptionEntry> optionEntries()
{
    return kEntries;
}

// A linear scan of the whole table. An unknown group gives an empty vector.
std::vector<const OptionEntry*> optionGroup(QStringView group)
{
    std::vector<const OptionEntry*> out;
    for (const OptionEntry& e : kEntries)
        if (group == QStringView(e.group))
            out.push_back(&e);
    return out;
}

bool OptionEntry::matches(int held) const
{
    // Settings whose field is "Log" are compared by truth through optionOn, so any held value that
    // counts as on matches the kTrue entry. Other settings need an exact match: a held PauseTempo
    // of 5 matches "5 Secondes".
    const bool logical = QStringView(setting->field) == QStringView(u"Log");
    return logical ? optionOn(held) == optionOn(value) : held == value;
}

int OptionEntry::valueChosen(int held) const
{
    // A single entry that ticks and unticks stores "off" when it was on.
    if (toggle && optionOn(held))
        return kFalse;
    return value;
}

// Returns the first matching entry in table order, or nullptr when nothing matches, e.g. a held
// PauseTempo of 4.
const OptionEntry* currentOption(QStringView group, int held)
{
    for (const OptionEntry* e : optionGroup(group)) {
        if (e->matches(held))
            return e;
    }
    return nullptr;
}

// Each setting appears once, in the order it is first met in the table, and is deduplicated by
// pointer: the eleven result-type entries add TypeResultat only once.
std::vector<const SettingDef*> optionSettings()
{
    std::vector<const SettingDef*> out;
    for (const OptionEntry& e : kEntries) {
        if (std::find(out.begin(), out.end(), e.setting) == out.end())
            out.push_back(e.setting);
    }
    return out;
}
