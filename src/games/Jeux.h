#pragma once

#include <QString>

#include <array>

struct Session;

// The eight games, by number 1 … 8: the same number indexes the menu "Jeux", the game buttons of the
// tool bar, the joker settings and the letters of AleatoireChoix.
struct JeuInfo
{
    int numero {0};
    QString nom; // JeuEnCours, shown in the status bar
    QString regle; // rules text of the status bar
    QString voix; // rules voice file, by bare name
    qint16 LongueurMax {0};
    QString cleJocker; // joker setting of the game ("JockerPendu" …)
    bool clavier {false}; // the on-screen keyboard is shown
    bool phrase {false}; // drawn by TireTextePhrase
    QString menu; // entry of the menu "Jeux"
    QString bouton; // key of its tool-bar button
    QString infoBulle; // tool tip of its tool-bar button
};

// The table of the eight games, in number order. The one place that lists them.
const std::array<JeuInfo, 8>& listeDesJeux();
// Game 1 … 8, or nullptr.
const JeuInfo* jeuParNumero(int numero);
// The number of the game named `nom` (JeuEnCours), 0 when no game has that name.
int numeroDuJeu(const QString& nom);
