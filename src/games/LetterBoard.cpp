/*
 * Keeps the two pools of letter cells and the tone band that the letter games share, and carries
 * out the reveal of a row. Index access goes through one shared fallback cell whenever an index is
 * out of range. clearCells starts each layout and raises a generation counter. A reveal plays the
 * slot's sound and marks the slot found, copies the session's letters into the word row in black
 * with their tone marks and blanks the matching band cells. It then signals changed and hands over
 * to the sink's GestionDuResultat.
 */
#include "games/LetterBoard.h"

#include "audio/Sons.h"
#include "core/Services.h"
#include "games/AnswerSink.h"

#include <cmath>

using namespace Qt::StringLiterals;

LetterBoard::LetterBoard(Session& session, Services& services, AnswerSink& sink, QObject* parent)
    : GameBoard(parent)
    , m_session(session)
    , m_services(services)
    , m_sink(sink)
{
}

const LetterCell& LetterBoard::PenduL1(int n) const
{
    // Any index outside 0 … 100, negatives included, yields m_none, a default cell that is hidden,
    // so callers can index without their own checks.
    return n >= 0 && n < kCells ? m_penduL1[std::size_t(n)] : m_none;
}

const LetterCell& LetterBoard::AnaL1(int n) const
{
    return n >= 0 && n < kCells ? m_anaL1[std::size_t(n)] : m_none;
}

LetterCell& LetterBoard::cellPendu(int n)
{
    // The mutable accessors hand out m_none too, so a write to a bad index lands in the shared
    // fallback and not in a pool.
    return n >= 0 && n < kCells ? m_penduL1[std::size_t(n)] : m_none;
}

LetterCell& LetterBoard::cellAna(int n)
{
    return n >= 0 && n < kCells ? m_anaL1[std::size_t(n)] : m_none;
}

double LetterBoard::leftOf(int column, double cellWidth, double largeurJeu)
{
    // Columns are shifted by one cell width, so column 0 starts at w. For example, column 2 with w
    // = 150 and largeurJeu = 9000 gives 3 × 150 + 90 = 540 twips.
    return (column + 1) * cellWidth + largeurJeu * 0.01;
}

void LetterBoard::clearCells()
{
    // Raised first, so a caller that kept the old generation sees that the layout was done again.
    ++m_generation;
    for (auto* pool : {&m_penduL1, &m_anaL1}) {
        for (LetterCell& c : *pool)
            c = LetterCell {};
    }
    m_accentChinois = ToneBand {};
    m_revealed = {};
    // Reset as well, because cellPendu and cellAna may have written into the fallback.
    m_none = LetterCell {};
}

int LetterBoard::chineseSlot() const
{
    // Slots are tried in order 1, 2, 3, so the first Chinese slot with letters wins. A Chinese row
    // whose length is already 0, as after a reveal, is skipped.
    for (int l = 1; l <= 3; ++l) {
        if (m_session.langueSlot(l) == u"CH"_s && m_session.LongueurMots[std::size_t(l)] > 0)
            return l;
    }
    return 0;
}

QString LetterBoard::toneCode(int i) const
{
    // Index 0 and any index past AccentCode's end draw no mark. Among the rest, only the four
    // codes P, D, M and F pass.
    if (i < 1 || i >= int(m_session.AccentCode.size()))
        return {};
    const QString& code = m_session.AccentCode[std::size_t(i)];
    if (code == u"P"_s || code == u"D"_s || code == u"M"_s || code == u"F"_s)
        return code;
    return {};
}

void LetterBoard::markTone(int slot, int i, LetterCell& cell) const
{
    if (m_session.langueSlot(slot) == u"CH"_s)
        cell.toneMark = toneCode(i);
}

void LetterBoard::placeToneBand(int offset)
{
    const int slot = chineseSlot();
    if (slot == 0)
        return;
    m_accentChinois.visible = true;
    m_accentChinois.slot = slot;
    // The top is measured from the subclass's rowTop for that slot, so the band follows whatever
    // layout the game gives its Chinese row.
    m_accentChinois.top = rowTop(slot) - offset;
}

void LetterBoard::startReveal(int slot)
{
    // SonForce is set before EcouteSlot so that the slot is heard whatever its hear setting.
    // EtatLangue 100 and LangueFinie then mark it done.
    m_session.SonForce = kTrue;
    EcouteSlot(m_session, m_services.sound, slot);
    m_session.EtatLangue[std::size_t(slot)] = 100;
    m_session.LangueFinie[std::size_t(slot)] = kTrue;
}

qint32 LetterBoard::heightFraction(double f) const
{
    return qint32(std::lround(m_session.HauteurJeu * f));
}

void LetterBoard::DecouvrePendu(int slot)
{
    if (!validSlot(slot))
        return;
    startReveal(slot);
    const int o = offsetOf(slot);
    // Clamped to 30 because each slot owns 30 cells. A length already set to 0 by an earlier
    // reveal leaves the loop below empty.
    const int longueur = qBound(0, int(m_session.LongueurMots[std::size_t(slot)]), 30);
    const bool chinese = m_session.langueSlot(slot) == u"CH"_s;
    for (int i = longueur; i >= 1; --i) {
        LetterCell& cell = cellPendu(i + o);
        cell.caption = m_session.LettresTexte[std::size_t(slot)][std::size_t(i)];
        cell.color = m_session.CouleurNoir;
        markTone(slot, i, cell);
        // The band cell at the same index is blanked, so a letter that was given up cannot be
        // picked any more.
        cellAna(i + o).caption.clear();
    }
    // The row now reads as solved: its length drops to 0, so a second reveal only plays the sound, and
    // its letters no longer count as found, since the player gave it up.
    m_session.LongueurMots[std::size_t(slot)] = 0;
    m_revealed[std::size_t(slot)] = true;
    Q_EMIT changed();
    // Characters are requested only when letters were actually shown; a repeat reveal skips this.
    if (chinese && longueur > 0)
        Q_EMIT chineseCharactersRequested();
    m_sink.GestionDuResultat();
}

void LetterBoard::Pendu_MouseMove()
{
    bool any = false;
    for (int i = 0; i < 100; ++i) {
        LetterCell& cell = m_anaL1[std::size_t(i)];
        if (cell.highlighted) {
            cell.highlighted = false;
            any = true;
        }
        // Used-up band cells ("+") keep their colour; every other cell goes back to black.
        if (cell.caption != u"+"_s && cell.color != m_session.CouleurNoir) {
            cell.color = m_session.CouleurNoir;
            any = true;
        }
    }
    // Moves of the pointer come often: only a real change is announced.
    if (any)
        Q_EMIT changed();
}
