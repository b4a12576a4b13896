#include "mainwindow/MenuEntries.h"

#include <array>

namespace {

const std::array kEntries {
    // Affichage › Type de Résultat
    OptionEntry {u"MenuResultat", u"Droit en haut ", u"mnuresultat1", 1, u"TypeResultat", u"Num", 1,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Droit à gauche", u"mnuresultat2", 2, u"TypeResultat", u"Num", 2,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Droit en bas", u"mnuresultat3", 3, u"TypeResultat", u"Num", 3,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Droit à droite", u"mnuresultat4", 4, u"TypeResultat", u"Num", 4,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Arrondi en haut à gauche", u"mnuresultat5", 5, u"TypeResultat", u"Num", 5,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Arrondi en bas à gauche", u"mnuresultat6", 6, u"TypeResultat", u"Num", 6,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Arrondi en bas à droite", u"mnuresultat7", 7, u"TypeResultat", u"Num", 7,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Arrondi en haut à droite", u"mnuresultat8", 8, u"TypeResultat", u"Num", 8,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Animation de Droits ", u"mnuresultat9", 9, u"TypeResultat", u"Num", 9,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Animation d'Arrondis", u"mnuresultat10", 10, u"TypeResultat", u"Num", 10,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    OptionEntry {u"MenuResultat", u"Sans animation", u"mnuresultat11", 11, u"TypeResultat", u"Num", 11,
                 &Session::TypeResultat, false, Replay::Elsewhere},
    // Affichage › Jocker
    OptionEntry {u"MnuJocker", u"Trèfle", u"MnuJocker1", 1, u"JockerImageNum", u"Num", 1, &Session::JockerImageNum,
                 false, Replay::Elsewhere},
    OptionEntry {u"MnuJocker", u"Hippocampe", u"MnuJocker2", 2, u"JockerImageNum", u"Num", 2, &Session::JockerImageNum,
                 false, Replay::Elsewhere},
    OptionEntry {u"MnuJocker", u"Coquillage", u"MnuJocker3", 3, u"JockerImageNum", u"Num", 3, &Session::JockerImageNum,
                 false, Replay::Elsewhere},
    // Affichage › Logo
    OptionEntry {u"MnuLogo", u"Fixe", u"MnuLogoFixe", 1, u"LogoPrincipaleFixe", u"Log", kTrue,
                 &Session::LogoPrincipaleFixe},
    OptionEntry {u"MnuLogo", u"Mobile  à chaque nouveau jeu", u"MnuLogoMobile", 0, u"LogoPrincipaleFixe", u"Log",
                 kFalse, &Session::LogoPrincipaleFixe},
    // Affichage › Clavier
    OptionEntry {u"MnuClavier0", u"Aphabétique", u"MnuClavier1", 1, u"TypeClavier", u"Num", 1, &Session::TypeClavier},
    OptionEntry {u"MnuClavier0", u"Azerty", u"MnuClavier2", 2, u"TypeClavier", u"Num", 2, &Session::TypeClavier},
    OptionEntry {u"MnuClavier0", u"Qwerty", u"MnuClavier3", 3, u"TypeClavier", u"Num", 3, &Session::TypeClavier},
    OptionEntry {u"MnuClavierMarque", u"Ne pas souligner A E I O U", u"MnuClavierMarque0", 0, u"ClavierMarque", u"Log",
                 kFalse, &Session::ClavierMarque},
    OptionEntry {u"MnuClavierMarque", u"Souligner A E I O U", u"MnuClavierMarque1", 1, u"ClavierMarque", u"Log", kTrue,
                 &Session::ClavierMarque},
    // Affichage › Bouton de pause: item 0 hides the button, item 1 shows it.
    OptionEntry {u"xMnuPause", u"Ne pas l'afficher", u"MnuPause0", 0, u"PauseAffichage", u"Log", kFalse,
                 &Session::PauseAffichage},
    OptionEntry {u"xMnuPause", u"L'afficher en fin de jeu", u"MnuPause1", 1, u"PauseAffichage", u"Log", kTrue,
                 &Session::PauseAffichage},
    // Affichage › Temps de La pause en fin de jeu
    OptionEntry {u"MnuPauseTempo", u"3 Secondes", u"MnuPauseTempo1", 1, u"PauseTempo", u"Num", 3, &Session::PauseTempo},
    OptionEntry {u"MnuPauseTempo", u"5 Secondes", u"MnuPauseTempo2", 2, u"PauseTempo", u"Num", 5, &Session::PauseTempo},
    OptionEntry {u"MnuPauseTempo", u"7 Secondes", u"MnuPauseTempo3", 3, u"PauseTempo", u"Num", 7, &Session::PauseTempo},
    // Affichage › Barre d'icônes
    OptionEntry {u"MnuBarreIcon", u"Barre d'icônes", u"MnuBarreIcon", 1, u"BarreIconVoir", u"Log", kTrue,
                 &Session::BarreIconVoir, true},
    // Affichage › Caractères Chinois
    OptionEntry {u"MnuChinois", u"Cacher", u"MnuChinois0", 0, u"CaractereVoir", u"Num", 0, &Session::CaractereVoir},
    OptionEntry {u"MnuChinois", u"Voir au début du jeux", u"MnuChinois1", 1, u"CaractereVoir", u"Num", 1,
                 &Session::CaractereVoir},
    OptionEntry {u"MnuChinois", u"Voir à la fin du jeux", u"MnuChinois2", 2, u"CaractereVoir", u"Num", 2,
                 &Session::CaractereVoir},
    // Affichage › Couleur de fond (a setting of the whole program)
    OptionEntry {u"MnuFond", u"Marbre blanc", u"MnuFond1", 1, u"CouleurDeFond", u"Gnum", 1, &Session::CouleurDeFond,
                 false, Replay::Elsewhere},
    OptionEntry {u"MnuFond", u"Marbre gris", u"MnuFond2", 2, u"CouleurDeFond", u"Gnum", 2, &Session::CouleurDeFond,
                 false, Replay::Elsewhere},
    OptionEntry {u"MnuFond", u"Marbre gris foncé", u"MnuFond3", 3, u"CouleurDeFond", u"Gnum", 3,
                 &Session::CouleurDeFond, false, Replay::Elsewhere},
    OptionEntry {u"MnuFond", u"Marbre rose", u"MnuFond4", 4, u"CouleurDeFond", u"Gnum", 4, &Session::CouleurDeFond,
                 false, Replay::Elsewhere},
    OptionEntry {u"MnuFond", u"Marbre jaune", u"MnuFond5", 5, u"CouleurDeFond", u"Gnum", 5, &Session::CouleurDeFond,
                 false, Replay::Elsewhere},
    OptionEntry {u"MnuFond", u"Marbre bleu", u"MnuFond6", 6, u"CouleurDeFond", u"Gnum", 6, &Session::CouleurDeFond,
                 false, Replay::Elsewhere},
    OptionEntry {u"MnuFond", u"Standard système", u"MnuFond7", 7, u"CouleurDeFond", u"Gnum", 7, &Session::CouleurDeFond,
                 false, Replay::Elsewhere},
    // Configuration › Entendre les mauvais résultats
    OptionEntry {u"MnuEntendreMauvaisresultat", u"Entendre les mauvais résultats", u"MnuEntendreMauvaisresultat", 1,
                 u"EntendreMauvaisresultat", u"Log", kTrue, &Session::EntendreMauvaisresultat, true},
    // Aide › Aide en ligne
    OptionEntry {u"MnuAideEnLigne", u"Aide en ligne", u"MnuAideEnLigne", 1, u"AideEnLigneActif", u"Log", kTrue,
                 &Session::AideEnLigneActif, true},
    // Aide › Bouton "Répéter Règle"
    OptionEntry {u"MnuAideSonore", u"Répéter les règles à chaque nouveau jeu", u"MnuAideSonore1", 1, u"AideVocaleActif",
                 u"Num", 1, &Session::AideVocaleActif},
    OptionEntry {u"MnuAideSonore", u"Afficher le bouton sans répéter", u"MnuAideSonore2", 2, u"AideVocaleActif", u"Num",
                 2, &Session::AideVocaleActif},
    OptionEntry {u"MnuAideSonore", u"Ne pas afficher le bouton", u"MnuAideSonore3", 3, u"AideVocaleActif", u"Num", 3,
                 &Session::AideVocaleActif},
};

} // namespace

std::span<const OptionEntry> optionEntries()
{
    return kEntries;
}

std::vector<const OptionEntry*> optionGroup(QStringView group)
{
    std::vector<const OptionEntry*> out;
    for (const OptionEntry& e : kEntries)
        if (group == QStringView(e.group))
            out.push_back(&e);
    return out;
}

const OptionEntry* currentOption(QStringView group, const Session& session)
{
    for (const OptionEntry* e : optionGroup(group)) {
        const int held = session.*(e->field);
        const bool logical = QStringView(e->kind) == QStringView(u"Log");
        if (logical ? optionOn(held) == optionOn(e->value) : held == e->value)
            return e;
    }
    return nullptr;
}
