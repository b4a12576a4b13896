#pragma once

#include "core/Session.h"
#include "games/Fouillis.h"
#include "games/JeuImage.h"
#include "games/OuEstLeMot.h"
#include "games/SentenceBoardView.h"
#include "text/Lettres.h"

#include <QString>

// Where a right answer (or a wrong one) lies on a sentence board as it is shown, for the tests that
// play it by mouse or by keys: a cell of the jumble still black, a piece beside the empty slot it fits
// (or does not fit), a black word of an unfinished row that is (or is not) the key word looked for.
// Zero everywhere when there is none.
struct SentenceAnswer
{
    int cell {0}; // the jumble (game 4)
    int piece {0}; // the puzzle and the broken word (games 5, 6), dropped on `label`
    int label {0}; // games 5, 6: the slot; games 7, 8: the word

    static SentenceAnswer find(int game, const SentenceBoardView& v, const Session& s, bool right)
    {
        const SentenceBoard* b = v.board();
        SentenceAnswer a;
        if (!b)
            return a;
        if (game == 4) {
            const auto* f = qobject_cast<const Fouillis*>(b);
            for (int k = 1; f && k <= Fouillis::kCells; ++k) {
                const bool word = f->TableauCode(k) != QLatin1String("+");
                if (word == right && f->Tb(k).color == Couleurs::CouleurNoir && !v.cellRect(k).isEmpty()) {
                    a.cell = k;
                    return a;
                }
            }
            return a;
        }
        if (game == 5 || game == 6) {
            for (int t = 1; t <= SentenceBoard::kLabels; ++t) {
                const WordLabel& l = b->MotAff(t);
                if (!l.border || l.caption != SentenceBoard::kSlot || v.labelRect(t).isEmpty())
                    continue;
                for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
                    const WordLabel& p = b->MotAffChoix(i);
                    if (p.visible && (MotSansAccent(p.caption) == MotSansAccent(l.tag)) == right) {
                        a.piece = i;
                        a.label = t;
                        return a;
                    }
                }
            }
            return a;
        }
        QString cle;
        if (const auto* j = qobject_cast<const JeuImage*>(b))
            cle = QString::number(j->MotImage());
        else if (const auto* o = qobject_cast<const OuEstLeMot*>(b))
            cle = o->MotSouligne();
        else
            return a;
        for (int t = 16; t <= SentenceBoard::kLabels; ++t) {
            const WordLabel& l = b->MotAff(t);
            if (v.labelRect(t).isEmpty() || isTrue(s.LangueFinie[std::size_t(SentenceBoard::rowOf(t))]))
                continue;
            if ((l.tag == cle) == right && l.color == Couleurs::CouleurNoir) {
                a.label = t;
                return a;
            }
        }
        return a;
    }
};
