#pragma once

#include "games/SentenceBoard.h"

// Game 4, "Le Fouillis". The rows show the text with every key word replaced by a boxed " ? "; below
// them a grid of 10 rows by 19 columns (`Tb`(1..190), cell k in row (k − 1) div 19 and column
// (k − 1) mod 19) hides the key words of the languages in play, written across, down or diagonally
// among filler characters. A click on any cell of a hidden word finds the whole word: its cells turn
// blue, it comes back in its row, and a right answer is counted; a click on a filler cell turns it red
// and counts a mistake. EtatLangue(L) is 10 while row L has " ? " left.
class Fouillis final : public SentenceBoard
{
    Q_OBJECT
public:
    static constexpr int kGridRows = 10;
    static constexpr int kGridColumns = 19;
    static constexpr int kCells = kGridRows * kGridColumns;
    static constexpr int kAttempts = 76;

    struct Cell
    {
        QString caption;
        quint32 color {Couleurs::CouleurNoir};
        QString written; // the letter of a hidden word as written, in capitals: shown once the word is found
    };

    using SentenceBoard::SentenceBoard;

    int numero() const override { return kFouillis; }
    void Affiche() override;
    void Revele(int slot) override { DecouvreFouillis(slot); }
    // A key word that found no place in the grid, or a text with no key word in it, cannot be played.
    bool texteJouable() const override { return m_jouable; }

    // Lays out the rows and fills the grid.
    void FouillisAffiche();
    // Places one key word in the grid under its code name ("11" … "33"); false when 76 attempts found no
    // free path for it.
    bool TableauChargeMot(const QString& word, const QString& codeName);
    // Click on grid cell k (1 … 190).
    void Tb_Click(int k);
    // Shows the key word of code name `codeName` in its row, in blue.
    void FouillisAffMot(const QString& codeName);
    // Flag right click and the controller's reveal at level 0: row L's words shown and their cells
    // found, without any answer being counted.
    void DecouvreFouillis(int slot);

    // Cell k (1 … 190), and the code name of the hidden word that owns it ("+" for filler or found).
    const Cell& Tb(int k) const;
    QString TableauCode(int k) const;

private:
    void showWord(const QString& codeName);
    void showFound(Cell& cell) const;
    // The labels of the row that show key word `codeName`.
    QList<int> labelsOf(const QString& codeName) const;
    // A filler character of the grid: never a blank.
    QString filler();

    std::array<Cell, kCells + 1> m_cells;
    std::array<QString, kCells + 1> m_codes;
    Cell m_noCell;
    bool m_jouable {true};
};
