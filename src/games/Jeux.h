#pragma once

#include "games/SentenceBoard.h"

#include <QString>

#include <array>
#include <memory>

struct Services;
struct Session;
class AnswerSink;
class GameBoard;

// The eight games, by number (GameBoard.h): their names, rules, voices, keyboard and drawing, the
// entries of the menus and tool bar, and how their boards are made.
// What a board needs besides the session: the services, where its answers go and, for the sentence
// games, the current record's fields and the measures of the window's word labels.
struct BoardContext
{
    Session& session;
    Services& services;
    AnswerSink& sink;
    SentenceBoard::FieldReader fields {};
    SentenceBoard::TextWidth textWidth {};
    qint32 labelHeight {0};
};

using MakeBoard = std::unique_ptr<GameBoard> (*)(const BoardContext& context);

struct JeuInfo
{
    int numero {0};
    QString nom; // JeuEnCours, shown in the status bar
    QString regle; // rules text of the status bar
    QString voix; // rules voice file, by bare name
    qint16 LongueurMax {0};
    bool clavier {false}; // the on-screen keyboard is shown
    bool phrase {false}; // drawn by TireTextePhrase
    QString menu; // entry of the menu "Jeux"
    QString bouton; // key of its tool-bar button
    QString infoBulle; // tool tip of its tool-bar button
    MakeBoard fabrique {nullptr}; // makes the game's board
};

// The table of the eight games, in number order. The one place that lists them.
const std::array<JeuInfo, 8>& listeDesJeux();
// Game 1 … 8, or nullptr.
const JeuInfo* jeuParNumero(int numero);
// The number of the game named `nom` (JeuEnCours), 0 when no game has that name.
int numeroDuJeu(const QString& nom);
// The keys that play game 1 … 8 without a mouse, as the status bar tells them after the rules (added:
// the rules text itself is kept word for word before it).
QString keyHelp(int numero);
// The help line of a game start: its rules, then its keys.
QString rulesWithKeys(const JeuInfo& jeu);
// The board of game 1 … 8 (nullptr for another number).
std::unique_ptr<GameBoard> fabriqueJeu(int numero, const BoardContext& context);
