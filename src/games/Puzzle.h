#pragma once

#include "games/SentenceBoard.h"

// Game 6, "Le Puzzle". Every word of the rows but punctuation is an empty slot "  ?   " holding its word
// in its tag; the words, folded to upper case without accents, lie shuffled as pieces below the rows.
// The player drags each piece onto the slot of its word: a right drop puts the word back (black) and
// counts a right answer, any other drop counts a mistake and leaves the piece where it was. A piece
// dropped on the pieces panel moves there. EtatLangue(L) is the number of empty slots of row L.
class Puzzle final : public SentenceBoard
{
    Q_OBJECT
public:
    using SentenceBoard::SentenceBoard;

    int numero() const override { return kPuzzle; }
    void Affiche() override;
    void Revele(int slot) override { DecouvrePuzzle(slot); }

    void PuzzleAffiche();
    // Places the labels of each row one after the other again.
    void PuzzleReaffiche() { reflowRows(); }
    // Flag right click and the controller's reveal at level 0: row L shown with its words, nothing counted.
    void DecouvrePuzzle(int slot);

protected:
    bool usesPieces() const override { return true; }
    void placePiece(int t) override;
};
