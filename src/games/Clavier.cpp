/*
 * Holds the 26 key captions and states, computes key and panel geometry in twips, and forwards key
 * clicks and typed letters to the current board through giveLetter. giveLetter disables a key when
 * the board reports it Spent, then runs GestionDuResultat. The board is held by a QPointer, and
 * its inputOpenChanged signal is relayed as changed so the window redraws key availability. The
 * constructor loads the captions at once.
 */
#include "games/Clavier.h"

#include "core/Session.h"
#include "games/AnswerSink.h"

#include <cmath>

using namespace Qt::StringLiterals;

Clavier::Clavier(Session& session, AnswerSink& sink, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_sink(sink)
{
    ChargeClavier();
}

void Clavier::setBoard(GameBoard* board)
{
    // The old board is disconnected first, so only the current board's input state is relayed.
    if (m_board)
        disconnect(m_board, &GameBoard::inputOpenChanged, this, &Clavier::changed);
    m_board = board;
    if (m_board)
        connect(m_board, &GameBoard::inputOpenChanged, this, &Clavier::changed);
    Q_EMIT changed();
}

bool Clavier::takesInput() const
{
    return m_board && m_board->acceptsInput();
}

QString Clavier::disposition(int typeClavier)
{
    switch (typeClavier) {
    case 1:
        // Key i shows character i − 1 of the layout string.
        return u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    case 2:
        return u"AZERTYUIOPQSDFGHJKLMWXCVBN"_s;
    default:
        return u"QWERTYUIOPASDFGHJKLMZXCVBN"_s;
    }
}

QRect Clavier::keyRect(int i, int largeurJeu, int hauteurJeu)
{
    if (i < 1 || i > 26)
        return {};
    constexpr int kEcartRangs = 50;
    // The panel is 40% of the play height. The key size k is the smaller of width/13 and (panel
    // height − 150)/3.5, and at least 1. For 12000 × 9000: 923 and 985, so k = 923. For 16000 ×
    // 9000: 1231 and 985, so k = 985, centred with (16000 − 12805)/2 = 1597.5 twips on each side.
    const int hauteurPanneau = int(std::lround(hauteurJeu * 0.4));
    // The third row ends at 3 gaps and 3.5 keys from the panel's top.
    const int k = std::max(
        1, std::min(int(std::lround(largeurJeu / 13.0)), int(std::floor((hauteurPanneau - 3 * kEcartRangs) / 3.5))));
    const double decalage = std::max(0.0, (largeurJeu - 13.0 * k) / 2.0);
    // Keys 1–10, 11–20 and 21–26 fill rows 1–3, and each row is shifted half a key further right.
    // For example, key 12 is row 2, column 2: top = 100 + 1.5k and left = 2.5k + decalage.
    const int r = i <= 10 ? 1 : (i <= 20 ? 2 : 3);
    const double offset = (r - 1) * 0.5;
    const int c = i - (r - 1) * 10;
    const double top = r * kEcartRangs + (r - 0.5) * k;
    const double left = c * k + offset * k + decalage;
    return QRect(int(std::lround(left)), int(std::lround(top)), k, k);
}

QRect Clavier::panelRect(int largeurJeu, int hauteurJeu, int margeGauche, int margeHaut)
{
    // The panel fills the bottom 40% of the play height, below the top margin.
    return QRect(margeGauche, int(std::lround(hauteurJeu * 0.6 + margeHaut)), largeurJeu,
                 int(std::lround(hauteurJeu * 0.4)));
}

void Clavier::DisposeClavier()
{
    ChargeClavier();
    m_visible = false;
    Q_EMIT changed();
}

void Clavier::ChargeClavier()
{
    const QString captions = disposition(m_session.TypeClavier);
    const bool marque = isTrue(m_session.ClavierMarque);
    static const QString kVoyelles = u"AEIOU"_s;
    for (int i = 1; i <= 26; ++i) {
        Touche& t = m_touches[std::size_t(i)];
        t.caption = captions.at(i - 1);
        t.enabled = true;
        // A key is underlined only when ClavierMarque is on and its caption is one of A, E, I, O,
        // U.
        t.underlined = marque && kVoyelles.contains(t.caption);
    }
    Q_EMIT changed();
}

void Clavier::AfficheClavier(bool visible)
{
    m_visible = visible;
    if (visible) {
        // Showing the keyboard re-enables every key, including keys a board had spent.
        for (int i = 1; i <= 26; ++i)
            m_touches[std::size_t(i)].enabled = true;
    }
    Q_EMIT changed();
}

const Clavier::Touche& Clavier::Cla(int i) const
{
    // Any other index gives m_none, an empty disabled key.
    return i >= 1 && i <= 26 ? m_touches[std::size_t(i)] : m_none;
}

int Clavier::keyOf(const QString& letter) const
{
    if (letter.isEmpty())
        return 0;
    for (int i = 1; i <= 26; ++i) {
        if (m_touches[std::size_t(i)].caption == letter)
            return i;
    }
    return 0;
}

void Clavier::giveLetter(int i)
{
    Touche& key = m_touches[std::size_t(i)];
    // Both callers check takesInput() first, so m_board is set here.
    if (m_board->takeLetter(key.caption) == GameBoard::LetterUse::Spent) {
        key.enabled = false;
        Q_EMIT changed();
    }
    // GestionDuResultat runs whether or not the letter was spent.
    m_sink.GestionDuResultat();
}

void Clavier::Cla_MouseDown(int i, Qt::MouseButton button)
{
    // A disabled key takes no press, as a disabled button would not.
    if (i < 1 || i > 26 || !m_touches[std::size_t(i)].enabled)
        return;
    // The menu opens on any enabled key, even while no board takes input.
    if (button == Qt::RightButton) {
        Q_EMIT menuRequested();
        return;
    }
    if (takesInput())
        giveLetter(i);
}

void Clavier::Form_KeyPress(const QString& text)
{
    // For example, "e" becomes "E" and finds its key, while "é" becomes "É", matches no key, and
    // gives nothing.
    const QString letter = text.trimmed().toUpper();
    const int i = letter.size() == 1 ? keyOf(letter) : 0;
    if (i > 0 && m_touches[std::size_t(i)].enabled && takesInput())
        giveLetter(i);
}
