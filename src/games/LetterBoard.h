#pragma once

#include "core/Session.h"
#include "games/GameBoard.h"

#include <QString>

#include <array>

struct Services;
class AnswerSink;

// One letter cell of the board of the letter games, as the window shows it. Geometry is in twips from
// the top of the game panel `Pendu`; the left edge is (column + 1) × w + LargeurJeu × 0.01, w being the
// width of a bold "W" in the board's font (the measure cell `PenduL1`(0)).
struct LetterCell
{
    QString caption;
    quint32 color {Couleurs::CouleurNoir}; // text colour, 0x00BBGGRR
    bool border {false};
    bool visible {false};
    bool highlighted {false}; // opaque CouleurJaune background; transparent otherwise
    qint32 top {0};
    int column {0};
    QString toneMark; // tone code drawn over the letter ("P", "D", "M", "F"), empty for none
};

// The tone-mark band `AccentChinois` above the Chinese row: the window draws the tone mark of every
// cell of that row inside it (left edge at 2 × w + LargeurJeu × 0.01, width LargeurJeu × 0.85).
struct ToneBand
{
    bool visible {false};
    int slot {0}; // the slot whose row carries it
    qint32 top {0};
    qint32 height {110};
};

// Common ground of the three letter games (hangman, anagram, caterpillar): the two pools of letter
// cells `PenduL1`(0..100) and `AnaL1`(0..100) of the game panel, slot L using cells i + 30 × (L − 1)
// for its letter i, and the tone band. The games fill them from the session's key words and letters.
class LetterBoard : public GameBoard
{
    Q_OBJECT
public:
    static constexpr int kCells = 101;

    LetterBoard(Session& session, Services& services, AnswerSink& sink, QObject* parent = nullptr);

    // Cells 0 … 100; any other index gives an empty hidden cell.
    const LetterCell& PenduL1(int n) const;
    const LetterCell& AnaL1(int n) const;
    const ToneBand& AccentChinois() const { return m_accentChinois; }

    // Top of slot L's word row (cells 1, 31, 61): the flag of the slot has its lower edge at the
    // vertical middle of that row's cells.
    virtual qint32 rowTop(int slot) const = 0;

    // Left edge of a cell of `column`, for a cell width w (all in twips).
    static double leftOf(int column, double cellWidth, double largeurJeu);

    // Reveal of the hangman and the anagram: shows row L solved (flag right click; the controller for
    // a third language at level 0). The slot's sound is heard whatever its hear setting, the slot counts
    // as found without any answer being scored, then GestionDuResultat. The row's letters are no longer
    // matched. A second reveal of the same row only plays the sound again.
    void DecouvrePendu(int slot);

    // Pointer over the game panel: every cell of `AnaL1` not used up ("+") back to black text on a
    // transparent background.
    void Pendu_MouseMove();

protected:
    // Starts a layout: every cell emptied, hidden, black and without border; tone band hidden.
    void clearCells();
    // The slot (1 … 3) whose language is "CH" and whose row has letters, 0 when there is none.
    int chineseSlot() const;
    // The tone code of letter i of the Chinese row, empty when it draws nothing.
    QString toneCode(int i) const;
    // Draws the tone mark of letter i over the cell when slot L's language is "CH".
    void markTone(int slot, int i, LetterCell& cell) const;
    // Places the tone band `offset` twips above the top of the Chinese row.
    void placeToneBand(int offset);
    // Shared start of every reveal: the slot's sound, heard whatever its hear setting, then the slot
    // marked found and handled, so that the scoring does not play it again.
    void startReveal(int slot);

    static constexpr int offsetOf(int slot) { return 30 * (slot - 1); }
    static bool validSlot(int slot) { return slot >= 1 && slot <= 3; }
    qint32 heightFraction(double f) const;

    LetterCell& cellPendu(int n);
    LetterCell& cellAna(int n);

    Session& m_session;
    Services& m_services;
    AnswerSink& m_sink;
    std::array<LetterCell, kCells> m_penduL1;
    std::array<LetterCell, kCells> m_anaL1;
    ToneBand m_accentChinois;
    quint64 m_generation {0}; // grows at every layout: tells a caller that waited whether it was laid out again
    std::array<bool, 4> m_revealed {}; // rows shown solved by DecouvrePendu

private:
    LetterCell m_none;
};
