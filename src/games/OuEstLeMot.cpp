/*
 * Runs Où est le mot. Row 1 holds the key words and counts as found from the start, while words in
 * rows 2 and 3 are tagged with the number of the key word they match. The underlined key word sets
 * what the learner looks for. Hovering turns a black word magenta, and clicking a magenta word
 * either colours every word of its row that shares the key's tag or scores a miss. m_resteMot
 * counts the words left per key word and steers which key word is underlined next, while
 * EtatLangue counts the words left per row.
 */
#include "games/OuEstLeMot.h"

#include "games/AnswerSink.h"

using namespace Qt::StringLiterals;

quint32 OuEstLeMot::couleurDuMot(int k)
{
    // Key word 1 is blue, 2 is green and 3 is red; any other number gives black.
    switch (k) {
    case 1:
        return Couleurs::CouleurBleu;
    case 2:
        return Couleurs::CouleurVert;
    case 3:
        return Couleurs::CouleurRouge;
    default:
        return Couleurs::CouleurNoir;
    }
}

void OuEstLeMot::Affiche()
{
    FouillisChargeMot();
    FouillisChargePhrase();
    OuEstLeMotAffiche();
}

void OuEstLeMot::OuEstLeMotAffiche()
{
    Session& s = m_session;
    m_resteMot = {};
    s.EtatLangue[1] = 100;
    s.LangueFinie[1] = kTrue;
    for (int l = 2; l <= 3; ++l) {
        s.EtatLangue[std::size_t(l)] = 0;
        s.LangueFinie[std::size_t(l)] = kFalse;
    }
    m_tableauFra.visible = false;
    m_motSouligne = tagKeyWords(true, s.Langue3Utilise != 0);
    // Counted from the tags as they stand: a word named by two key words belongs to the last one, and a
    // count of the codes would wait for a word that no click can find.
    for (int t = 16; t <= kLabels; ++t) {
        // A tag that is not a number gives 0 from toInt and is not counted, like any number
        // outside 1 … 3.
        const int k = label(t).tag.toInt();
        if (k >= 1 && k <= 3) {
            ++m_resteMot[std::size_t(k)];
            ++s.EtatLangue[std::size_t(rowOf(t))];
        }
    }
    // The search starts on a key word that is left to find.
    if (!m_motSouligne.isEmpty() && m_resteMot[std::size_t(m_motSouligne.toInt())] == 0) {
        // The first key number with words left replaces it; if none has any, the underline stays
        // as it is.
        for (int k = 1; k <= 3; ++k) {
            if (m_resteMot[std::size_t(k)] > 0) {
                m_motSouligne = QString::number(k);
                break;
            }
        }
    }
    placeRows(0.29, 0.04);
    souligne();
    Q_EMIT changed();
}

void OuEstLeMot::souligne()
{
    for (int i = 1; i <= 15; ++i) {
        WordLabel& lb = label(i);
        // Only row 1, labels 1 … 15, is ever underlined.
        lb.underline = !m_motSouligne.isEmpty() && lb.tag == m_motSouligne;
    }
}

void OuEstLeMot::MotAff_MouseMove(int t)
{
    WordLabel& lb = label(t);
    // Only black words turn magenta, so words already found keep their key colour.
    if (t >= 1 && t <= kLabels && lb.color == m_session.CouleurNoir) {
        lb.color = m_session.CouleurMagenta;
        Q_EMIT changed();
    }
}

void OuEstLeMot::MotFra_MouseMove()
{
    SentenceBoard::MotFra_MouseMove();
    bool any = false;
    for (int i = 1; i <= kLabels; ++i) {
        WordLabel& lb = label(i);
        if (lb.color == m_session.CouleurMagenta) {
            lb.color = m_session.CouleurNoir;
            any = true;
        }
    }
    if (any)
        Q_EMIT changed();
}

bool OuEstLeMot::colourFound(WordLabel& lb, int k)
{
    // Tells whether the word was still to find. A found word already has a key colour, neither
    // black nor magenta, so colouring it again is not counted twice.
    const bool restait = lb.color == m_session.CouleurNoir || lb.color == m_session.CouleurMagenta;
    lb.color = couleurDuMot(k);
    return restait;
}

void OuEstLeMot::MotAff_Click(int t)
{
    if (!acceptsInput() || t < 1 || t > kLabels)
        return;
    WordLabel& lb = label(t);
    if (t <= 15) {
        if (lb.tag.isEmpty())
            return;
        m_motSouligne = lb.tag;
        souligne();
        Q_EMIT changed();
        return;
    }
    // Only a word hovered to magenta counts; any other colour is ignored.
    if (lb.color != m_session.CouleurMagenta)
        return;
    const int row = rowOf(t);
    if (!m_motSouligne.isEmpty() && lb.tag == m_motSouligne) {
        const int k = m_motSouligne.toInt();
        QList<int> found;
        // Every word of the row with the same tag is taken at once. For example, two matching
        // words in row 2 take 2 off the count.
        for (int i = 15 * (row - 1) + 1; i <= 15 * row; ++i) {
            WordLabel& mot = label(i);
            if (mot.tag != m_motSouligne || !colourFound(mot, k))
                continue;
            found << i;
            --m_resteMot[std::size_t(k)];
            qint16& etat = m_session.EtatLangue[std::size_t(row)];
            // Counts down only within 1 … 99; 0, and the 100 set by a reveal, are left alone.
            if (etat > 0 && etat < 100)
                --etat;
        }
        // Once this key word has nothing left, the underline moves to the first key number that
        // still has words.
        if (m_resteMot[std::size_t(k)] <= 0) {
            for (int autre = 1; autre <= 3; ++autre) {
                if (m_resteMot[std::size_t(autre)] > 0) {
                    m_motSouligne = QString::number(autre);
                    break;
                }
            }
            souligne();
        }
        Q_EMIT changed();
        showAnswer(AnswerFeedback::Place::Label, true, found);
        m_sink.AffResultat(1);
    } else {
        showAnswer(AnswerFeedback::Place::Label, false, {t});
        m_sink.AffResultat(0);
    }
    m_sink.GestionDuResultat();
}

void OuEstLeMot::DecouvreOuEstLeMot(int slot)
{
    if (!validSlot(slot))
        return;
    // startReveal sets this row's EtatLangue to 100, so clicks on it later no longer change that
    // count.
    startReveal(slot);
    for (int i = 15 * (slot - 1) + 1; i <= 15 * slot; ++i) {
        WordLabel& lb = label(i);
        const int k = lb.tag.toInt();
        if (k < 1 || k > 3)
            continue;
        // Only a word still to find, and only in the rows that are played, is taken off the count.
        if (colourFound(lb, k) && slot >= 2)
            --m_resteMot[std::size_t(k)];
    }
    Q_EMIT changed();
    if (isChinese(slot))
        Q_EMIT chineseCharactersRequested();
    m_sink.GestionDuResultat();
}
