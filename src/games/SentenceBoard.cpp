/*
 * Keeps the model behind the sentence games: up to three rows of word labels filled from the
 * session's texts, up to 45 draggable pieces, the key-word codes read from the current record, and
 * the tone marks over Chinese rows. FouillisChargeMot must run before FouillisChargePhrase, which
 * reads the codes to turn key words into red " ? " slots in the Fouillis game. placeRows,
 * reflowRows and layOutPieces set the geometry in twips, and redrawToneMarks has to follow any
 * change of label widths or positions. The input entries change highlights, colours and the
 * dragged piece held in m_pieceDeplacee, emit changed() when something shown moves, and send
 * placed answers to the AnswerSink.
 */
#include "games/SentenceBoard.h"

#include "audio/Sons.h"
#include "core/Random.h"
#include "core/Services.h"
#include "games/AnswerSink.h"
#include "text/Lettres.h"

#include <cmath>

using namespace Qt::StringLiterals;

// MotAff_DragDrop, removeRowPieces and the view's focus list compare captions with this string
// exactly, so its spaces are part of what marks an empty slot.
const QString SentenceBoard::kSlot = QStringLiteral("  ?   ");

namespace {
// Tops of the rows inside the rows panel, and of the tone bands in the game panel, as fractions of the
// play-area height.
constexpr std::array<double, 4> kRowTops {0.0, 0.03, 0.13, 0.23};
constexpr std::array<double, 4> kBandTops {0.0, 0.04, 0.14, 0.24};
// The tone band of a row is drawn 70 twips above its fractional top. Tone codes are read for the
// first 100 characters of a text only.
constexpr qint32 kBandOffset = 70;
constexpr int kMaxTonePosition = 100;

// Word `i` (1 … 9) of a text.
QString wordOf(const QString& texte, int i)
{
    // ExtraitMots gets the word index as a digit string, the same form as the digits of a key-word
    // code.
    return ExtraitMots(texte, QString::number(i)).trimmed();
}

// Number of words of a text a row can show (nine at most).
int wordCount(const QString& texte)
{
    // Counting stops at the first empty word, so a row never counts words past a gap, and never
    // more than nine.
    int n = 0;
    while (n < SentenceBoard::kWordsPerRow && !wordOf(texte, n + 1).isEmpty())
        ++n;
    return n;
}
} // namespace

SentenceBoard::SentenceBoard(Session& session, Services& services, AnswerSink& sink, FieldReader fields,
                             TextWidth width, QObject* parent)
    : GameBoard(parent)
    , m_session(session)
    , m_services(services)
    , m_sink(sink)
    , m_fields(std::move(fields))
    , m_width(std::move(width))
{
    // Without a measuring function a width is estimated as 120 twips per character plus 60: "chat"
    // gives 120 × 4 + 60 = 540 twips.
    if (!m_width)
        m_width = [](const QString& caption) {
            return qint32(120 * caption.size() + 60);
        };
}

const WordLabel& SentenceBoard::MotAff(int i) const
{
    // Entry 0 of each array is never used. Any index outside 1 … 45 gets m_none, which is hidden
    // and has the default caption.
    return i >= 1 && i <= kLabels ? m_motAff[std::size_t(i)] : m_none;
}

const WordLabel& SentenceBoard::MotAffChoix(int i) const
{
    return i >= 1 && i <= kLabels ? m_motAffChoix[std::size_t(i)] : m_none;
}

WordLabel& SentenceBoard::label(int i)
{
    // Writable counterparts of MotAff and MotAffChoix for this class and the games. An index
    // outside 1 … 45 reaches the shared m_none.
    return i >= 1 && i <= kLabels ? m_motAff[std::size_t(i)] : m_none;
}

WordLabel& SentenceBoard::piece(int i)
{
    return i >= 1 && i <= kLabels ? m_motAffChoix[std::size_t(i)] : m_none;
}

QString SentenceBoard::CodeMot(int l, int k) const
{
    // Both the row and the key word must lie in 1 … 3; otherwise the result is empty, which
    // keyWordInPlay reads as a key word not in play.
    return validSlot(l) && validSlot(k) ? m_codeMot[std::size_t(l)][std::size_t(k)] : QString();
}

QString SentenceBoard::MotATrouver(int l, int k) const
{
    return validSlot(l) && validSlot(k) ? m_motATrouver[std::size_t(l)][std::size_t(k)] : QString();
}

qint32 SentenceBoard::flagTop(int slot) const
{
    return validSlot(slot) ? m_flagTops[std::size_t(slot)] : 0;
}

qint32 SentenceBoard::fraction(double f, qint32 of) const
{
    // Rounds to the nearest twip: fraction(0.13, 6000) = 780.
    return qint32(std::lround(f * of));
}

qint32 SentenceBoard::rowGap() const
{
    // 150 twips at scale 1: with EchelleEcran 0.8 the gap between words is 120 twips.
    return qint32(std::lround(150.0 * m_session.EchelleEcran));
}

qint32 SentenceBoard::flagWidth() const
{
    return qint32(std::lround(kFlagWidth * m_session.EchelleEcran));
}

bool SentenceBoard::slotActive(int slot) const
{
    // Only slot 3 can be out of play, and only when Langue3Utilise is 0.
    return slot != 3 || m_session.Langue3Utilise != 0;
}

bool SentenceBoard::isChinese(int slot) const
{
    return m_session.langueSlot(slot) == u"CH"_s;
}

bool SentenceBoard::isPunctuation(const QString& caption)
{
    static const QStringList kPunctuation {u"?"_s, u"-"_s, u"."_s, u";"_s, u":"_s, u","_s, u"!"_s};
    // Matches a whole caption only, so callers trim first: " ?" or "?!" is not punctuation here.
    return kPunctuation.contains(caption);
}

void SentenceBoard::fitWidth(WordLabel& l) const
{
    // The width is set only here: a caption changed later keeps the old width until fitWidth runs
    // again, as MotAff_DragDrop does after filling a slot.
    l.width = m_width(l.caption);
}

void SentenceBoard::FouillisChargeMot()
{
    for (int l = 1; l <= 3; ++l) {
        const auto sl = std::size_t(l);
        const QString& texte = m_session.TexteLangue[sl];
        // A row out of play shows no words: its codes are only read.
        const int mots = slotActive(l) ? wordCount(texte) : kWordsPerRow;
        for (int k = 1; k <= 3; ++k) {
            const auto sk = std::size_t(k);
            // The field name joins "M", the row's language code and the key-word number, for
            // instance "MFR2". Without a reader the field is empty and the code ends as " ".
            const QString champ
                = m_fields ? m_fields(u"M"_s + m_session.langueSlot(l) + QString::number(k)).toString() : QString();
            // Only the first five digits count, each naming a word of the row once; a digit that names no
            // word (0, beyond the row) would leave a place that no answer can fill.
            QString code;
            // Example: field "3 19 3" in a row of five words. left(5) gives "3 19 "; '3' is kept,
            // a space has no digit value, '1' is kept, '9' lies beyond the row, so the code is
            // "31".
            for (const QChar c : champ.left(5)) {
                const int p = c.digitValue();
                if (p >= 1 && p <= mots && !code.contains(c))
                    code += c;
            }
            // A code with no digit left is stored as " " rather than left empty; every reader
            // trims it, so it still counts as no key word.
            m_codeMot[sl][sk] = code.isEmpty() ? u" "_s : code;
            m_motATrouver[sl][sk] = code.isEmpty() ? QString() : ExtraitMots(texte, code);
            // In the Fouillis game a key text longer than LongueurMax is dropped: both tables are
            // emptied, and keyWordInPlay then rejects that key word in every row.
            if (numero() == kFouillis && m_motATrouver[sl][sk].size() > m_session.LongueurMax) {
                m_codeMot[sl][sk].clear();
                m_motATrouver[sl][sk].clear();
            }
        }
    }
}

void SentenceBoard::FouillisChargePhrase()
{
    // Every label and piece is reset with its stored word and row, so nothing of the previous
    // sentence stays shown or can be matched. Clearing m_pieceDeplacee ends any drag in progress.
    for (int i = 1; i <= kLabels; ++i) {
        m_motAffChoix[std::size_t(i)] = WordLabel {};
        m_motAff[std::size_t(i)] = WordLabel {};
        m_pieceWords[std::size_t(i)].clear();
        m_pieceRows[std::size_t(i)] = 0;
    }
    m_toneMarks.clear();
    m_pieceDeplacee = 0;
    for (int l = 1; l <= 3; ++l) {
        // slotActive is false only for slot 3, so this break just leaves out row 3.
        if (!slotActive(l))
            break;
        const QString& texte = m_session.TexteLangue[std::size_t(l)];
        for (int i = 1; i <= kWordsPerRow; ++i) {
            const QString mot = wordOf(texte, i);
            if (mot.isEmpty())
                break;
            // Word i of row L goes to label 15 × (L − 1) + i: word 4 of row 2 is label 19.
            WordLabel& lb = label(15 * (l - 1) + i);
            lb.caption = mot;
            fitWidth(lb);
            lb.color = m_session.CouleurNoir;
            lb.visible = true;
            lb.top = fraction(kRowTops[std::size_t(l)], m_session.HauteurJeu);
            // Each word starts one gap after the end of the one before it: word 1 at 0 and 540
            // wide, with a gap of 150, puts word 2 at 690.
            lb.left = i == 1 ? 0 : label(15 * (l - 1) + i - 1).left + label(15 * (l - 1) + i - 1).width + rowGap();
        }
    }
    if (numero() != kFouillis)
        return;
    for (int l = 1; l <= 3; ++l) {
        for (int k = 1; k <= 3; ++k) {
            const QString code = CodeMot(l, k).trimmed();
            // A key code as long as LongueurMax or longer keeps its words shown. A " " code trims
            // to empty and hides nothing.
            if (code.size() >= m_session.LongueurMax)
                continue;
            for (const QChar c : code) {
                // Each digit names a word of the row: code "31" in row 2 turns labels 18 and 16
                // into red bordered " ? " captions.
                WordLabel& lb = label(15 * (l - 1) + c.digitValue());
                lb.caption = u" ? "_s;
                lb.border = true;
                lb.color = m_session.CouleurRouge;
            }
        }
    }
}

void SentenceBoard::FouillisAfficheAccentChinois(int row)
{
    if (!validSlot(row))
        return;
    // Only this row's marks are rebuilt; the marks of the other rows stay as they are.
    m_toneMarks.removeIf([row](const ToneMark& m) { return m.row == row; });
    // The tone codes stand one per letter of the Chinese text, blank between words and on letters
    // without a mark: the words are those of the Chinese text, the codes those at the same places.
    const QString& texte = m_session.TexteLangue[std::size_t(row)];
    const QString& accents = m_session.AccentTexte;
    // The band sits kBandOffset twips above the row's band fraction of the play height.
    const qint32 bandTop = fraction(kBandTops[std::size_t(row)], m_session.HauteurJeu) - kBandOffset;
    const bool brise = numero() == kMotBrise;
    int q = 1;
    qsizetype debut = 0;
    // debut walks the text word by word while q walks the row's labels, which can run ahead of the
    // word count when a word spans two labels; 15 labels bound a row.
    for (int w = 1; w <= kWordsPerRow && q <= 15; ++w) {
        while (debut < texte.size() && texte.at(debut) == u' ')
            ++debut;
        if (debut >= texte.size())
            break;
        qsizetype fin = texte.indexOf(u' ', debut);
        if (fin < 0)
            fin = texte.size();
        const int n = int(fin - debut);
        const WordLabel& lb = label(15 * (row - 1) + q);
        // In the broken-word game a label that is not black is taken with the next label as one
        // word: their widths are added and q then steps over both.
        const bool coupe = brise && lb.color != m_session.CouleurNoir && q < 15;
        const qint32 largeur = coupe ? lb.width + label(15 * (row - 1) + q + 1).width : lb.width;
        // The letters share the word's width evenly: 540 twips over 3 letters gives 180 twips
        // each, the mark of letter j starting j × 180 from the label's left.
        const qint32 cw = n > 0 ? largeur / n : 0;
        const qint32 x0 = std::max<qint32>(0, lb.left);
        for (int j = 0; j < n; ++j) {
            // A 1-based index into the whole text, so that it lines up with AccentTexte: in "ni
            // hao" the second word starts at debut 3 and its letters take positions 4 to 6.
            const qsizetype position = debut + j + 1;
            // Past position 100 the whole row stops, not just the current word.
            if (position > kMaxTonePosition)
                return;
            const QString code = position <= accents.size() ? accents.mid(position - 1, 1) : QString();
            // Only these four codes make a mark; a blank or any other character leaves its letter
            // unmarked.
            if (code == u"P"_s || code == u"D"_s || code == u"M"_s || code == u"F"_s)
                m_toneMarks << ToneMark {row, bandTop, x0 + j * cw, cw, code, 15 * (row - 1) + q, j, n};
        }
        debut = fin;
        q += coupe ? 2 : 1;
    }
}

void SentenceBoard::redrawToneMarks()
{
    for (int l = 1; l <= 3; ++l) {
        // Rows that are out of play or show another language keep whatever marks they had.
        if (isChinese(l) && slotActive(l))
            FouillisAfficheAccentChinois(l);
    }
}

void SentenceBoard::placeRows(double heightFraction, double flagFraction)
{
    const qint32 h = m_session.HauteurJeu;
    // The rows panel starts 1.5 flag widths from the left: 900 twips at scale 1, where a flag is
    // 600 wide.
    m_motFra = BoardPanel {true, fraction(0.02, h), qint32(std::lround(1.5 * flagWidth())),
                           fraction(0.89, m_session.LargeurJeu), fraction(heightFraction, h)};
    for (int l = 1; l <= 3; ++l)
        m_flagTops[std::size_t(l)] = fraction(flagFraction + 0.1 * (l - 1), h);
    // Marks are rebuilt from the current labels so their bands match the layout just set.
    redrawToneMarks();
}

void SentenceBoard::reflowRows()
{
    for (int l = 1; l <= 3; ++l) {
        const WordLabel* previous = nullptr;
        // Position 15 is never moved. A label with a blank caption takes no room, so the next word
        // closes the gap it leaves.
        for (int j = 1; j <= 14; ++j) {
            WordLabel& lb = label(15 * (l - 1) + j);
            if (lb.caption.trimmed().isEmpty())
                continue;
            lb.left = previous ? previous->left + previous->width + rowGap() : 0;
            previous = &lb;
        }
    }
}

void SentenceBoard::layOutPieces(int n)
{
    const qint32 h = m_session.HauteurJeu;
    m_motFraEcran = BoardPanel {true, fraction(0.33, h), qint32(std::lround(1.5 * flagWidth())),
                                fraction(0.88, m_session.LargeurJeu), fraction(0.62, h)};
    // n is clamped to 0 … 45 so every index below stays inside the arrays.
    n = qBound(0, n, kLabels);
    for (int i = 1; i <= n; ++i) {
        // One random index per position; the swap happens only when it lies in 1 … n and differs
        // from i. With n = 4 and Rnd() = 0.6, r = int(3.4) = 3. Words and rows swap together, so
        // each piece keeps the row it belongs to.
        const int r = int(n * m_services.random.Rnd() + 1);
        if (r != i && r >= 1 && r <= n) {
            std::swap(m_pieceWords[std::size_t(i)], m_pieceWords[std::size_t(r)]);
            std::swap(m_pieceRows[std::size_t(i)], m_pieceRows[std::size_t(r)]);
        }
    }
    int ligne = 0;
    const WordLabel* previous = nullptr;
    for (int i = 1; i <= n; ++i) {
        WordLabel& p = piece(i);
        // Shown as written, in capitals; matched folded (MotAff_DragDrop).
        p.caption = MotMajuscule(m_pieceWords[std::size_t(i)]);
        fitWidth(p);
        p.color = m_session.CouleurNoir;
        p.visible = true;
        p.border = true;
        qint32 left = previous ? previous->left + previous->width + rowGap() : 0;
        // A piece that would cross the panel's right edge starts a new line, 0.1 of the play
        // height lower; the first piece never wraps, however wide it is.
        if (previous && left + p.width > m_motFraEcran.width) {
            ++ligne;
            left = 0;
        }
        p.left = left;
        p.top = fraction(0.03 + 0.1 * ligne, h);
        previous = &p;
    }
}

void SentenceBoard::startReveal(int slot)
{
    // SonForce is set before EcouteSlot so the sound plays whatever the hear setting. EtatLangue
    // 100 is the value MotAff_DragDrop never counts down, so later right drops leave a revealed
    // row alone.
    m_session.SonForce = kTrue;
    EcouteSlot(m_session, m_services.sound, slot);
    m_session.EtatLangue[std::size_t(slot)] = 100;
    m_session.LangueFinie[std::size_t(slot)] = kTrue;
}

void SentenceBoard::removeRowPieces(int slot)
{
    // One piece per slot of the row still empty, the row's own first: a piece of the same word laid in
    // another row's slot leaves its twin to that row.
    for (int t = 15 * (slot - 1) + 1; t <= 15 * slot; ++t) {
        const WordLabel& lb = label(t);
        // Only labels that are still empty slots and carry a word in their tag call for a piece.
        if (!lb.border || lb.caption != kSlot || lb.tag.isEmpty())
            continue;
        const QString mot = MotSansAccent(lb.tag);
        int choisie = 0;
        // The first visible piece with the same word is kept unless one that belongs to this row
        // turns up, which wins and ends the search: with twins from rows 1 and 2, a slot of row 2
        // takes the one from row 2.
        for (int i = 1; i <= kLabels; ++i) {
            if (!piece(i).visible || MotSansAccent(m_pieceWords[std::size_t(i)]) != mot)
                continue;
            if (choisie == 0 || m_pieceRows[std::size_t(i)] == slot)
                choisie = i;
            if (m_pieceRows[std::size_t(i)] == slot)
                break;
        }
        if (choisie == 0)
            continue;
        WordLabel& p = piece(choisie);
        p.caption.clear();
        p.visible = false;
        // The piece being dragged has just been taken away, so the drag ends with it.
        if (m_pieceDeplacee == choisie)
            m_pieceDeplacee = 0;
    }
}

bool SentenceBoard::keyWordInPlay(int k) const
{
    for (int l = 1; l <= 3; ++l) {
        // A " " code trims to empty, so one row without the key word takes that key word out of
        // play for all rows.
        if (CodeMot(l, k).trimmed().isEmpty())
            return false;
    }
    return true;
}

QString SentenceBoard::tagKeyWords(bool colourRow1, bool row3)
{
    // Indexed by key-word number: 1 blue, 2 green, 3 red. Entry 0 is never read, since k starts at
    // 1.
    static constexpr std::array<quint32, 4> kColours {0, Couleurs::CouleurBleu, Couleurs::CouleurVert,
                                                      Couleurs::CouleurRouge};
    QString premier;
    for (int k = 1; k <= 3; ++k) {
        if (!keyWordInPlay(k))
            continue;
        if (premier.isEmpty())
            premier = QString::number(k);
        for (int l = 1; l <= 3; ++l) {
            if (l == 3 && !row3)
                continue;
            // Every label named by a digit of the code gets the key word's number as its tag; row
            // 3 only when row3 is set.
            for (const QChar c : CodeMot(l, k).trimmed()) {
                WordLabel& lb = label(15 * (l - 1) + c.digitValue());
                lb.tag = QString::number(k);
                if (l == 1 && colourRow1)
                    lb.color = kColours[std::size_t(k)];
            }
        }
    }
    // The number of the lowest key word in play, or an empty string when none is.
    return premier;
}

// Hovers and clicks on the rows do nothing here; the games override them.
void SentenceBoard::MotAff_Click(int) { }

void SentenceBoard::MotAff_MouseMove(int) { }

void SentenceBoard::MotFra_MouseMove()
{
    // changed() is emitted only when a highlight was actually cleared, so plain pointer moves cost
    // no repaint.
    bool any = false;
    for (int i = 1; i <= kLabels; ++i) {
        WordLabel& lb = label(i);
        if (lb.highlighted) {
            lb.highlighted = false;
            any = true;
        }
    }
    if (any)
        Q_EMIT changed();
}

void SentenceBoard::MotAffChoix_MouseDown(int i, qint32 x, qint32 y)
{
    // A drag starts only with the input gate open, in a game that uses pieces, on a visible piece.
    // x and y are the grab point inside the piece, in twips, kept for the drop.
    if (!acceptsInput() || !usesPieces() || !piece(i).visible)
        return;
    m_pieceDeplacee = i;
    m_decalageX = x;
    m_decalageY = y;
}

void SentenceBoard::MotAffChoix_MouseMove(int i)
{
    if (!usesPieces())
        return;
    bool any = false;
    for (int n = 1; n <= kLabels; ++n) {
        WordLabel& p = piece(n);
        // With i = -1 no piece matches, so every piece goes back to black.
        const quint32 couleur = n == i ? m_session.CouleurBleu : m_session.CouleurNoir;
        if (p.color != couleur) {
            p.color = couleur;
            any = true;
        }
    }
    if (any)
        Q_EMIT changed();
}

void SentenceBoard::MotAff_DragOver(int t)
{
    // Only a drag in progress lights slots.
    if (!usesPieces() || m_pieceDeplacee == 0)
        return;
    bool any = false;
    for (int i = 1; i <= kLabels; ++i) {
        WordLabel& lb = label(i);
        // Only bordered labels light up; t = -1 matches no label, so every highlight is cleared.
        const bool highlighted = i == t && lb.border;
        if (lb.highlighted != highlighted) {
            lb.highlighted = highlighted;
            any = true;
        }
    }
    if (any)
        Q_EMIT changed();
}

void SentenceBoard::finDeGlisser()
{
    // m_pieceDeplacee is cleared first, so the MotAff_DragOver call returns at once; the loop
    // after it is what clears the highlights. changed() is emitted every time.
    m_pieceDeplacee = 0;
    MotAff_DragOver(-1);
    for (WordLabel& lb : m_motAff)
        lb.highlighted = false;
    Q_EMIT changed();
}

void SentenceBoard::MotFraEcran_DragDrop(qint32 x, qint32 y)
{
    const int i = m_pieceDeplacee;
    if (i == 0)
        return;
    // The drag ends before the input gate is checked, so with the gate closed the piece is
    // released where it was.
    m_pieceDeplacee = 0;
    if (!acceptsInput())
        return;
    WordLabel& p = piece(i);
    const qint32 top = y - m_decalageY;
    const qint32 left = x - m_decalageX;
    // A spot that would put the piece outside the panel falls back to the grab offset. Panel
    // height 3000, label height 400, y 2900, offset 100: top 2800 is above 2600, so the top
    // becomes 100.
    p.top = top >= 0 && top <= m_motFraEcran.height - m_labelHeight ? top : m_decalageY;
    p.left = left >= 0 && left <= m_motFraEcran.width - p.width ? left : m_decalageX;
    finDeGlisser();
}

void SentenceBoard::MotAff_DragDrop(int t)
{
    const int i = m_pieceDeplacee;
    m_pieceDeplacee = 0;
    WordLabel& cible = label(t);
    cible.highlighted = false;
    // The drag ends and the target loses its highlight whatever happens; without a piece, a piece
    // game, an open gate and a label in 1 … 45 the drop only repaints.
    if (i == 0 || !usesPieces() || !acceptsInput() || t < 1 || t > kLabels) {
        Q_EMIT changed();
        return;
    }
    // Only a label that is still an empty slot takes a piece: a filled or revealed label would count
    // the same word twice and leave another slot that nothing can fill.
    const bool slot = cible.border && cible.caption == kSlot && !cible.tag.isEmpty();
    // Both sides are compared with accents removed. A wrong word or a filled label is shown as a
    // wrong answer on the piece and reported to the sink as 0.
    if (!slot || MotSansAccent(m_pieceWords[std::size_t(i)]) != MotSansAccent(cible.tag)) {
        Q_EMIT changed();
        showAnswer(AnswerFeedback::Place::Piece, false, {i});
        m_sink.AffResultat(0);
        return;
    }
    // The slot now shows its own word without a border and is refitted to that word's width.
    cible.border = false;
    cible.caption = cible.tag;
    fitWidth(cible);
    WordLabel& p = piece(i);
    p.caption.clear();
    p.visible = false;
    placePiece(t);
    // Each right drop counts the row's EtatLangue down while it is between 1 and 99; 0 and 100 are
    // left as they are.
    qint16& etat = m_session.EtatLangue[std::size_t(rowOf(t))];
    if (etat > 0 && etat < 100)
        --etat;
    // The filled label changed width, so the letters under the tone marks moved.
    redrawToneMarks();
    Q_EMIT changed();
    showAnswer(AnswerFeedback::Place::Label, true, {t});
    // The result is reported as 1 before GestionDuResultat runs.
    m_sink.AffResultat(1);
    m_sink.GestionDuResultat();
}
