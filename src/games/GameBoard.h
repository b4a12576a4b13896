#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The eight games by number: the number indexes the menu "Jeux", the game buttons of the tool bar,
// the joker settings and the letters of AleatoireChoix, and is what a board answers to numero().
inline constexpr int kPendu = 1;
inline constexpr int kAnagramme = 2;
inline constexpr int kChenille = 3;
inline constexpr int kFouillis = 4;
inline constexpr int kMotBrise = 5;
inline constexpr int kPuzzle = 6;
inline constexpr int kOuEstLeMot = 7;
inline constexpr int kImage = 8;

// What an answer is seen on: a right answer glows on the cells, words or pieces it filled; a wrong one
// shakes the key, piece or cell it came from. The views draw it (AnswerAnimation); the board only says it.
struct AnswerFeedback
{
    enum class Place {
        Key, // a key of the on-screen keyboard (`letter`)
        WordCell, // letter cells `PenduL1`
        BandCell, // letter cells `AnaL1` (shuffled letters, the caterpillar's bands)
        GridCell, // cells `Tb` of the jumble
        Label, // word labels `MotAff`
        Piece, // pieces `MotAffChoix`
    };
    Place place {Place::Key};
    bool right {false};
    QList<int> items;
    QString letter;
};

// One game's rules on the drawn text. The controller draws the text and prepares its letters, then
// asks the board to lay itself out; the window shows the board's state and forwards the player's
// clicks and keys to it. A board reports every answer to its AnswerSink.
class GameBoard : public QObject
{
    Q_OBJECT
public:
    // What became of a letter given from the keyboard.
    enum class LetterUse {
        Ignored, // the game takes no letters
        Taken, // checked; the key may give it again
        Spent, // checked; the key gives it no more for this text
    };

    using QObject::QObject;

    // Game number 1 … 8: the game's identity, as in the game table.
    virtual int numero() const = 0;
    // Lays out the board for the text just drawn (the session's key words and letters are ready) and
    // sets EtatLangue(1..3) to the number of items to find per slot.
    virtual void Affiche() = 0;
    // Shows slot 1 … 3 solved at once, as a click on its flag does; the slot counts as found.
    virtual void Revele(int slot) = 0;
    // Shows slot 1 … 3 solved as a game start does for a third language played at level 0 ("Consulter
    // sans jouer"): the game's own start reveal, by default the flag's.
    virtual void ReveleAuDebut(int slot) { Revele(slot); }
    // Whether the text just laid out can be played to its end; when it cannot, the controller draws
    // another text (a jumble word that found no place, a picture whose word is not in play).
    virtual bool texteJouable() const { return true; }
    // A letter of the keyboard (a click on a key or the letter typed): the letter games check it
    // against their hidden letters and report the answer; the others take none.
    virtual LetterUse takeLetter(const QString& letter)
    {
        Q_UNUSED(letter);
        return LetterUse::Ignored;
    }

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
    // The character picture is to be shown with its key-word marks (AfficheCaractereChinois), as when
    // the Chinese row is revealed with its flag.
    void chineseCharactersRequested();
    // A message for the first panel of the status bar (a picture file that cannot be read).
    void statusMessage(const QString& text);
    // An answer was just given: where it is seen (nothing waits on it).
    void answerShown(const AnswerFeedback& feedback);

protected:
    void showAnswer(AnswerFeedback::Place place, bool right, QList<int> items, const QString& letter = {})
    {
        Q_EMIT answerShown(AnswerFeedback {place, right, std::move(items), letter});
    }

private:
    bool m_inputOpen {true};
};
