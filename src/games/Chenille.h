#pragma once

#include "games/LetterBoard.h"

// Game 3, "La CHENILLE". The key word of each slot is a row of "?" (`PenduL1`(i + 30 × (L − 1))); under
// them the caterpillar: three bands (`AnaL1`(i), (i + 30), (i + 60)) where column i holds the i-th folded
// letters of the three slots in a random order. The player selects a "?" (one is selected after each
// good answer) and clicks, in the same column, the band letter that belongs there; that band letter is
// used up ("+" in red). A column whose remaining letters leave no choice completes itself.
// EtatLangue(L) is 10 while row L is not complete. The keyboard is not used.
class Chenille final : public LetterBoard
{
    Q_OBJECT
public:
    Chenille(Session& session, Services& services, AnswerSink& sink, QObject* parent = nullptr);

    int numero() const override { return kChenille; }
    // Fills the bands and lays out the board, cell 1 selected.
    void Affiche() override;
    void Revele(int slot) override { DecouvreChenille(slot); }
    qint32 rowTop(int slot) const override;
    // Top of band 1 … 3.
    qint32 bandTop(int band) const;

    // Fills the three bands, column by column, with the slots' letters in a random order.
    void MelangeChenille();
    // Lays out the rows and the bands, with the free letters of the levels, and selects cell 1.
    void ChenilleAffiche();
    // Selects row cell n when it is a place still to find: it turns red with a border, the band cells of its column
    // not used up get a border, and every "?" of its row turns red.
    void PenduL1_Click(int n);
    // Click on band cell k: a good answer when it lies in the selected cell's column and carries the
    // letter expected there; the letter is then placed, the band cell used up, the columns left without
    // choice completed, the finished rows reported, and the next "?" selected.
    void AnaL1_Click(int k);
    // Completes every column whose remaining band letters leave no choice.
    void chenilleControleLettre();
    // Sets EtatLangue(L) = 0 for every row without "?" left that is still in play.
    void chenilleControleResultat();
    // Pointer over band cell k: a cell of the selected column gets a yellow background.
    void AnaL1_MouseMove(int k);
    // Flag right click and the controller's reveal at level 0: row L shown solved, its band letters
    // used up, then GestionDuResultat; the selection moves on when its cell was in that row.
    void DecouvreChenille(int slot);

    qint16 LongueurChenille() const { return m_longueur; }
    const QString& BandeChenille(int band, int i) const;
    int SlotChenille() const { return m_slot; }
    // The selected row cell (0: none).
    int selectedCell() const { return m_selected; }
    // Whether row cell n is a place still to find. Its caption "?" says so on screen, but a text's own
    // question mark, once found, shows "?" too.
    bool hidden(int n) const;

    // Column of row cell n, and of band cell k.
    static int columnOfCell(int n);
    static int columnOfBandCell(int k);

private:
    void uncover(int slot, int c);
    void useBandLetter(int column, const QString& letter);
    // Selects the first cell showing "?" from cell `from` on, going round after cell 90.
    bool selectNext(int from);
    bool anyRowPlaying() const;

    std::array<std::array<QString, 51>, 4> m_bandes;
    std::array<bool, kCells> m_hidden {};
    qint16 m_longueur {0};
    int m_slot {1};
    int m_selected {0};
    QString m_empty;
};
