#include "audio/Programme.h"

#include "core/Random.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Programme {

QList<QString> ordres()
{
    return {u"Descendant"_s, u"Ascendant"_s, u"Aléatoire"_s};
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

int texteDuRang(const ChoixProgramme& choix, int rang, RandomSource& random)
{
    const int premier = std::max(1, choix.premier);
    const int dernier = choix.dernier;
    if (rang < 0 || dernier < premier || (choix.nombre > 0 && rang >= choix.nombre))
        return 0;
    const int etendue = dernier - premier + 1;
    switch (choix.ordre) {
    case OrdreProgramme::Descendant:
        return rang < etendue ? dernier - rang : 0;
    case OrdreProgramme::Ascendant:
        return rang < etendue ? premier + rang : 0;
    case OrdreProgramme::Aleatoire:
        break;
    }
    return premier - 1 + random.draw(etendue);
}

QList<int> textes(ChoixProgramme choix, RandomSource& random)
{
    if (choix.nombre <= 0)
        choix.nombre = std::max(0, choix.dernier - std::max(1, choix.premier) + 1);
    QList<int> liste;
    for (int rang = 0;; ++rang) {
        const int n = texteDuRang(choix, rang, random);
        if (n == 0)
            break;
        liste << n;
    }
    return liste;
}

} // namespace Programme
