/*
 * Converts the learner's text selection between its stored string and a Choix, and supplies the
 * captions and text counts the selection form shows. A stored string is a three-letter mode prefix
 * followed by one '0' or '1' flag per family or per band of numbers. The family counts in
 * kTextesFamille and the band sizes from textesDeGroupe both add up to kTous, 510, so either mode
 * can show a total out of the same whole.
 */
#include "config/ConfigTextes.h"

using namespace Qt::StringLiterals;

namespace {
// Ten captions: the nine families, then the 'all' entry, which only nomFamille(10) reaches.
const std::array<QString, 10> kNomsFamilles {u"Animaux et Sport(42)"_s,
                                             u"Couleurs et Métaux (25)"_s,
                                             u"Date et Heure(50)"_s,
                                             u"Alimentaire(50)"_s,
                                             u"Direction et Danger(44)"_s,
                                             u"Chiffre et Argent(49)"_s,
                                             u"Famille, Politesse et Affectif(41)"_s,
                                             u"Tourisme et Commerce(47)"_s,
                                             u"Usuel et général(162)"_s,
                                             u"Tous (510)"_s};
// Only the nine families, which sum to 42+25+50+50+44+49+41+47+162 = 510.
constexpr std::array<int, 9> kTextesFamille {42, 25, 50, 50, 44, 49, 41, 47, 162};
} // namespace

ConfigTextes::Choix ConfigTextes::lit(const QString& s)
{
    Choix c;
    // Position is 1-based; past the string's end mid gives an empty string, so a missing place
    // reads as false.
    const auto flag = [&s](int position) {
        return s.mid(position - 1, 1) == u"1"_s;
    };
    // Any prefix other than "Fam", including an empty string, reads as the number mode.
    c.parGenre = s.left(3) == u"Fam"_s;
    if (c.parGenre) {
        // Family i reads the (i-1)th character after the prefix, so "Fam101000000" selects
        // families 1 and 3; only the mode's own array is filled and the other stays all false.
        for (int i = 1; i <= kFamilles; ++i)
            c.familles[std::size_t(i)] = flag(3 + i);
    } else {
        for (int g = 0; g < kGroupes; ++g)
            c.groupes[std::size_t(g)] = flag(4 + g);
    }
    return c;
}

QString ConfigTextes::chaine(const Choix& c)
{
    QString s;
    bool any = false;
    if (c.parGenre) {
        s = u"Fam"_s;
        for (int i = 1; i <= kFamilles; ++i) {
            s += c.familles[std::size_t(i)] ? u'1' : u'0';
            any = any || c.familles[std::size_t(i)];
        }
    } else {
        s = u"Num"_s;
        for (int g = 0; g < kGroupes; ++g) {
            s += c.groupes[std::size_t(g)] ? u'1' : u'0';
            any = any || c.groupes[std::size_t(g)];
        }
    }
    // A choice with nothing ticked loses its mode as well, so a family choice with no family comes
    // back from lit in number mode with every band.
    return any ? s : u"Num1111111111"_s;
}

QString ConfigTextes::nomFamille(int i)
{
    return i >= 1 && i <= 10 ? kNomsFamilles[std::size_t(i - 1)] : QString();
}

QString ConfigTextes::nomGroupe(int g)
{
    if (g == kGroupes)
        return u"Tous de 1 à 510"_s;
    if (g == kGroupes - 1)
        return u"Texte de 450 à 510"_s;
    if (g == 0)
        return u"Texte de 1 à 50"_s;
    // Band g covers 50g to 50g+50, e.g. g = 3 gives "Texte de 150 à 200"; band 0 and the
    // sixty-text last band have their own captions, and numbers outside 0 … 10 give an empty
    // string.
    return g > 0 && g < kGroupes ? u"Texte de %1 à %2"_s.arg(50 * g).arg(50 * g + 50) : QString();
}

int ConfigTextes::textesDeFamille(int i)
{
    return i >= 1 && i <= kFamilles ? kTextesFamille[std::size_t(i - 1)] : 0;
}

int ConfigTextes::textesDeGroupe(int g)
{
    // Band 9 holds sixty texts and the others fifty: 9 × 50 + 60 = 510.
    return g >= 0 && g < kGroupes ? (g == kGroupes - 1 ? 60 : 50) : 0;
}

int ConfigTextes::compteFamilles(const std::array<bool, kFamilles + 1>& familles)
{
    int n = 0;
    // Index 0 of the array is never read.
    for (int i = 1; i <= kFamilles; ++i)
        n += familles[std::size_t(i)] ? textesDeFamille(i) : 0;
    return n;
}

int ConfigTextes::compteGroupes(const std::array<bool, kGroupes>& groupes)
{
    int n = 0;
    for (int g = 0; g < kGroupes; ++g)
        n += groupes[std::size_t(g)] ? textesDeGroupe(g) : 0;
    return n;
}

QString ConfigTextes::reviewFirstCaption()
{
    return u"Révision : les textes à revoir d'abord"_s;
}

QString ConfigTextes::reviewFirstHelp()
{
    return u"Les textes de votre sélection que vous risquez d'oublier reviennent d'abord : un texte manqué le "
           "lendemain, un texte réussi après 1, 2, 4, 8 puis 16 jours ; puis les textes jamais vus, puis les "
           "autres au hasard."_s;
}
