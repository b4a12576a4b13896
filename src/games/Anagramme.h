#pragma once

#include "games/LetterBoard.h"

// Game 2, "L'ANAGRAMME". Each slot's key word is shown in a word row (`PenduL1`(i + 30 × (L − 1))):
// when it has several words the first is given and the rest covered; under it the shuffled row
// (`AnaL1`, same indices) holds the letters of every word mixed within their word. The player gives the
// next expected letter (marked by a red "?") with the keyboard or by clicking a shuffled letter; three
// letters, or the end of the covered word, complete the row. A letter is compared with the expected
// letter of all three rows at once. EtatLangue(L) is 3 while row L is not complete, 0 when just done.
class Anagramme final : public LetterBoard
{
    Q_OBJECT
public:
    Anagramme(Session& session, Services& services, AnswerSink& sink, QObject* parent = nullptr);

    int numero() const override { return kAnagramme; }
    // Shuffles the letters and lays out the board.
    void Affiche() override;
    // The flag's reveal: the row is shown solved and takes no more letters.
    void Revele(int slot) override;
    // A letter can be given again and again.
    LetterUse takeLetter(const QString& letter) override
    {
        ControleLettreAnagramme(letter);
        return LetterUse::Taken;
    }
    // The start's reveal is DecouvreAnagramme.
    void ReveleAuDebut(int slot) override { DecouvreAnagramme(slot); }
    qint32 rowTop(int slot) const override;
    // Top of slot L's shuffled row.
    qint32 shuffledRowTop(int slot) const;

    // Mixes the letters of every word of every slot within their word (LettresMelangees); blanks stay
    // empty, apostrophes stay in place.
    void MelangeAnagramme();
    // Lays out word rows and shuffled rows, with the free letters of the levels.
    void AnagrammeAffiche();
    // Accepts `letter` (one upper-case letter, or the apostrophe) for every row that expects it next:
    // AffResultat(1) when some row took it, AffResultat(0) otherwise. Rows waiting on a blank are
    // completed first, whatever the letter, and the answer then counts as good. The caller runs
    // GestionDuResultat afterwards.
    void ControleLettreAnagramme(const QString& letter);
    // Click on the shuffled letter `AnaL1`(i): gives its folded letter, then GestionDuResultat. Blank
    // and empty cells are ignored; the cell stays as it is, so a letter can serve again.
    void AnaL1_Click(int i);
    // Pointer over shuffled letter i: its text turns red.
    void AnaL1_MouseMove(int i);
    // The reveal of the third language at level 0 at a game start (slots 1 and 2 only hear the sound).
    // No GestionDuResultat: the controller runs it at the end of the start.
    void DecouvreAnagramme(int slot);

    const QString& LettresMelangees(int slot, int i) const;
    qint16 PositionAnagramme(int slot) const { return validSlot(slot) ? m_position[std::size_t(slot)] : 0; }
    QString AttenduAnagramme(int slot) const { return validSlot(slot) ? m_attendu[std::size_t(slot)] : QString(); }

private:
    void completeRow(int slot);
    QString rowText(int slot, int from, int count) const;

    std::array<std::array<QString, 51>, 4> m_melangees;
    std::array<qint16, 4> m_position {};
    std::array<QString, 4> m_attendu;
    QString m_empty;
    int m_cellGiving {0}; // the shuffled letter clicked whose letter is being checked, 0 for a key
};
