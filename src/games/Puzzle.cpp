/*
 * Turns each row's words into empty red slots for the puzzle and shows a whole row on request.
 * PuzzleAffiche keeps every word in its label's tag, records each word that is not punctuation as
 * a piece with its row, counts it in EtatLangue and blanks its caption before the pieces are laid
 * out. DecouvrePuzzle restores the captions from the tags and hands control to the scoring.
 */
#include "games/Puzzle.h"

#include "games/AnswerSink.h"

#include <cmath>

using namespace Qt::StringLiterals;

void Puzzle::Affiche()
{
    FouillisChargeMot();
    FouillisChargePhrase();
    PuzzleAffiche();
}

void Puzzle::PuzzleAffiche()
{
    Session& s = m_session;
    for (int l = 1; l <= 3; ++l) {
        s.EtatLangue[std::size_t(l)] = 0;
        s.LangueFinie[std::size_t(l)] = kFalse;
    }
    m_tableauFra.visible = false;
    int pieces = 0;
    // Word by word, the three rows interleaved: the order of the pieces before they are shuffled.
    for (int j = 1; j <= 14; ++j) {
        for (int l = 1; l <= 3; ++l) {
            // Row l uses labels 15·(l−1)+1 … 15·(l−1)+14 here: row 2, word 3 is label 18.
            WordLabel& lb = label(15 * (l - 1) + j);
            if (lb.caption.trimmed().isEmpty())
                continue;
            lb.tag = lb.caption;
            if (!isPunctuation(lb.caption)) {
                // Pieces are numbered from 1 in the interleaved order, and m_pieceRows[n] holds
                // the row of piece n.
                m_pieceWords[std::size_t(++pieces)] = lb.caption;
                m_pieceRows[std::size_t(pieces)] = l;
                ++s.EtatLangue[std::size_t(l)];
                lb.caption = kSlot;
                lb.color = s.CouleurRouge;
                lb.border = true;
            } else {
                lb.color = s.CouleurNoir;
                lb.border = false;
            }
            fitWidth(lb);
        }
    }
    reflowRows();
    layOutPieces(pieces);
    placeRows(0.31, 0.03);
    Q_EMIT changed();
}

void Puzzle::placePiece(int t)
{
    label(t).color = m_session.CouleurNoir;
    PuzzleReaffiche();
}

void Puzzle::DecouvrePuzzle(int slot)
{
    if (!validSlot(slot))
        return;
    startReveal(slot);
    removeRowPieces(slot);
    for (int i = 1; i <= 15; ++i) {
        WordLabel& lb = label(15 * (slot - 1) + i);
        lb.border = false;
        lb.caption = lb.tag;
        fitWidth(lb);
        lb.color = m_session.CouleurNoir;
    }
    PuzzleReaffiche();
    redrawToneMarks();
    Q_EMIT changed();
    if (isChinese(slot))
        Q_EMIT chineseCharactersRequested();
    m_sink.GestionDuResultat();
}
