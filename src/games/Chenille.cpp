/*
 * Runs the caterpillar game. MelangeChenille deals each column's key letters across the bands, and
 * ChenilleAffiche lays out hidden row cells and band cells, uncovers the letters the levels give
 * free, and selects cell 1. PenduL1_Click moves the selection. AnaL1_Click checks a band letter
 * against the selected place, fills it in, completes forced columns, zeroes finished rows, then
 * scores through the AnswerSink. DecouvreChenille reveals a whole row. All of these share
 * m_hidden, the band captions ("+" means used), and the selected slot and cell.
 */
#include "games/Chenille.h"

#include "core/Random.h"
#include "core/Services.h"
#include "games/AnswerSink.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// Tops as fractions of the board height, indexed by slot or band 1 … 3; index 0 is not used.
constexpr std::array<double, 4> kRowTops {0.0, 0.06, 0.19, 0.32};
constexpr std::array<double, 4> kBandTops {0.0, 0.45, 0.53, 0.61};
constexpr int kMaxColumns = 27; // the cell numbering of a row leaves room for 27 columns
// The number of row-cell indices that selectNext scans, wrapping from 90 back to 1.
constexpr int kPlaces = 90;

const QString kUsed = QStringLiteral("+");

// Band order of the slots' letters for the six draws with the third language in play.
constexpr std::array<std::array<int, 3>, 6> kOrders {
    {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {1, 3, 2}, {2, 1, 3}, {3, 2, 1}}};
} // namespace

Chenille::Chenille(Session& session, Services& services, AnswerSink& sink, QObject* parent)
    : LetterBoard(session, services, sink, parent)
{
}

qint32 Chenille::rowTop(int slot) const
{
    return validSlot(slot) ? heightFraction(kRowTops[std::size_t(slot)]) : 0;
}

qint32 Chenille::bandTop(int band) const
{
    return validSlot(band) ? heightFraction(kBandTops[std::size_t(band)]) : 0;
}

const QString& Chenille::BandeChenille(int band, int i) const
{
    // Band columns run 1 … 50 (index 0 is unused). Anything else returns a reference to an empty
    // member string.
    if (!validSlot(band) || i < 1 || i > 50)
        return m_empty;
    return m_bandes[std::size_t(band)][std::size_t(i)];
}

bool Chenille::hidden(int n) const
{
    return n >= 0 && n < kCells && m_hidden[std::size_t(n)];
}

int Chenille::columnOfCell(int n)
{
    // Rows sit 30 cells apart, so the offset is stripped. For example, cell 35 is column 5 and
    // cell 64 is column 4.
    if (n <= 27)
        return n;
    return n <= 57 ? n - 30 : n - 60;
}

int Chenille::columnOfBandCell(int k)
{
    // Bands sit 30 cells apart: for example, k = 31 is column 1 and k = 62 is column 2.
    if (k < 28)
        return k;
    return k > 57 ? k - 60 : k - 30;
}

void Chenille::Affiche()
{
    // The shuffle must run first, because the layout copies the band captions.
    MelangeChenille();
    ChenilleAffiche();
}

void Chenille::MelangeChenille()
{
    const bool troisieme = m_session.Langue3Utilise == 1;
    // The column count is the longest key word among the slots in play, bounded to 0 … 27.
    int longueur = std::max(m_session.LongueurMots[1], m_session.LongueurMots[2]);
    if (troisieme)
        longueur = std::max<int>(longueur, m_session.LongueurMots[3]);
    m_longueur = qint16(qBound(0, longueur, kMaxColumns));

    // All bands are emptied first, so no column beyond the new length keeps a letter from an
    // earlier text.
    for (auto& bande : m_bandes)
        bande.fill(QString());
    for (int c = 1; c <= m_longueur; ++c) {
        const auto sc = std::size_t(c);
        if (!troisieme) {
            // A draw of 1 puts slot 1's letter on band 1 and slot 2's on band 2; any other draw
            // swaps them.
            const int d = m_services.random.draw(2);
            m_bandes[1][sc] = m_session.LettresCle[d == 1 ? 1 : 2][sc];
            m_bandes[2][sc] = m_session.LettresCle[d == 1 ? 2 : 1][sc];
        } else {
            // The draw, bounded to 1 … 6, picks a permutation. For example, d = 2 gives {2, 3, 1}:
            // band 1 gets slot 2's letter, band 2 gets slot 3's, and band 3 gets slot 1's.
            const int d = qBound(1, m_services.random.draw(6), 6);
            const auto& order = kOrders[std::size_t(d - 1)];
            for (int b = 1; b <= 3; ++b)
                m_bandes[std::size_t(b)][sc] = m_session.LettresCle[std::size_t(order[std::size_t(b - 1)])][sc];
        }
    }
}

void Chenille::ChenilleAffiche()
{
    // Selection and hidden flags are reset, and all three EtatLangue are set to 10 (in play)
    // before the cells are rebuilt.
    clearCells();
    m_hidden.fill(false);
    m_selected = 0;
    m_slot = 1;
    for (int l = 1; l <= 3; ++l)
        m_session.EtatLangue[std::size_t(l)] = 10;

    const bool troisieme = m_session.Langue3Utilise == 1;
    for (int l = 1; l <= 3; ++l) {
        if (l == 3 && !troisieme)
            break;
        for (int i = 1; i <= m_longueur; ++i) {
            // The row cell and the band cell of column i in slot l share the same index.
            LetterCell& row = cellPendu(i + offsetOf(l));
            row.caption = u"?"_s;
            m_hidden[std::size_t(i + offsetOf(l))] = true;
            row.visible = true;
            row.top = rowTop(l);
            row.column = i;
            LetterCell& band = cellAna(i + offsetOf(l));
            band.caption = m_bandes[std::size_t(l)][std::size_t(i)];
            band.visible = true;
            band.top = bandTop(l);
            band.column = i;
        }
    }
    // Marking band cells 61 … 99 as used means chenilleControleLettre counts only two candidates
    // per column.
    if (!troisieme) {
        // The third band counts as used up everywhere.
        for (int k = 61; k <= 99; ++k) {
            LetterCell& band = cellAna(k);
            band.visible = false;
            band.caption = kUsed;
            band.color = m_session.CouleurRouge;
        }
    }

    for (int l = 2; l <= (troisieme ? 3 : 2); ++l) {
        const auto sl = std::size_t(l);
        const qint16 niveau = l == 2 ? m_session.Langue2Niveau : m_session.Langue3Niveau;
        const int longueur = m_session.LongueurMots[sl];
        // This applies to slots 2 and 3 only. For example, at level 1 a 9-letter word has letters
        // 1 and 2 uncovered, while at level 2 a 6-letter word gets none.
        if ((niveau == 2 && longueur > 6) || (niveau == 1 && longueur > 5))
            uncover(l, 1);
        if (niveau == 1 && longueur > 8)
            uncover(l, 2);
    }

    placeToneBand(120);
    // If cell 1 was uncovered as a free letter, PenduL1_Click does nothing and no cell is selected
    // (m_selected stays 0).
    PenduL1_Click(1);
    Q_EMIT changed();
}

void Chenille::uncover(int slot, int c)
{
    if (c > m_longueur)
        return;
    LetterCell& cell = cellPendu(c + offsetOf(slot));
    cell.caption = m_session.LettresTexte[std::size_t(slot)][std::size_t(c)];
    cell.color = m_session.CouleurNoir;
    m_hidden[std::size_t(c + offsetOf(slot))] = false;
    // Uncovering a letter also uses up a band letter that matches it in the same column.
    useBandLetter(c, m_session.LettresCle[std::size_t(slot)][std::size_t(c)]);
}

void Chenille::useBandLetter(int column, const QString& letter)
{
    // Only the first match, in band order, is used up, so a letter doubled in a column loses one
    // copy.
    for (int o : {0, 30, 60}) {
        LetterCell& band = cellAna(column + o);
        if (band.caption == letter) {
            band.caption = kUsed;
            band.color = m_session.CouleurRouge;
            band.border = false;
            band.highlighted = false;
            return;
        }
    }
}

void Chenille::PenduL1_Click(int n)
{
    // A click on a found cell leaves the selection as it was.
    if (!hidden(n))
        return;
    // Colours and borders are cleared across all three rows and bands before the new selection is
    // drawn.
    for (int i = 1; i <= kMaxColumns; ++i) {
        for (int o : {0, 30, 60}) {
            LetterCell& row = cellPendu(i + o);
            row.color = m_session.CouleurNoir;
            row.border = false;
            cellAna(i + o).border = false;
        }
    }
    LetterCell& cell = cellPendu(n);
    cell.color = m_session.CouleurRouge;
    cell.border = true;

    const int c = columnOfCell(n);
    // The column's band cells that are not used up get a border; these are the only cells
    // AnaL1_MouseMove highlights.
    for (int o : {0, 30, 60}) {
        LetterCell& band = cellAna(c + o);
        if (band.caption != kUsed)
            band.border = true;
    }
    // The slot follows the row range of n: for example, 40 gives slot 2.
    m_slot = n <= 27 ? 1 : (n <= 57 ? 2 : 3);
    m_selected = n;
    for (int i = 1; i <= kMaxColumns; ++i) {
        LetterCell& row = cellPendu(i + offsetOf(m_slot));
        if (hidden(i + offsetOf(m_slot)))
            row.color = m_session.CouleurRouge;
    }
    Q_EMIT changed();
}

void Chenille::AnaL1_Click(int k)
{
    // Clicks are ignored while the board takes no input.
    if (!acceptsInput() || k < 1 || k > 99)
        return;
    const int c = columnOfBandCell(k);
    const auto slot = std::size_t(m_slot);
    // Only the selected place may be answered: the right letter clicked in another column is wrong.
    const bool placeOk = hidden(m_selected) && columnOfCell(m_selected) == c;
    const QString clicked = AnaL1(k).caption;
    // For example, with cell 33 selected (slot 2, column 3), a click on band cell 5 lands in
    // column 5 and is wrong even when its letter matches. Letters are compared after trimming.
    if (!placeOk || clicked == kUsed || c < 1
        || clicked.trimmed() != m_session.LettresCle[slot][std::size_t(c)].trimmed()) {
        showAnswer(AnswerFeedback::Place::BandCell, false, {k});
        m_sink.AffResultat(0);
        return;
    }

    const int n = c + offsetOf(m_slot);
    LetterCell& cell = cellPendu(n);
    // The row shows the text's letter, while the check above used the key letter.
    cell.caption = m_session.LettresTexte[slot][std::size_t(c)];
    cell.color = m_session.CouleurNoir;
    cell.border = false;
    m_hidden[std::size_t(n)] = false;
    // PlaceChenille is set one past the answered cell, so the next search starts after it:
    // answering cell 4 searches from 5.
    m_session.PlaceChenille = qint16(n + 1);
    markTone(m_slot, c, cell);
    LetterCell& band = cellAna(k);
    band.caption = kUsed;
    band.color = m_session.CouleurRouge;
    band.border = false;
    band.highlighted = false;

    // Forced columns are completed before rows are checked, so a row finished by that completion
    // is reported in this same answer.
    chenilleControleLettre();
    chenilleControleResultat();
    Q_EMIT changed();
    showAnswer(AnswerFeedback::Place::WordCell, true, {n});

    // The scoring may end the text and, through the controller, lay out the next one (on this board or
    // another); nothing of this text is touched after that.
    AnswerSink& sink = m_sink;
    const QPointer<Chenille> self(this);
    const quint64 generation = m_generation;
    sink.GestionDuResultat();
    if (self && self->m_generation == generation && anyRowPlaying())
        selectNext(m_session.PlaceChenille);
    // The good answer is scored after GestionDuResultat, even if that ended the text.
    sink.AffResultat(1);
}

bool Chenille::anyRowPlaying() const
{
    for (int l = 1; l <= 3; ++l) {
        // A row counts as in play while its EtatLangue is below 50.
        if (m_session.EtatLangue[std::size_t(l)] < 50)
            return true;
    }
    return false;
}

bool Chenille::selectNext(int from)
{
    // For example, from = 89 checks 89, 90, then 1, 2 …; after 90 cells without a hidden one it
    // returns false.
    int p = qBound(1, from, kPlaces);
    for (int step = 0; step < kPlaces; ++step) {
        if (hidden(p)) {
            PenduL1_Click(p);
            return true;
        }
        p = p >= kPlaces ? 1 : p + 1;
    }
    return false;
}

void Chenille::chenilleControleLettre()
{
    const bool chinese = chineseSlot() != 0;
    for (int a = 1; a <= m_longueur; ++a) {
        const QString x = AnaL1(a).caption.trimmed();
        const QString y = AnaL1(a + 30).caption.trimmed();
        const QString z = AnaL1(a + 60).caption.trimmed();
        const int left = int(x != kUsed) + int(y != kUsed) + int(z != kUsed);
        // The column has no choice when one letter is left, when the two remaining letters are
        // equal, or when all three are equal. For example, "A", "+", "A" is forced. A fully used
        // column also matches and only rewrites its row letters.
        const bool noChoice = left == 1 || (z == kUsed && x == y) || (x == kUsed && y == z) || (y == kUsed && x == z)
            || (x == y && y == z);
        if (!noChoice)
            continue;
        for (int o : {0, 30, 60}) {
            LetterCell& band = cellAna(a + o);
            band.caption = kUsed;
            band.color = m_session.CouleurRouge;
            band.border = false;
            band.highlighted = false;
        }
        for (int l = 1; l <= 3; ++l) {
            LetterCell& row = cellPendu(a + offsetOf(l));
            row.caption = m_session.LettresTexte[std::size_t(l)][std::size_t(a)];
            row.color = m_session.CouleurNoir;
            row.border = false;
            m_hidden[std::size_t(a + offsetOf(l))] = false;
            // Tone marks are set only when chineseSlot() is not 0.
            if (chinese)
                markTone(l, a, row);
        }
    }
}

void Chenille::chenilleControleResultat()
{
    for (int l = 1; l <= 3; ++l) {
        bool complete = true;
        // A row is complete once none of its columns 1 … 29 is hidden; columns beyond the word's
        // length are never hidden.
        for (int i = 1; i <= 29 && complete; ++i)
            complete = !hidden(i + offsetOf(l));
        auto& etat = m_session.EtatLangue[std::size_t(l)];
        // Only rows still below 50 are reset to 0.
        if (complete && etat < 50)
            etat = 0;
    }
}

void Chenille::AnaL1_MouseMove(int k)
{
    if (k < 0 || k >= kCells)
        return;
    LetterCell& band = m_anaL1[std::size_t(k)];
    // Only bordered cells are highlighted, and changed is emitted only the first time.
    if (band.border && !band.highlighted) {
        band.highlighted = true;
        Q_EMIT changed();
    }
}

void Chenille::DecouvreChenille(int slot)
{
    if (!validSlot(slot))
        return;
    startReveal(slot);
    const auto sl = std::size_t(slot);
    bool shown = false;
    // Every hidden place of the row gets its text letter and tone mark, and its band letter is
    // used up.
    for (int i = 30; i >= 1; --i) {
        LetterCell& cell = cellPendu(i + offsetOf(slot));
        if (!hidden(i + offsetOf(slot)))
            continue;
        useBandLetter(i, m_session.LettresCle[sl][std::size_t(i)]);
        cell.caption = m_session.LettresTexte[sl][std::size_t(i)];
        cell.color = m_session.CouleurNoir;
        cell.border = false;
        m_hidden[std::size_t(i + offsetOf(slot))] = false;
        markTone(slot, i, cell);
        shown = true;
    }
    Q_EMIT changed();
    // Characters are requested only when something was revealed in a CH slot.
    if (shown && m_session.langueSlot(slot) == u"CH"_s)
        Q_EMIT chineseCharactersRequested();

    AnswerSink& sink = m_sink;
    const QPointer<Chenille> self(this);
    const quint64 generation = m_generation;
    sink.GestionDuResultat();
    // The selection stood in the row just revealed: it moves on to the next place to find.
    if (self && self->m_generation == generation && anyRowPlaying() && !hidden(m_selected))
        selectNext(m_selected + 1);
}
