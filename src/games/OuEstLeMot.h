#pragma once

#include "games/SentenceBoard.h"

// Game 7, "Où est le Mot". Row 1 is given: the words of each key word in play take the key word's
// colour (1 blue, 2 green, 3 red) and the key word looked for (`MotSouligne`) is underlined. The player
// clicks, in rows 2 and 3, a word of the underlined key word: every word of that key word in the row
// takes its colour and a right answer is counted; a click on another black word counts a mistake.
// A click on a coloured word of row 1 chooses the key word looked for. When a key word is found in
// every row, the next one not yet found is underlined. The word under the pointer turns magenta while
// it is black. EtatLangue(L) counts the key-word positions of row L not yet found.
class OuEstLeMot : public SentenceBoard
{
    Q_OBJECT
public:
    using SentenceBoard::SentenceBoard;

    int numero() const override { return kOuEstLeMot; }
    void Affiche() override;
    void Revele(int slot) override { DecouvreOuEstLeMot(slot); }

    void OuEstLeMotAffiche();
    void MotAff_Click(int t) override;
    // The pointer over label t: a black label turns magenta.
    void MotAff_MouseMove(int t) override;
    // The pointer over the rows panel outside the labels: magenta labels turn black again.
    void MotFra_MouseMove() override;
    // Flag right click and the controller's reveal at level 0: row L's key words coloured, nothing counted.
    void DecouvreOuEstLeMot(int slot);

    // The key word looked for, "1" … "3", or "" when none is in play.
    QString MotSouligne() const { return m_motSouligne; }
    // Positions of key word K (1 … 3) in rows 2 and 3 not yet found.
    int ResteMot(int k) const { return validSlot(k) ? m_resteMot[std::size_t(k)] : 0; }

    // The colour of key word K (1 … 3).
    static quint32 couleurDuMot(int k);

protected:
    // Underlines the labels of row 1 tagged with the key word looked for.
    void souligne();
    // Colours label t of a row as found; true when it was still to find.
    bool colourFound(WordLabel& lb, int k);

    QString m_motSouligne;
    std::array<int, 4> m_resteMot {};
};
