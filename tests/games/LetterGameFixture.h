#pragma once

#include "Fixtures.h"
#include "core/Session.h"
#include "games/AnswerSink.h"
#include "games/LetterBoard.h"
#include "text/Lettres.h"

#include <QList>
#include <QStringList>

#include <functional>

using namespace Qt::StringLiterals;

// Answer sink of the letter-game tests: records every answer and every GestionDuResultat, and marks
// the slots whose EtatLangue reached 0 as found, as the scoring does; `fins` counts the calls that
// found every slot finished, where the scoring ends the text. `onGestion` runs inside
// GestionDuResultat, where the scoring would end the text and start the next one.
class RecordingSink final : public AnswerSink
{
public:
    explicit RecordingSink(Session& session)
        : m_session(session)
    {
    }
    void AffResultat(int reponse) override { answers << reponse; }
    void GestionDuResultat() override
    {
        ++gestions;
        for (int l = 1; l <= 3; ++l) {
            if (m_session.EtatLangue[std::size_t(l)] == 0) {
                m_session.EtatLangue[std::size_t(l)] = 100;
                m_session.LangueFinie[std::size_t(l)] = kTrue;
            }
        }
        if (isTrue(m_session.LangueFinie[1]) && isTrue(m_session.LangueFinie[2]) && isTrue(m_session.LangueFinie[3]))
            ++fins;
        if (onGestion)
            onGestion();
    }

    QList<int> answers;
    int gestions {0};
    int fins {0};
    std::function<void()> onGestion;

private:
    Session& m_session;
};

// A session ready for the letter games: FR, GB, DL in the three slots (third not in play unless a third
// row is given), sound directories set so that every slot's sound has a path, text 7.
inline void setUpSession(Session& s, const QString& jeu)
{
    s.JeuEnCours = jeu;
    s.Langue1 = u"FR"_s;
    s.Langue2 = u"GB"_s;
    s.Langue3 = u"DL"_s;
    s.Langue1Niveau = 3;
    s.Langue2Niveau = 3;
    s.Langue3Niveau = 3;
    s.RepSonsCH = u"/sons/ch"_s;
    s.RepSonsDL = u"/sons/dl"_s;
    s.RepSonsES = u"/sons/es"_s;
    s.RepSonsFR = u"/sons/fr"_s;
    s.RepSonsGB = u"/sons/gb"_s;
    s.NumTexte = 7;
    s.HauteurJeu = 6000;
    s.LargeurJeu = 9000;
}

// The key words of the three slots, cut into the letter arrays as the text preparation does; an
// empty third row leaves the third language out of play. `accents` are the tone codes of the Chinese
// row, one per letter.
inline void prepareRows(Session& s, const QString& r1, const QString& r2, const QString& r3 = {},
                        const QString& accents = {})
{
    EffaceLettres(s);
    const std::array<QString, 4> rows {QString(), r1, r2, r3};
    for (int l = 1; l <= 3; ++l) {
        const auto sl = std::size_t(l);
        s.MotsCle[sl] = rows[sl];
        s.LongueurMots[sl] = qint16(rows[sl].size());
        s.NombreMotsCle[sl] = rows[sl].isEmpty() ? 0 : qint16(rows[sl].count(u' ') + 1);
        DecoupeLettres(s, rows[sl], l);
        s.EtatLangue[sl] = 0;
        s.LangueFinie[sl] = kFalse;
    }
    DecoupeLettres(s, accents, 4);
    s.Langue3Utilise = r3.isEmpty() ? 0 : 1;
}

// What the controller does after laying out a board: a third language out of play counts as found.
inline void thirdOutOfPlayFound(Session& s)
{
    if (s.Langue3Utilise == 0) {
        s.EtatLangue[3] = 100;
        s.LangueFinie[3] = kTrue;
    }
}

// What the cells of a row show, one character per cell, from cell `first`: an empty cell as "·" and a
// hidden place "?" as "#" (runs of "?" would read as trigraphs in the tests' literals).
inline QString captions(const LetterBoard& board, bool pendu, int first, int count)
{
    QString r;
    for (int n = first; n < first + count; ++n) {
        const QString c = pendu ? board.PenduL1(n).caption : board.AnaL1(n).caption;
        r += c.isEmpty() ? u"·"_s : (c == u"?"_s ? u"#"_s : c);
    }
    return r;
}

// The path of the text's sound in a language of the session above.
inline QString sonDe(const QString& code)
{
    return u"/sons/"_s + code.toLower() + u"/"_s + code + u"007.Wav"_s;
}
