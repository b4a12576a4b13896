/*
 * Hides the words of a text in a letter grid and scores the clicks made on it. Affiche loads the
 * word and the phrase, then lays out the grid: each word to find of each active slot gets a
 * two-digit code (slot, then word) written into every cell it covers, and the free cells get
 * random letters. A click on a coded cell finds the whole word: its cells turn blue and go back to
 * free, its labels show the word, and the result is handled. A click on a free black cell is a
 * mistake. Giving a slot up reveals its words the same way, with nothing counted.
 */
#include "games/Fouillis.h"

#include "core/Random.h"
#include "core/Services.h"
#include "games/AnswerSink.h"
#include "text/Lettres.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Code of a cell that holds no word; it is also the code given for an index outside the grid.
const QString kFree = QStringLiteral("+");
// Redraws of the start of a word that does not fit; a source of draws that never lets it fit still ends.
constexpr int kMaxRedraws = 1000;
// Cell steps by direction: 1 across, 2 down, 3 diagonal. Index 0 is never used.
constexpr std::array<int, 4> kSteps {0, 1, Fouillis::kGridColumns, Fouillis::kGridColumns + 1};
} // namespace

const Fouillis::Cell& Fouillis::Tb(int k) const
{
    return k >= 1 && k <= kCells ? m_cells[std::size_t(k)] : m_noCell;
}

QString Fouillis::TableauCode(int k) const
{
    return k >= 1 && k <= kCells ? m_codes[std::size_t(k)] : kFree;
}

void Fouillis::Affiche()
{
    FouillisChargeMot();
    FouillisChargePhrase();
    FouillisAffiche();
}

void Fouillis::FouillisAffiche()
{
    Session& s = m_session;
    for (int l = 1; l <= 3; ++l) {
        // Every slot starts at state 10 and unfinished, whether or not it has a word in the grid.
        s.EtatLangue[std::size_t(l)] = 10;
        s.LangueFinie[std::size_t(l)] = kFalse;
    }
    for (int k = 1; k <= kCells; ++k) {
        m_cells[std::size_t(k)] = Cell {};
        m_codes[std::size_t(k)] = kFree;
    }
    m_jouable = true;
    int places = 0;
    for (int l = 1; l <= 3 && m_jouable; ++l) {
        // The first inactive slot ends the placing, so the slots after it get no word.
        if (!slotActive(l))
            break;
        for (int k = 1; k <= 3 && m_jouable; ++k) {
            const QString mot = MotATrouver(l, k);
            if (mot.isEmpty())
                continue;
            // The code is the slot digit followed by the word digit, so slot 2's first word is
            // "21".
            if (TableauChargeMot(mot, QString::number(l) + QString::number(k)))
                ++places;
            else
                m_jouable = false;
        }
    }
    // A text with no word in the grid could never be found.
    if (places == 0)
        m_jouable = false;
    for (int k = 1; k <= kCells; ++k) {
        if (m_cells[std::size_t(k)].caption.isEmpty())
            m_cells[std::size_t(k)].caption = filler();
    }
    const qint32 h = s.HauteurJeu;
    // Sizes are fractions of the game area, so the grid keeps its proportions on any size of
    // window.
    m_tableauFra = BoardPanel {true, fraction(0.33, h), fraction(0.04, s.LargeurJeu), fraction(0.93, s.LargeurJeu),
                               fraction(0.67, h)};
    placeRows(0.29, 0.04);
    Q_EMIT changed();
}

QString Fouillis::filler()
{
    // A blank filler cell would cost a point with nothing to see: another character is drawn instead,
    // with the same chances for the others. A source of draws that keeps giving blanks ends on a vowel.
    for (int essai = 0; essai < kMaxRedraws; ++essai) {
        const QString c = RemplissageAleatoire(m_services.random);
        if (c != u" "_s)
            return c;
    }
    return u"E"_s;
}

bool Fouillis::TableauChargeMot(const QString& word, const QString& codeName)
{
    const int n = int(word.size());
    // A word longer than LongueurMax is not put in the grid, and the call still returns true, so
    // the caller counts it as placed.
    if (n > m_session.LongueurMax || n == 0)
        return true;
    RandomSource& random = m_services.random;
    for (int essai = 0; essai < kAttempts; ++essai) {
        int r = int(random.Rnd() * 7);
        int c = int(random.Rnd() * 15 + 1);
        // Both the row and the column are drawn again only when both leave too little room. With n
        // = 5, r = 6 > 5 and c = 15 > 14 redraw, but r = 6 with c = 3 is kept.
        for (int redraw = 0; r > 10 - n && c > 19 - n && redraw < kMaxRedraws; ++redraw) {
            r = int(random.Rnd() * 7);
            c = int(random.Rnd() * 15 + 1);
        }
        const int first = int(random.Rnd() * 3 + 1);
        for (int t = 0; t < 3; ++t) {
            // Starting from a random direction, the three directions are tried in turn. A
            // direction whose cells are taken falls through to the next one.
            const int d = (first - 1 + t) % 3 + 1;
            const bool across = n + c < kGridColumns;
            const bool down = n + r < kGridRows;
            if ((d == 1 && !across) || (d == 2 && !down) || (d == 3 && !(across && down)))
                continue;
            // Cell r × 19 + c, counted from 1: the word starts in column c − 1 counted from 0.
            const int start = r * kGridColumns + c;
            const int step = kSteps[std::size_t(d)];
            bool free = true;
            for (int j = 0; j < n && free; ++j)
                free = m_codes[std::size_t(start + j * step)] == kFree;
            if (!free)
                continue;
            for (int j = 0; j < n; ++j) {
                const auto k = std::size_t(start + j * step);
                m_codes[k] = codeName;
                // The cell shows the letter without its accent while the word is hidden, and keeps
                // its written form for when the word is found.
                m_cells[k].caption = LettreSansAccent(word.at(j));
                m_cells[k].written = QString(word.at(j).toUpper());
            }
            return true;
        }
    }
    return false;
}

void Fouillis::Tb_Click(int k)
{
    if (!acceptsInput() || k < 1 || k > kCells)
        return;
    Session& s = m_session;
    const QString code = m_codes[std::size_t(k)];
    if (code != kFree) {
        QList<int> cells;
        for (int i = 1; i <= kCells; ++i) {
            if (m_codes[std::size_t(i)] == code) {
                cells << i;
                showFound(m_cells[std::size_t(i)]);
                m_codes[std::size_t(i)] = kFree;
            }
        }
        showAnswer(AnswerFeedback::Place::GridCell, true, cells);
        showAnswer(AnswerFeedback::Place::Label, true, labelsOf(code));
        FouillisAffMot(code);
        for (int l = 1; l <= 3; ++l) {
            // After each find, every slot below 75 drops to 0. The next loop raises a slot back to
            // 10 while one of its labels still reads " ? ".
            if (s.EtatLangue[std::size_t(l)] < 75)
                s.EtatLangue[std::size_t(l)] = 0;
        }
        for (int i = 1; i <= 45; ++i) {
            if (MotAff(i).caption == u" ? "_s && s.EtatLangue[std::size_t(rowOf(i))] < 75)
                s.EtatLangue[std::size_t(rowOf(i))] = 10;
        }
        Q_EMIT changed();
        m_sink.GestionDuResultat();
        return;
    }
    Cell& cell = m_cells[std::size_t(k)];
    // Only a black cell counts as a mistake, so clicking the same wrong cell again costs nothing
    // more.
    if (cell.color != s.CouleurNoir)
        return;
    cell.color = s.CouleurRouge;
    Q_EMIT changed();
    showAnswer(AnswerFeedback::Place::GridCell, false, {k});
    m_sink.AffResultat(0);
}

void Fouillis::showFound(Cell& cell) const
{
    cell.color = m_session.CouleurBleu;
    // A found word reads as it is written: "ZÄHNE", not the folded "ZAHNE" it was hidden as (one letter
    // a cell: ß stays ß).
    if (!cell.written.isEmpty())
        cell.caption = cell.written;
}

QList<int> Fouillis::labelsOf(const QString& codeName) const
{
    QList<int> labels;
    if (codeName.size() != 2)
        return labels;
    const int l = codeName.at(0).digitValue();
    // Each digit of the word's code marks a label of that slot, and slots are 15 labels apart. If
    // CodeMot(2, 1) is "34", the labels are 18 and 19.
    for (const QChar c : CodeMot(l, codeName.at(1).digitValue()).trimmed())
        labels << 15 * (l - 1) + c.digitValue();
    return labels;
}

void Fouillis::showWord(const QString& codeName)
{
    if (codeName.size() != 2)
        return;
    const int l = codeName.at(0).digitValue();
    const int k = codeName.at(1).digitValue();
    if (!validSlot(l) || !validSlot(k))
        return;
    const QString& texte = m_session.TexteLangue[std::size_t(l)];
    for (const QChar c : CodeMot(l, k).trimmed()) {
        const int p = c.digitValue();
        WordLabel& lb = label(15 * (l - 1) + p);
        // The label keeps its width, frozen to its own word.
        lb.caption = ExtraitMots(texte, QString(c));
        lb.border = false;
        lb.color = m_session.CouleurBleu;
    }
}

void Fouillis::FouillisAffMot(const QString& codeName)
{
    // A code with no word behind it scores nothing.
    if (codeName.size() != 2 || CodeMot(codeName.at(0).digitValue(), codeName.at(1).digitValue()).trimmed().isEmpty())
        return;
    showWord(codeName);
    m_sink.AffResultat(1);
}

void Fouillis::DecouvreFouillis(int slot)
{
    if (!validSlot(slot))
        return;
    startReveal(slot);
    const QChar digit = QChar(u'0' + slot);
    for (int i = 1; i <= kCells; ++i) {
        // Only the cells whose code starts with this slot's digit are revealed, so the other
        // slots' words stay hidden.
        if (m_codes[std::size_t(i)].startsWith(digit)) {
            showFound(m_cells[std::size_t(i)]);
            m_codes[std::size_t(i)] = kFree;
        }
    }
    // Giving a row up is no answer: its words are shown, nothing is counted.
    for (int k = 1; k <= 3; ++k)
        showWord(QString::number(slot) + QString::number(k));
    Q_EMIT changed();
    m_sink.GestionDuResultat();
}
