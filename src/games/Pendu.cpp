/*
 * Lays out the hangman rows and uncovers letters in them. PenduAffiche fills each row's cells from
 * LettresTexte, hides every letter a key can give as a red "?" counted in EtatLangue, then gives
 * free letters by level. ControleLettrePendu matches a given letter against LettresCle in all
 * three rows, turns matched cells black, lowers EtatLangue for each one still hidden and reports
 * the answer to the sink. hint blanks the key of a letter it gives, so no later letter matches
 * that place.
 */
#include "games/Pendu.h"

#include "games/AnswerSink.h"
#include "text/Lettres.h"

using namespace Qt::StringLiterals;

namespace {
constexpr std::array<double, 4> kRowTops {0.0, 0.15, 0.30, 0.45};
} // namespace

Pendu::Pendu(Session& session, Services& services, AnswerSink& sink, QObject* parent)
    : LetterBoard(session, services, sink, parent)
{
}

qint32 Pendu::rowTop(int slot) const
{
    return validSlot(slot) ? heightFraction(kRowTops[std::size_t(slot)]) : 0;
}

bool Pendu::shownAsWritten(const QString& c)
{
    static const QStringList kShown {u" "_s, u"?"_s, u"'"_s, u","_s, u"!"_s, u"."_s, u"-"_s, u";"_s, u":"_s};
    if (kShown.contains(c))
        return true;
    // A character that no key gives ("¡", "¿", "œ", a digit) could never be uncovered: the row would
    // never be complete. It is shown as written too.
    const QString cle = LettreSansAccent(c).toUpper();
    return cle.size() != 1 || cle.at(0) < u'A' || cle.at(0) > u'Z';
}

void Pendu::PenduAffiche()
{
    clearCells();
    for (int l = 1; l <= 3; ++l)
        m_session.EtatLangue[std::size_t(l)] = 0;

    for (int l = 1; l <= 3; ++l) {
        const auto sl = std::size_t(l);
        // Clamped to 0 … 30 because each row owns 30 cells and LettresTexte is read up to index
        // 30; a negative length gives an empty row.
        const int longueur = qBound(0, int(m_session.LongueurMots[sl]), 30);
        for (int i = 1; i <= longueur; ++i) {
            LetterCell& cell = cellPendu(i + offsetOf(l));
            const QString& lettre = m_session.LettresTexte[sl][std::size_t(i)];
            if (shownAsWritten(lettre)) {
                cell.caption = lettre;
                cell.color = m_session.CouleurNoir;
            } else {
                cell.caption = u"?"_s;
                cell.color = m_session.CouleurRouge;
                // Only hidden cells are counted, so EtatLangue starts at the number of letters to
                // find; GestionDuResultat marks the row found when it reaches 0.
                ++m_session.EtatLangue[sl];
            }
            cell.visible = true;
            cell.top = rowTop(l);
            cell.column = i;
        }
    }

    // Free letters for the learned languages; slot 1 is the language the player knows best.
    for (int l = 2; l <= 3; ++l) {
        const auto sl = std::size_t(l);
        const qint16 niveau = l == 2 ? m_session.Langue2Niveau : m_session.Langue3Niveau;
        // A row with more than 5 hidden letters gets its first letter free below level 3: a
        // 9-letter row at level 1 shows letters 1 and 9, and EtatLangue falls from 9 to 7.
        if (niveau < 3 && m_session.EtatLangue[sl] > 5)
            hint(l, 1);
        // Tested after the first hint, so a row with exactly 6 hidden letters falls to 5 and keeps
        // its last letter hidden.
        if (niveau == 1 && m_session.EtatLangue[sl] > 5)
            hint(l, m_session.LongueurMots[sl]);
    }

    placeToneBand(70);
    Q_EMIT changed();
}

void Pendu::hint(int slot, int i)
{
    if (i < 1 || i > 30)
        return;
    const auto sl = std::size_t(slot);
    LetterCell& cell = cellPendu(i + offsetOf(slot));
    // Read before the colour changes: only a cell still red lowers the count, so a letter shown as
    // written costs nothing.
    const bool hidden = cell.color == m_session.CouleurRouge;
    cell.caption = m_session.LettresTexte[sl][std::size_t(i)];
    cell.color = m_session.CouleurNoir;
    // A given letter is no longer a place to find: no key may uncover it again.
    m_session.LettresCle[sl][std::size_t(i)] = u" "_s;
    if (hidden)
        --m_session.EtatLangue[sl];
}

void Pendu::ControleLettrePendu(const QString& letter)
{
    bool found = false;
    QList<int> uncovered;
    if (!letter.isEmpty()) {
        for (int i = 1; i <= 30; ++i) {
            for (int l = 1; l <= 3; ++l) {
                const auto sl = std::size_t(l);
                // Rows in m_revealed are skipped, so their letters neither count as found nor move
                // EtatLangue.
                if (m_revealed[sl] || m_session.LettresCle[sl][std::size_t(i)] != letter)
                    continue;
                LetterCell& cell = cellPendu(i + offsetOf(l));
                // The key of an uncovered place stays set, so it can match again; the count falls
                // only while the cell is still red.
                if (cell.color == m_session.CouleurRouge)
                    --m_session.EtatLangue[sl];
                cell.caption = m_session.LettresTexte[sl][std::size_t(i)];
                cell.color = m_session.CouleurNoir;
                markTone(l, i, cell);
                uncovered << i + offsetOf(l);
                found = true;
            }
        }
    }
    Q_EMIT changed();
    if (found)
        showAnswer(AnswerFeedback::Place::WordCell, true, uncovered);
    else
        showAnswer(AnswerFeedback::Place::Key, false, {}, letter);
    m_sink.AffResultat(found ? 1 : 0);
}
