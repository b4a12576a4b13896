/*
 * Turns a ChoixProgramme into text numbers. The caption helpers map list items to a tempo and an
 * order, and ProgrammeSequence deals one number per suivant() call until it returns 0. textes()
 * drains a sequence into a list, first giving a choice without a count one equal to its range, so
 * that a random order ends after a single round.
 */
#include "audio/Programme.h"

#include "core/Random.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Programme {

QList<QString> ordres()
{
    return {u"Descendant"_s, u"Ascendant"_s, u"Aléatoire"_s, u"Révision"_s};
}

QList<QString> tempos()
{
    return {u"3 Secondes"_s, u"4 Secondes"_s, u"5 Secondes"_s};
}

int tempoDuTexte(const QString& texte)
{
    // "3 Secondes" and "4 Secondes" are the first two captions; anything else plays at 5.
    const qsizetype i = tempos().indexOf(texte);
    return i == 0 || i == 1 ? 3 + int(i) : 5;
}

OrdreProgramme ordreDuTexte(const QString& texte)
{
    // The captions are in the order of the enumeration.
    const qsizetype i = ordres().indexOf(texte);
    return i >= 0 ? OrdreProgramme(i) : OrdreProgramme::Aleatoire;
}

QList<int> textes(ChoixProgramme choix, RandomSource& random)
{
    // The range starts at 1 at least, as in the sequence: premier 0 and dernier 510 give a count
    // of 510.
    if (choix.nombre <= 0)
        choix.nombre = std::max(0, choix.dernier - std::max(1, choix.premier) + 1);
    ProgrammeSequence suite(choix, random);
    QList<int> liste;
    for (int n = suite.suivant(); n != 0; n = suite.suivant())
        liste << n;
    return liste;
}

} // namespace Programme

ProgrammeSequence::ProgrammeSequence(const ChoixProgramme& choix, RandomSource& random)
    : m_choix(choix)
    , m_random(random)
    , m_premier(std::max(1, choix.premier))
{
}

int ProgrammeSequence::suivant()
{
    const int dernier = m_choix.dernier;
    // An inverted range ends the programme at once; m_rang counts only the texts actually given.
    if (dernier < m_premier || (m_choix.nombre > 0 && m_rang >= m_choix.nombre))
        return 0;
    const int etendue = dernier - m_premier + 1;
    int n = 0;
    switch (m_choix.ordre) {
    case OrdreProgramme::Revision:
        while (n == 0 && m_revision < m_choix.revision.size()) {
            const int t = m_choix.revision.at(m_revision++);
            if (t >= m_premier && t <= dernier)
                n = t;
        }
        break;
    case OrdreProgramme::Descendant:
        n = m_rang < etendue ? dernier - m_rang : 0;
        break;
    case OrdreProgramme::Ascendant:
        n = m_rang < etendue ? m_premier + m_rang : 0;
        break;
    case OrdreProgramme::Aleatoire: {
        if (m_restants.isEmpty()) {
            m_restants.reserve(etendue);
            for (int t = m_premier; t <= dernier; ++t) {
                // A new round does not open on the text just heard.
                if (t != m_dernierTire || etendue == 1)
                    m_restants << t;
            }
            const int i = m_random.draw(int(m_restants.size())) - 1;
            n = m_restants.takeAt(i);
            // Example: range 1 … 3, last round ended on 2. The new round is dealt from 1 and 3,
            // and only then does 2 rejoin the rest, so it can come second or third but never
            // first.
            if (m_dernierTire != 0 && etendue > 1)
                m_restants << m_dernierTire;
        } else {
            n = m_restants.takeAt(m_random.draw(int(m_restants.size())) - 1);
        }
        m_dernierTire = n;
        break;
    }
    }
    // A zero ends the programme, so it does not count towards nombre.
    if (n != 0)
        ++m_rang;
    return n;
}
