/*
 * Runs the anagram game on the LetterBoard's cells. MelangeAnagramme shuffles each slot's letters
 * within their word. AnagrammeAffiche lays out the word rows, with a red "?" on the first covered
 * letter, and the shuffled rows under them. ControleLettreAnagramme checks each given letter
 * against all three rows. Per-slot state sits in arrays indexed 1 to 3: m_melangees holds the
 * shuffled letters, m_position the cell of the "?", and m_attendu the characters still expected
 * from there (at most three). A row completes when its m_attendu runs out; completeRow then sets
 * EtatLangue to 0 and shows the row's letters.
 */
#include "games/Anagramme.h"

#include "audio/Sons.h"
#include "core/Random.h"
#include "core/Services.h"
#include "games/AnswerSink.h"
#include "text/Lettres.h"

#include <QVarLengthArray>

using namespace Qt::StringLiterals;

namespace {
// Row tops as fractions of the height, indexed by slot 1 to 3, with entry 0 unused; each shuffled
// row lies 0.06 below its word row.
constexpr std::array<double, 4> kWordRowTops {0.0, 0.03, 0.21, 0.39};
constexpr std::array<double, 4> kShuffledRowTops {0.0, 0.09, 0.27, 0.45};
constexpr int kMaxLetters = 30; // cells per row

// An empty cell marks the end of the text, so it also ends the last word.
bool endsWord(const QString& c)
{
    return c.isEmpty() || c == u" "_s || c == u"'"_s;
}
} // namespace

Anagramme::Anagramme(Session& session, Services& services, AnswerSink& sink, QObject* parent)
    : LetterBoard(session, services, sink, parent)
{
}

qint32 Anagramme::rowTop(int slot) const
{
    return validSlot(slot) ? heightFraction(kWordRowTops[std::size_t(slot)]) : 0;
}

qint32 Anagramme::shuffledRowTop(int slot) const
{
    return validSlot(slot) ? heightFraction(kShuffledRowTops[std::size_t(slot)]) : 0;
}

// Indices from 31 to 50 are still accepted; they hold empty strings, since MelangeAnagramme clears
// all 51 entries and fills only the positions of words.
const QString& Anagramme::LettresMelangees(int slot, int i) const
{
    if (!validSlot(slot) || i < 1 || i > 50)
        return m_empty;
    return m_melangees[std::size_t(slot)][std::size_t(i)];
}

void Anagramme::Affiche()
{
    MelangeAnagramme();
    AnagrammeAffiche();
}

void Anagramme::Revele(int slot)
{
    if (!validSlot(slot))
        return;
    // The row given up takes no more letters.
    m_attendu[std::size_t(slot)].clear();
    DecouvrePendu(slot);
}

// Collects up to count characters from position from, stopping at index 50; empty cells add
// nothing, so near the end of the text the result is shorter. Example: in "le chat", from 5 with
// count 3 gives "hat", and from 2 gives "e c", blank included.
QString Anagramme::rowText(int slot, int from, int count) const
{
    QString s;
    const auto& lettres = m_session.LettresTexte[std::size_t(slot)];
    for (int i = from; i < from + count && i <= 50; ++i)
        s += lettres[std::size_t(i)];
    return s;
}

void Anagramme::MelangeAnagramme()
{
    for (int l = 1; l <= 3; ++l) {
        const auto sl = std::size_t(l);
        const auto& texte = m_session.LettresTexte[sl];
        auto& melangees = m_melangees[sl];
        melangees.fill(QString());
        // Letters not placed yet; a letter is drawn among these only, so each draw places one.
        std::array<bool, 51> libre {};
        for (int i = 1; i <= 50; ++i)
            libre[std::size_t(i)] = !m_session.LettresCle[sl][std::size_t(i)].isEmpty();

        int start = 1;
        while (start <= 50) {
            // e stops on the first blank, apostrophe or empty cell, so the word covers positions
            // start to e − 1.
            int e = start;
            while (e <= 50 && !endsWord(texte[std::size_t(e)]))
                ++e;
            // An apostrophe stays in place and sets NombreMotsCle to 2, which makes
            // AnagrammeAffiche show the first word uncovered.
            if (e <= 50 && texte[std::size_t(e)] == u"'"_s) {
                melangees[std::size_t(e)] = u"'"_s;
                m_session.NombreMotsCle[sl] = 2;
            }
            // A word of length zero (the end of the text, or a separator at start) stops this
            // slot; any later positions stay empty.
            if (e == start)
                break;
            const int n = e - start;
            if (n == 1) {
                melangees[std::size_t(start)] = texte[std::size_t(start)];
                libre[std::size_t(start)] = false;
            } else {
                // Each position of the word gets one letter, drawn from the word's positions still
                // free; the free list is rebuilt for every draw.
                for (int p = start; p < e; ++p) {
                    QVarLengthArray<int, 32> restantes;
                    for (int c = start; c < e; ++c) {
                        if (libre[std::size_t(c)])
                            restantes.append(c);
                    }
                    if (restantes.isEmpty())
                        break;
                    // qBound keeps the index in range even if Rnd returns 1.0. Example: with 3
                    // free positions and Rnd at 0.5, k is 1, the second free position.
                    const int k = qBound(0, int(m_services.random.Rnd() * restantes.size()), int(restantes.size()) - 1);
                    const int c = restantes[k];
                    // The capital that starts the row would give its letter away.
                    melangees[std::size_t(p)] = c == 1 ? texte[1].toLower() : texte[std::size_t(c)];
                    libre[std::size_t(c)] = false;
                }
            }
            start = e + 1;
        }
    }
}

void Anagramme::AnagrammeAffiche()
{
    clearCells();
    for (int l = 1; l <= 3; ++l) {
        // Every row starts waiting (3) with nothing expected; a row found below to have nothing
        // covered is set back to 0.
        m_session.EtatLangue[std::size_t(l)] = 3;
        m_position[std::size_t(l)] = 0;
        m_attendu[std::size_t(l)].clear();
    }

    for (int l = 1; l <= 3; ++l) {
        const auto sl = std::size_t(l);
        // The length is bounded to the 30 cells of a row, so a longer text shows only its first 30
        // characters.
        const int longueur = qBound(0, int(m_session.LongueurMots[sl]), kMaxLetters);
        const bool firstWordGiven = m_session.NombreMotsCle[sl] >= 2;
        bool pastFirstWord = false;
        bool marked = false;
        int h = 0;
        for (int i = 1; i <= longueur; ++i) {
            const QString& lettre = m_session.LettresTexte[sl][std::size_t(i)];
            const bool blank = lettre == u" "_s;
            const bool apostrophe = lettre == u"'"_s;
            // The first blank or apostrophe ends the first word; from there on every letter is
            // covered, even when the first word is given.
            if (blank || apostrophe)
                pastFirstWord = true;
            LetterCell& mot = cellPendu(i + offsetOf(l));
            if (firstWordGiven && !pastFirstWord) {
                mot.caption = lettre;
            } else {
                mot.caption = blank ? u" "_s : (apostrophe ? u"'"_s : u"_"_s);
                // Only the first covered letter gets the red "?". m_attendu takes up to three
                // characters from that point, blanks included.
                if (!blank && !apostrophe && !marked) {
                    marked = true;
                    mot.caption = u"?"_s;
                    mot.color = m_session.CouleurRouge;
                    m_position[sl] = qint16(i);
                    m_attendu[sl] = rowText(l, i, 3);
                }
                // h counts the covered cells, blanks and apostrophes included, for the level
                // bonuses below.
                ++h;
            }
            mot.visible = true;
            mot.top = rowTop(l);
            mot.column = i;

            LetterCell& melange = cellAna(i + offsetOf(l));
            melange.caption = m_melangees[sl][std::size_t(i)];
            melange.visible = true;
            melange.top = shuffledRowTop(l);
            melange.column = i;
        }
        // A row with nothing left to rebuild (all given, blanks or apostrophes) is complete at once;
        // waiting for an answer there would never end the text.
        if (!marked)
            m_session.EtatLangue[sl] = 0;

        // Rows 2 and 3 get their last one or two letters shown by level. Level 2 with more than 6
        // covered cells gets the last letter. Level 1 gets the last after 5, and also the one
        // before it after 8. Example: level 1 with h = 9 shows both.
        if (l >= 2) {
            const qint16 niveau = l == 2 ? m_session.Langue2Niveau : m_session.Langue3Niveau;
            const int m = longueur;
            auto give = [&](int i) {
                // For a one-letter row, m − 1 is 0 and no cell is touched.
                if (i < 1)
                    return;
                LetterCell& cell = cellPendu(i + offsetOf(l));
                cell.caption = m_session.LettresTexte[sl][std::size_t(i)];
                cell.color = m_session.CouleurNoir;
            };
            if ((niveau == 2 && h > 6) || (niveau == 1 && h > 5))
                give(m);
            if (niveau == 1 && h > 8)
                give(m - 1);
        }
    }

    placeToneBand(70);
    Q_EMIT changed();
}

// Shows every letter of the slot in black and empties its shuffled cells, stopping at the first
// empty letter or at cell 30.
void Anagramme::completeRow(int slot)
{
    const auto sl = std::size_t(slot);
    m_session.EtatLangue[sl] = 0;
    m_attendu[sl].clear();
    for (int i = 1; i <= kMaxLetters && !m_session.LettresTexte[sl][std::size_t(i)].isEmpty(); ++i) {
        cellAna(i + offsetOf(slot)).caption.clear();
        LetterCell& cell = cellPendu(i + offsetOf(slot));
        cell.caption = m_session.LettresTexte[sl][std::size_t(i)];
        cell.color = m_session.CouleurNoir;
        markTone(slot, i, cell);
    }
}

void Anagramme::ControleLettreAnagramme(const QString& letter)
{
    // A row whose next expected character is a blank has its covered word done: it completes with
    // whatever answer comes next. That answer is not held against the player, who has no way to give
    // a blank.
    bool found = false;
    QList<int> given;
    for (int l = 1; l <= 3; ++l) {
        const auto sl = std::size_t(l);
        if (m_session.EtatLangue[sl] > 0 && m_attendu[sl].startsWith(u' ')) {
            completeRow(l);
            found = true;
        }
    }

    for (int l = 1; l <= 3; ++l) {
        const auto sl = std::size_t(l);
        const QString attendu = m_attendu[sl];
        // The expected letter's accent is folded and it is upper-cased before comparing, so an
        // expected "é" matches a given "E".
        if (attendu.isEmpty() || letter.isEmpty() || LettreSansAccent(attendu.at(0)).toUpper() != letter)
            continue;
        const int pos = m_position[sl];
        // given collects the word cell lit in each row that took this letter, for the answer
        // feedback.
        given << pos + offsetOf(l);
        LetterCell& cell = cellPendu(pos + offsetOf(l));
        cell.caption = m_session.LettresTexte[sl][std::size_t(pos)];
        cell.color = m_session.CouleurNoir;
        markTone(l, pos, cell);

        m_position[sl] = qint16(pos + 1);
        LetterCell* next = pos + 1 <= kMaxLetters ? &cellPendu(pos + 1 + offsetOf(l)) : nullptr;
        if (next) {
            next->caption = u"?"_s;
            next->color = m_session.CouleurRouge;
        }
        // Example: with m_attendu at "hat", H leaves "at", A leaves "t", and T completes the row,
        // turning the "?" just placed back to black.
        if (attendu.size() < 2) {
            if (next)
                next->color = m_session.CouleurNoir;
            completeRow(l);
        } else {
            m_attendu[sl] = attendu.mid(1);
        }
        found = true;
    }
    Q_EMIT changed();
    // A good answer lights the word cells. A wrong one shakes the clicked shuffled cell if the
    // letter came from a click, and the key otherwise.
    if (found)
        showAnswer(AnswerFeedback::Place::WordCell, true, given);
    else if (m_cellGiving > 0)
        showAnswer(AnswerFeedback::Place::BandCell, false, {m_cellGiving});
    else
        showAnswer(AnswerFeedback::Place::Key, false, {}, letter);
    // The result is 1 when any row took the letter or a row waiting on a blank was completed, and
    // 0 otherwise.
    m_sink.AffResultat(found ? 1 : 0);
}

void Anagramme::AnaL1_Click(int i)
{
    if (!acceptsInput())
        return;
    const QString caption = AnaL1(i).caption;
    if (caption.isEmpty() || caption == u" "_s)
        return;
    // m_cellGiving is set only during the check, so feedback can point at the clicked cell; it is
    // back at 0 before GestionDuResultat runs.
    m_cellGiving = i;
    ControleLettreAnagramme(LettreSansAccent(caption).toUpper());
    m_cellGiving = 0;
    m_sink.GestionDuResultat();
}

void Anagramme::AnaL1_MouseMove(int i)
{
    // Cells that are already red are skipped, so changed is emitted only on a real change; nothing
    // here sets the colour back.
    if (i < 0 || i >= kCells || m_anaL1[std::size_t(i)].color == m_session.CouleurRouge)
        return;
    m_anaL1[std::size_t(i)].color = m_session.CouleurRouge;
    Q_EMIT changed();
}

// Every valid slot plays its sound, with SonForce set to force it. Only slot 3 is then shown
// solved, with EtatLangue at 100 and LangueFinie set.
void Anagramme::DecouvreAnagramme(int slot)
{
    if (!validSlot(slot))
        return;
    m_session.SonForce = kTrue;
    EcouteSlot(m_session, m_services.sound, slot);
    if (slot != 3)
        return;
    m_session.EtatLangue[3] = 100;
    m_session.LangueFinie[3] = kTrue;
    m_attendu[3].clear();
    for (int i = 1; i <= kMaxLetters && !m_session.LettresTexte[3][std::size_t(i)].isEmpty(); ++i) {
        LetterCell& cell = cellPendu(i + offsetOf(3));
        markTone(3, i, cell);
        cellAna(i + offsetOf(3)).caption.clear();
        cell.caption = m_session.LettresTexte[3][std::size_t(i)];
        cell.color = m_session.CouleurNoir;
    }
    Q_EMIT changed();
}
