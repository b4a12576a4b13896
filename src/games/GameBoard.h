#pragma once

#include <QObject>

// One game's rules on the drawn text. The controller draws the text and prepares its letters, then
// asks the board to lay itself out; the window shows the board's state and forwards the player's
// clicks and keys to it. A board reports every answer to its AnswerSink.
class GameBoard : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Game number 1 … 8.
    virtual int numero() const = 0;
    // Lays out the board for the text just drawn (the session's key words and letters are ready) and
    // sets EtatLangue(1..3) to the number of items to find per slot.
    virtual void Affiche() = 0;
    // Shows slot 1 … 3 solved at once, as a click on its flag does; the slot counts as found.
    virtual void Revele(int slot) = 0;
    // Shows slot 1 … 3 solved as a game start does for a third language played at level 0 ("Consulter
    // sans jouer"): the game's own start reveal, by default the flag's.
    virtual void ReveleAuDebut(int slot) { Revele(slot); }

    // Whether the board takes the player's answers (keys, clicks, drops, flag reveals). The controller
    // closes it while the board is laid out and from the moment its text is finished; a closed board
    // ignores every answer. Every input entry of a board, and of the view that forwards to it, asks here.
    bool acceptsInput() const { return m_inputOpen; }
    void setInputOpen(bool open)
    {
        if (m_inputOpen == open)
            return;
        m_inputOpen = open;
        Q_EMIT inputOpenChanged(open);
    }

Q_SIGNALS:
    // The board's state changed; the window redraws it.
    void changed();
    // The board opened or closed its input (the window shows the keyboard ready or not).
    void inputOpenChanged(bool open);

private:
    bool m_inputOpen {true};
};
