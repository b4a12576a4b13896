#pragma once

#include "games/GameBoard.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>

struct Session;
class AnswerSink;

// The on-screen keyboard `Clavier` of the hangman and the anagram: 26 letter keys `Cla`(1..26) in the
// layout of TypeClavier (1 alphabetical, 2 AZERTY, anything else QWERTY), the vowels A E I O U underlined
// when ClavierMarque is on. A click on a key, or the same letter typed on the real keyboard, is given to
// the board in play (GameBoard::takeLetter), then GestionDuResultat runs; a key whose letter the board
// spends (the hangman's) stays disabled for the rest of the text. Every letter is handled at once, in
// the order typed: nothing in its handling waits. Nothing is given to a board that takes no input (being
// laid out, or its text finished).
class Clavier : public QObject
{
    Q_OBJECT
public:
    struct Touche
    {
        QString caption;
        bool enabled {true};
        bool underlined {false};
    };

    Clavier(Session& session, AnswerSink& sink, QObject* parent = nullptr);

    // The board that receives the letters: the controller sets it at each game start.
    void setBoard(GameBoard* board);
    GameBoard* board() const { return m_board.data(); }

    // Window load: captions and marks, keyboard hidden.
    void DisposeClavier();
    // Captions of the chosen layout; every key enabled again and underlined when it is a vowel and
    // ClavierMarque is on. Called after a change of TypeClavier or ClavierMarque.
    void ChargeClavier();
    // Shows (every key enabled) or hides the keyboard.
    void AfficheClavier(bool visible);
    // Mouse press on key i (1 … 26): the right button asks for the "Clavier" menu; any other gives the
    // key's letter to the game, then GestionDuResultat. A disabled key takes no press.
    void Cla_MouseDown(int i, Qt::MouseButton button);
    // A key typed while the main window has the focus (`text` as the key event gives it): the key of
    // the on-screen keyboard carrying that letter acts as if clicked, when it is enabled. Digits, blanks,
    // accented letters and punctuation match no key and change nothing.
    void Form_KeyPress(const QString& text);
    // Whether the keys give letters now: a board is in play and takes input. The window shows the keys
    // unavailable otherwise, so that a letter refused is seen to be.
    bool ready() const { return takesInput(); }

    bool isVisible() const { return m_visible; }
    // Key 1 … 26 (an empty disabled key for any other index).
    const Touche& Cla(int i) const;
    // Index (1 … 26) of the key carrying `letter`, 0 when none does.
    int keyOf(const QString& letter) const;

    // The 26 captions of layout `typeClavier`, as one string.
    static QString disposition(int typeClavier);
    // Geometry in twips, inside the panel, of key i (1 … 26), and of the panel on the main window,
    // for a play area of `largeurJeu` × `hauteurJeu` twips. Keys are a thirteenth of the play area's
    // width, three staggered rows; on a screen wider than 4:3 that would push the third row out of the
    // panel, so the key size is held to what the panel's height leaves and the rows are centred.
    static QRect keyRect(int i, int largeurJeu, int hauteurJeu);
    static QRect panelRect(int largeurJeu, int hauteurJeu, int margeGauche, int margeHaut);

Q_SIGNALS:
    void changed();
    // Right button on a key: pop up the menu "Clavier" (layouts and vowel marks).
    void menuRequested();

private:
    bool takesInput() const;
    void giveLetter(int i);

    Session& m_session;
    AnswerSink& m_sink;
    QPointer<GameBoard> m_board;
    std::array<Touche, 27> m_touches;
    bool m_visible {false};
    Touche m_none {QString(), false, false};
};
