#pragma once

#include <QString>

#include <array>

class GameBoard;
struct CaractereAffichage;
struct AffichageResultat;

// Menus that pop up on a right click of a control around the board.
enum class PopupMenu {
    TypeResultat, // "Type de Résultat", over the result panel
    Jocker, // "Jocker", over a joker picture
    Pause, // "Bouton de pause", over the pause button
    AideSonore, // "Bouton \"Répéter Règle\"", over the rules button
    Chinois, // "Caractères Chinois", over the character picture
    Logo, // "Logo", over the logo
    Clavier, // "Clavier", over a key of the keyboard
};

// What the game controller and the scoring ask of the main window. The window implements it: every
// call only shows state that the core objects hold; none of them calls back into the core. Geometry
// is in twips.
class GameView
{
public:
    virtual ~GameView() = default;

    // Game commands: the menu "Jeux" and the tool bar are disabled with the hourglass pointer while a
    // board is laid out, then enabled again with the arrow pointer.
    virtual void NeutraliseMenuEtIconeJeu() = 0;
    virtual void LibereMenuEtIconeJeu() = 0;
    // Ticks the menu entry and presses the tool-bar button of game 1 … 8, or ticks "Aléatoire" for 9;
    // every other entry and game button is released.
    virtual void GereMenuIconJeu(int numero) = 0;

    // Status bar: panel 1 the help text of the moment ("Aide désactivé" when the help is off), panel 2
    // the name of the game.
    virtual void AideStatut(const QString& texte) = 0;
    virtual void AfficheTitreJeu(const QString& nom) = 0;

    // One turn of the logo, unless the logo is set to stay still.
    virtual void LogoTourneUneFois() = 0;

    // The pause button `PauseBt` and the rules button `AideRepete`.
    virtual void showPauseButton(bool visible, const QString& caption) = 0;
    virtual void showRulesButton(bool visible) = 0;

    // The on-screen keyboard under the board; when shown, its 26 keys are enabled.
    virtual void showKeyboard(bool visible) = 0;
    // The tone-mark band `AccentChinois` and its lines; hidden at each game start (the boards that show
    // a Chinese row place and show it again).
    virtual void showToneBand(bool visible) = 0;
    // The strip of key-word marks `MarqueCaractereFra` beside the character picture.
    virtual void showCharacterMarks(bool visible) = 0;
    // The character picture `Caligraphie` and the marks of its strip.
    virtual void showCharacterPicture(const CaractereAffichage& affichage) = 0;

    // The board of the game just laid out (nullptr: no board), to show in the play area in place of
    // the previous one. The board stays owned by the controller.
    virtual void showBoard(GameBoard* board, int numero) = 0;

    // Result panel: the hiders and the figure.
    virtual void showResult(const AffichageResultat& affichage) = 0;
    // Joker pictures `JockerImage`(1) and (2): visibility, and the pictures of the set.
    virtual void showJokers(bool first, bool second) = 0;
    virtual void showJokerPictures(const QString& fichier1, const QString& fichier2) = 0;

    // A right click asks for a pop-up menu at the pointer (its entries ticked as the options stand).
    virtual void popupMenu(PopupMenu menu) = 0;

    // The system beep of a bad answer.
    virtual void Beep() = 0;
};
