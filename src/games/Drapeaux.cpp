#include "games/Drapeaux.h"

#include "audio/Sons.h"
#include "core/Session.h"
#include "games/GameBoard.h"
#include "store/CorpusSource.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Drapeaux::Drapeaux(Session& session, SoundOutput& sound, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_sound(sound)
{
}

void Drapeaux::setBoard(GameBoard* board)
{
    m_board = board;
}

QString Drapeaux::imageDrapeau(const QString& code)
{
    if (!std::any_of(CorpusLangues::kCodes.begin(), CorpusLangues::kCodes.end(),
                     [&code](const char16_t* c) { return code == QString::fromUtf16(c); }))
        return {};
    return u"D"_s + code + u".BMP"_s;
}

void Drapeaux::DrapeauGestion()
{
    m_drapeaux[1].visible = !m_board || m_board->numero() != kImage;
    m_drapeaux[3].visible = m_session.Langue3Utilise == 1;
    for (int n = 1; n <= 3; ++n) {
        // A code outside the five leaves the picture as it was.
        const QString image = imageDrapeau(m_session.langueSlot(n));
        if (!image.isEmpty())
            m_drapeaux[std::size_t(n)].image = image;
    }
    Q_EMIT changed();
}

const Drapeaux::Drapeau& Drapeaux::flag(int n) const
{
    return n >= 1 && n <= 3 ? m_drapeaux[std::size_t(n)] : m_none;
}

void Drapeaux::Drapeau_MouseDown(int n, Qt::MouseButton button)
{
    if (n < 1 || n > 3)
        return;
    if (button == Qt::RightButton) {
        // Giving a row up is an answer of its kind: a finished text, or one being laid out, takes none.
        if (m_board && m_board->acceptsInput()) {
            // A row already found, given up again, only sounds again.
            if (!isTrue(m_session.LangueFinie[std::size_t(n)]))
                ++m_session.textRevealed;
            m_board->Revele(n);
        }
        return;
    }
    m_session.SonForce = kTrue;
    EcouteSlot(m_session, m_sound, n);
}
