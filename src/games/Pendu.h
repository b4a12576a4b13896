#pragma once

#include "games/LetterBoard.h"

// Game 1, "LE PENDU". The key word of each slot is shown in a row of red "?", slot L in the cells
// `PenduL1`(i + 30 × (L − 1)); every letter given (on-screen keyboard or real keyboard, through Clavier)
// uncovers all its places in the three rows at once, matched on folded letters (LettresCle). A letter
// found nowhere is a bad answer. EtatLangue(L) counts the letters of row L still hidden. Learners of
// level 1 and 2 get the first (and at level 1 the last) letter of a long row for free.
class Pendu final : public LetterBoard
{
    Q_OBJECT
public:
    Pendu(Session& session, Services& services, AnswerSink& sink, QObject* parent = nullptr);

    int numero() const override { return kPendu; }
    void Affiche() override { PenduAffiche(); }
    void Revele(int slot) override { DecouvrePendu(slot); }
    // A letter is given once per text: its key stays unavailable afterwards.
    LetterUse takeLetter(const QString& letter) override
    {
        ControleLettrePendu(letter);
        return LetterUse::Spent;
    }
    qint32 rowTop(int slot) const override;

    // Lays out the three rows for the key words just prepared, with the free letters of the levels.
    void PenduAffiche();
    // Uncovers every place of `letter` (one upper-case letter) in the rows still in play and reports
    // AffResultat(1) when it was found anywhere, AffResultat(0) otherwise. The caller runs
    // GestionDuResultat afterwards.
    void ControleLettrePendu(const QString& letter);
    // Characters shown as written from the start and never hidden: blank and punctuation, and any
    // character that no key of the keyboard gives.
    static bool shownAsWritten(const QString& c);

private:
    void hint(int slot, int i);
};
