#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

struct Session;
class GameBoard;
class SoundOutput;

// The language flags `Drapeau`(1..3) beside the rows of every game: flag n stands for slot n. A click
// plays the current text in that slot's language whatever its hear setting; a right click gives the
// slot up and shows its row solved with the current board's reveal routine (no answer is scored).
// Each board places the flags by its rows; this object holds their pictures and visibility.
class Drapeaux : public QObject
{
    Q_OBJECT
public:
    struct Drapeau
    {
        bool visible {true};
        QString image; // picture file, by bare name ("DFR.BMP"); empty until a language is set
    };

    Drapeaux(Session& session, SoundOutput& sound, QObject* parent = nullptr);

    // The board whose reveal routine a right click runs; the controller sets it at each game start.
    void setBoard(GameBoard* board);
    GameBoard* board() const { return m_board.data(); }

    // After every board layout: flag 1 hidden in the game "Image", flag 3 shown only when the third
    // language is in play, flag 2 unchanged; each flag gets the picture of its slot's language.
    void DrapeauGestion();
    // Mouse press on flag n (1 … 3).
    void Drapeau_MouseDown(int n, Qt::MouseButton button);

    // Flag 1 … 3 (a hidden flag without picture for any other index).
    const Drapeau& flag(int n) const;

    // Picture file of a language code ("CH" … "GB"), empty for any other code.
    static QString imageDrapeau(const QString& code);

Q_SIGNALS:
    void changed();

private:
    Session& m_session;
    SoundOutput& m_sound;
    QPointer<GameBoard> m_board;
    std::array<Drapeau, 4> m_drapeaux;
    Drapeau m_none {false, QString()};
};
