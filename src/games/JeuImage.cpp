/*
 * Lays out the picture game on the jumble's key-word and sentence loading, then judges clicks and
 * flag reveals by one rule: a word is right when its label tag equals the number of the pictured
 * key word. Affiche loads the text before ImageAffiche resets the row states, tags the labels,
 * counts each row's matching words and decides whether the text can be played. MotAff_Click and
 * DecouvreImage colour the same labels blue. Only the click reports an answer to the sink, and
 * both end with GestionDuResultat.
 */
#include "games/JeuImage.h"

#include "games/AnswerSink.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString JeuImage::FichierImage(const Session& session, int num)
{
    // Example: num 7 gives "Img007.BMP" under RepImages; the width of 3 is a minimum, so 1234
    // keeps all four digits.
    return JoinPath(session.RepImages, u"Img%1.BMP"_s.arg(num, 3, 10, QChar(u'0')));
}

void JeuImage::Affiche()
{
    // The text must be loaded first, because ImageAffiche tags and counts the labels that these
    // two calls fill.
    FouillisChargeMot();
    FouillisChargePhrase();
    ImageAffiche();
}

void JeuImage::ImageAffiche()
{
    Session& s = m_session;
    m_motSouligne.clear();
    m_resteMot = {};
    // Row 1 holds the picture, so it starts finished with a nonzero count; rows 2 and 3 start at
    // zero and are counted below.
    s.EtatLangue[1] = 100;
    s.LangueFinie[1] = kTrue;
    for (int l = 2; l <= 3; ++l) {
        s.EtatLangue[std::size_t(l)] = 0;
        s.LangueFinie[std::size_t(l)] = kFalse;
    }
    for (int i = 1; i <= 15; ++i)
        label(i).visible = false;
    m_motSouligne = tagKeyWords(false, true);
    m_motImage = m_fields ? m_fields(u"Image"_s).toInt() : 0;
    // Each row in play must hold a word of the pictured key word, or no click could solve it.
    m_jouable = m_motImage >= 1 && m_motImage <= 3;
    const QString cle = QString::number(m_motImage);
    for (int l = 2; l <= 3; ++l) {
        int mots = 0;
        // Row l owns labels 15(l−1)+1 … 15l, so row 3 is labels 31 … 45; the count of labels
        // tagged with the picture's number becomes that row's EtatLangue.
        for (int i = 15 * (l - 1) + 1; i <= 15 * l; ++i)
            mots += label(i).tag == cle ? 1 : 0;
        s.EtatLangue[std::size_t(l)] = qint16(mots);
        // A row with no matching word makes the text unplayable only when its slot is active; an
        // inactive row just keeps 0.
        if (mots == 0 && slotActive(l))
            m_jouable = false;
    }

    const qint32 h = s.HauteurJeu;
    m_tableauFra = BoardPanel {true, fraction(0.33, h), fraction(0.04, s.LargeurJeu), fraction(0.93, s.LargeurJeu),
                               fraction(0.67, h)};
    // The width follows a 4:3 ratio from the height: with h = 6000 the picture is 3780 high and
    // lround(5040.0) = 5040 wide.
    m_imageImage = BoardPanel {true, fraction(0.02, h), 0, qint32(std::lround(0.63 * h * 4 / 3)), fraction(0.63, h)};
    const QString fichier = FichierImage(s, s.NumTexte);
    // A missing picture shows nothing rather than the picture of another text.
    m_image = m_files.find(fichier);
    if (m_image.isEmpty())
        Q_EMIT statusMessage(u"Fichier: "_s + fichier + u" introuvable"_s);
    placeRows(0.29, 0.04);
    souligne();
    Q_EMIT changed();
}

bool JeuImage::rowSolved(int row) const
{
    // A right click sets the row's count to 0, so any later click on that row is turned away here.
    return isTrue(m_session.LangueFinie[std::size_t(row)]) || m_session.EtatLangue[std::size_t(row)] == 0;
}

void JeuImage::MotAff_Click(int t)
{
    // Labels 1 … 15 belong to row 1, which the picture replaces, so only labels 16 … kLabels take
    // clicks.
    if (!acceptsInput() || t <= 15 || t > kLabels)
        return;
    const int row = rowOf(t);
    // A row already solved counts nothing more.
    if (rowSolved(row))
        return;
    const QString cle = QString::number(m_motImage);
    // A right click colours every matching label of the row, not just the clicked one, and the
    // feedback lists them all.
    if (label(t).tag.trimmed() == cle) {
        QList<int> found;
        for (int i = 15 * (row - 1) + 1; i <= 15 * row; ++i) {
            if (label(i).tag.trimmed() == cle) {
                label(i).color = m_session.CouleurBleu;
                found << i;
            }
        }
        m_session.EtatLangue[std::size_t(row)] = 0;
        Q_EMIT changed();
        showAnswer(AnswerFeedback::Place::Label, true, found);
        m_sink.AffResultat(1);
    } else {
        showAnswer(AnswerFeedback::Place::Label, false, {t});
        m_sink.AffResultat(0);
    }
    // AffResultat gets 1 for a right answer and 0 for a wrong one, and GestionDuResultat follows
    // in both cases.
    m_sink.GestionDuResultat();
}

void JeuImage::DecouvreImage(int slot)
{
    if (!validSlot(slot))
        return;
    startReveal(slot);
    const QString cle = QString::number(m_motImage);
    // This colours the same labels as a right click, but no AffResultat is called, so the reveal
    // counts neither a right answer nor a mistake.
    for (int i = 15 * (slot - 1) + 1; i <= 15 * slot; ++i) {
        if (label(i).tag.trimmed() == cle)
            label(i).color = m_session.CouleurBleu;
    }
    Q_EMIT changed();
    if (isChinese(slot))
        Q_EMIT chineseCharactersRequested();
    m_sink.GestionDuResultat();
}
