/*
 * Builds and reveals the Mot Brisé layout. MotCasseAffiche resets the rows and splits up to three
 * long words per row into two slot labels, each hiding its half in its tag. It records each half
 * as a piece with its row and counts the empty halves in EtatLangue, then sizes and places the
 * labels. CasseReaffiche works out left edges again so that the two halves of a word touch.
 * placePiece fills a half in blue, joinedWith reports when both halves are rebuilt, and a reveal
 * copies the remaining tags into their captions before GestionDuResultat.
 */
#include "games/MotBrise.h"

#include "games/AnswerSink.h"

using namespace Qt::StringLiterals;

void MotBrise::Affiche()
{
    FouillisChargeMot();
    FouillisChargePhrase();
    MotCasseAffiche();
}

void MotBrise::MotCasseAffiche()
{
    Session& s = m_session;
    for (int l = 1; l <= 3; ++l) {
        s.EtatLangue[std::size_t(l)] = 0;
        s.LangueFinie[std::size_t(l)] = kFalse;
    }
    m_tableauFra.visible = false;

    m_premiereMoitie.fill(false);
    // The new captions are gathered apart, so that no label takes a caption from one already rebuilt.
    std::array<QString, kLabels + 1> captions;
    captions.fill(QString());
    // t numbers the pieces across all rows, so row 2's halves follow row 1's.
    int t = 0;
    for (int l = 1; l <= 3; ++l) {
        const int first = 15 * (l - 1) + 1;
        const int last = 15 * l;
        int brises = 0;
        // j reads the old labels and k writes the new positions. k runs one ahead of j for each
        // word broken, and the loop ends when either passes the row's last label.
        for (int j = first, k = first; j <= last && k <= last; ++j) {
            const QString mot = label(j).caption.trimmed();
            // k + 1 <= last makes sure both halves fit inside the row.
            if (brises < kBrokenPerRow && mot.size() >= kLongWord && k + 1 <= last) {
                // For example, "maison" (6 characters) gives "mai" and "son"; a 5-character word
                // splits 2 then 3.
                const qsizetype moitie = mot.size() / 2;
                label(k).tag = mot.left(moitie);
                label(k + 1).tag = mot.mid(moitie);
                captions[std::size_t(k)] = kSlot;
                captions[std::size_t(k + 1)] = kSlot;
                m_premiereMoitie[std::size_t(k)] = true;
                m_pieceWords[std::size_t(++t)] = mot.left(moitie);
                m_pieceRows[std::size_t(t)] = l;
                m_pieceWords[std::size_t(++t)] = mot.mid(moitie);
                m_pieceRows[std::size_t(t)] = l;
                // Each broken word adds two empty halves to its row's count.
                s.EtatLangue[std::size_t(l)] = qint16(s.EtatLangue[std::size_t(l)] + 2);
                k += 2;
                ++brises;
            } else {
                captions[std::size_t(k)] = label(j).caption;
                ++k;
            }
        }
    }
    for (int i = 1; i <= kLabels; ++i) {
        WordLabel& lb = label(i);
        lb.caption = captions[std::size_t(i)];
        lb.visible = !lb.caption.trimmed().isEmpty();
        if (!lb.visible)
            continue;
        const bool slot = lb.caption == kSlot;
        lb.color = slot ? s.CouleurRouge : s.CouleurNoir;
        lb.border = slot;
        // Every label of a row takes the top of that row's first label.
        lb.top = label(15 * (rowOf(i) - 1) + 1).top;
        fitWidth(lb);
    }
    CasseReaffiche();
    layOutPieces(t);
    placeRows(0.31, 0.03);
    Q_EMIT changed();
}

void MotBrise::CasseReaffiche()
{
    for (int l = 1; l <= 3; ++l) {
        bool premiereMoitie = false;
        const WordLabel* previous = nullptr;
        for (int w = 1; w <= 14; ++w) {
            WordLabel& lb = label(15 * (l - 1) + w);
            if (lb.caption.trimmed().isEmpty())
                continue;
            // The halves are the labels that are not black: red while empty, blue once filled.
            const bool moitie = lb.color != m_session.CouleurNoir;
            if (!previous) {
                lb.left = 0;
                premiereMoitie = moitie;
            } else {
                qint32 gap = rowGap();
                // A half right after a half that opened a pair gets no gap. The flag then resets,
                // so the next word's first half still gets the normal gap, even when two broken
                // words stand side by side.
                if (moitie && premiereMoitie) {
                    gap = 0;
                    premiereMoitie = false;
                } else {
                    premiereMoitie = moitie;
                }
                lb.left = previous->left + previous->width + gap;
            }
            previous = &lb;
        }
    }
}

int MotBrise::joinedWith(int t) const
{
    // Only a label marked as a first half can join, and it must have a following label.
    if (t < 1 || t >= kLabels || !m_premiereMoitie[std::size_t(t)])
        return 0;
    const auto rebuilt = [this](int i) {
        const WordLabel& lb = MotAff(i);
        // A half counts as rebuilt once it shows text other than the slot placeholder and has no
        // border.
        return lb.visible && !lb.border && lb.caption != kSlot && !lb.caption.trimmed().isEmpty();
    };
    return rebuilt(t) && rebuilt(t + 1) ? t + 1 : 0;
}

void MotBrise::placePiece(int t)
{
    WordLabel& lb = label(t);
    lb.color = m_session.CouleurBleu;
    // Clearing the tag marks the half filled, so a later reveal leaves its caption as it is.
    lb.tag.clear();
    CasseReaffiche();
}

void MotBrise::DecouvreMotCasse(int slot)
{
    if (!validSlot(slot))
        return;
    startReveal(slot);
    removeRowPieces(slot);
    for (int i = 1; i <= 15; ++i) {
        WordLabel& lb = label(15 * (slot - 1) + i);
        // Only halves still holding their tag are filled; the border comes off every label of the
        // row.
        if (!lb.tag.isEmpty()) {
            lb.caption = lb.tag;
            lb.color = m_session.CouleurBleu;
        }
        lb.border = false;
        if (lb.visible)
            fitWidth(lb);
    }
    CasseReaffiche();
    redrawToneMarks();
    Q_EMIT changed();
    if (isChinese(slot))
        Q_EMIT chineseCharactersRequested();
    m_sink.GestionDuResultat();
}
