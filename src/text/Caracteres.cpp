/*
 * Computes, without drawing, the tone-mark strokes over the letters of a Chinese row and the
 * character picture with up to three key-word marks, all in twips. Stroke lines come from a pool
 * whose counter lives in the session (NumeroLigneAccent) and advances with each stroke. Key-word
 * marks are placed from two digit strings in the session: CodeChinois holds the length of each
 * word, PositionsChinois picks which words are key words. AfficheCaractereDebut chooses between
 * the text's picture and the neutral one from CaractereVoir.
 */
#include "text/Caracteres.h"

#include "core/FileLookup.h"
#include "core/Session.h"

using namespace Qt::StringLiterals;

namespace {
int chiffre(const QString& s, int index)
{
    // Numeric value of the character at 1-based `index`; a blank, a non-digit or a missing character
    // counts as 0.
    if (index < 1 || index > s.size())
        return 0;
    const QChar c = s.at(index - 1);
    return (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
}

// x of a shown mark, and of a hidden one (outside the 70-twip strip).
constexpr int kMarqueVisible = 10;
constexpr int kMarqueCachee = 100;
} // namespace

QList<TraitAccent> TraitsAccent(const QString& code, int x, int w, qint16& numeroLigne)
{
    QList<TraitAccent> traits;
    if (numeroLigne > 23)
        numeroLigne = 1;
    auto trait = [&](int x1, int y1, int x2, int y2) {
        traits << TraitAccent {numeroLigne, x1, y1, x2, y2};
        ++numeroLigne;
    };
    if (code == u"P"_s) {
        // y grows downward in the 110-twip band: level is a line at mid-height, rising goes from
        // the bottom left to the top right, falling the other way, and dipping goes down to the
        // middle bottom and back up.
        trait(x, 55, x + w, 55);
    } else if (code == u"D"_s) {
        trait(x, 110, x + w, 0);
    } else if (code == u"M"_s) {
        trait(x, 0, x + w, 110);
    } else if (code == u"F"_s) {
        trait(x, 0, x + w / 2, 110);
        trait(x + w / 2, 110, x + w, 0);
    }
    return traits;
}

QList<TraitAccent> AfficheAccentCaractere(Session& s, int position, int largeurCellule)
{
    if (position < 1 || position > 150)
        return {};
    // AccentCode is indexed by the 1-based position itself; letter 3 of 200-twip cells starts at x
    // 400.
    return TraitsAccent(s.AccentCode[std::size_t(position)], (position - 1) * largeurCellule, largeurCellule,
                        s.NumeroLigneAccent);
}

int DebutMotChinois(const Session& s, int k)
{
    // The k-th digit of PositionsChinois names a word in CodeChinois; the start is the sum of the
    // lengths before it. With CodeChinois "231" and a digit 3, the start is 2 + 3 = 5.
    const int p = chiffre(s.PositionsChinois, k);
    if (p <= 1)
        return 0;
    int somme = 0;
    for (int i = 1; i < p; ++i)
        somme += chiffre(s.CodeChinois, i);
    return somme;
}

int LongueurMotChinois(const Session& s, int k)
{
    const int p = chiffre(s.PositionsChinois, k);
    // A digit of 0 or a blank CodeChinois gives no length; otherwise the p-th digit is the length,
    // 1 in the example above.
    if (p == 0 || s.CodeChinois.trimmed().isEmpty())
        return 0;
    return chiffre(s.CodeChinois, p);
}

QString FichierCaractere(const Session& s, int num)
{
    // The number is padded to at least three digits: 7 gives "CH007.BMP", while 1234 stays
    // "CH1234.BMP".
    return JoinPath(s.RepCaracteres, u"CH%1.BMP"_s.arg(num, 3, 10, QChar(u'0')));
}

bool AfficheCaractereChinois(const Session& s, FileLookup& files, CaractereAffichage* a)
{
    if (s.CaractereVoir < 1)
        return false;
    const int n = int(s.PositionsChinois.trimmed().size());
    // A fixed offset added to the top of each mark only; with EchelleEcran 1 it is 650 × 11 / 12 /
    // 5 ≈ 119.17 twips.
    const double e = double(s.EchelleEcran) * 650.0 * 11.0 / 12.0 / 5.0;
    const double h = double(s.HauteurCaractere);
    // One or two key-word digits show that many marks; any other length, 0 included, shows all
    // three.
    const int marques = n == 1 ? 1 : (n == 2 ? 2 : 3);
    for (int i = 0; i < 3; ++i) {
        MarqueCaractere& m = a->marques[std::size_t(i)];
        m.x = kMarqueCachee;
        if (i < marques) {
            const int debut = DebutMotChinois(s, i + 1);
            const int longueur = LongueurMotChinois(s, i + 1);
            // With HauteurCaractere 300, a start of 5 and a length of 1, the mark runs from 1500 +
            // e to 1800.
            m.y1 = debut * h + e;
            m.y2 = (debut + longueur) * h;
            m.x = kMarqueVisible;
        }
    }
    a->fichier = files.find(FichierCaractere(s, s.NumTexte));
    return true;
}

bool AfficheCaractereVide(const Session& s, FileLookup& files, CaractereAffichage* a)
{
    if (s.CaractereVoir <= 0)
        return false;
    for (MarqueCaractere& m : a->marques)
        m.x = kMarqueCachee;
    a->fichier = files.find(FichierCaractere(s, 0));
    return true;
}

bool AfficheCaractereDebut(const Session& s, FileLookup& files, CaractereAffichage* a)
{
    // Only a value of 1 shows the text's picture; above 1 the neutral picture is shown, and at 0
    // or below AfficheCaractereVide changes nothing and returns false.
    if (s.CaractereVoir == 1)
        return AfficheCaractereChinois(s, files, a);
    return AfficheCaractereVide(s, files, a);
}
