#pragma once

#include "games/SentenceBoard.h"

// Game 5, "Mot Brisé". In each row the first three long words (five characters or more) are broken in
// two halves (the first ⌊n / 2⌋ characters, then the rest), each half an empty slot "  ?   " holding
// its half in its tag; the two halves of a word stand side by side without gap. The halves, folded to
// upper case without accents, lie shuffled as pieces below the rows and are dragged back as in the
// puzzle: a right drop shows the half in blue. EtatLangue(L) is the number of empty halves of row L.
class MotBrise final : public SentenceBoard
{
    Q_OBJECT
public:
    static constexpr int kLongWord = 5;
    static constexpr int kBrokenPerRow = 3;

    using SentenceBoard::SentenceBoard;

    int numero() const override { return kMotBrise; }
    void Affiche() override;
    void Revele(int slot) override { DecouvreMotCasse(slot); }

    void MotCasseAffiche();
    // Places the labels of each row again, the two halves of a word joined.
    void CasseReaffiche();
    // Flag right click and the controller's reveal at level 0: row L's halves shown, nothing counted.
    void DecouvreMotCasse(int slot);
    // A word rebuilt (both halves filled or shown) is drawn as one word.
    int joinedWith(int t) const override;

protected:
    bool usesPieces() const override { return true; }
    void placePiece(int t) override;

private:
    std::array<bool, kLabels + 1> m_premiereMoitie {}; // label t holds the first half of a broken word
};
