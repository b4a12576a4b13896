/*
 * Folds key-word letters to upper-case base letters, picks words of a text by position, fills the
 * session's letter arrays (counted from 1) and draws filler characters for the jumble grid.
 * DecoupeLettres builds each key letter with LettreSansAccent, the same fold MotSansAccent applies
 * to whole words. EffaceLettres empties the same arrays that DecoupeLettres fills.
 */
#include "text/Lettres.h"

#include "core/Random.h"
#include "core/Session.h"

#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;

QString LettreSansAccent(QChar c)
{
    // The accented letters of the five languages, by the base letter they fold to.
    static constexpr std::pair<std::u16string_view, char16_t> kPliages[] {
        {u"àáâä", u'A'}, {u"éèêë", u'E'}, {u"ìíîï", u'I'}, {u"òóôö", u'O'},
        {u"úùûü", u'U'}, {u"ñ", u'N'},    {u"ß", u'B'},    {u"ç", u'C'},
    };
    // Lower-casing first lets one table cover both cases: 'É' becomes 'é', is found in the E row
    // and comes back as "E".
    const char16_t bas = c.toLower().unicode();
    for (const auto& [accentuees, base] : kPliages) {
        if (accentuees.find(bas) != std::u16string_view::npos)
            return QString(QChar(base));
    }
    // One character in, one character out: the few letters whose upper case is longer keep their
    // single-character upper form.
    return QString(c.toUpper());
}

QString LettreSansAccent(const QString& c)
{
    return c.isEmpty() ? QString() : LettreSansAccent(c.at(0));
}

QString MotSansAccent(const QString& mot)
{
    QString r;
    r.reserve(mot.size());
    for (const QChar c : mot)
        r += LettreSansAccent(c);
    return r;
}

QString MotMajuscule(const QString& mot)
{
    return mot.toUpper();
}

QString ExtraitMots(const QString& texte, const QString& positions)
{
    // p holds the first five position digits. A short positions string leaves the rest at 0, and 0
    // never equals index because words count from 1. For example, "31" gives {3, 1, 0, 0, 0}.
    std::array<int, 5> p {};
    for (int i = 0; i < 5 && i < positions.size(); ++i) {
        const QChar c = positions.at(i);
        p[std::size_t(i)] = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
    }
    QString reste = texte;
    QString resultat;
    int index = 1;
    // Walks the words in text order and checks all five positions for each one. So "31" on "le
    // chat noir" yields "le noir", not "noir le".
    while (!reste.isEmpty()) {
        const qsizetype blanc = reste.indexOf(u' ');
        const QString mot = blanc < 0 ? reste : reste.left(blanc);
        // A digit repeated in positions matches the same word twice, so that word is appended
        // twice.
        for (const int pos : p) {
            if (pos == index) {
                resultat += mot.trimmed();
                resultat += u' ';
            }
        }
        if (blanc < 0)
            break;
        reste = reste.mid(blanc + 1);
        // Blanks after the first are skipped so a run of blanks doesn't count as empty words: in
        // "le  chat", chat is still word 2.
        qsizetype debut = 0;
        while (debut < reste.size() && reste.at(debut) == u' ')
            ++debut;
        reste = reste.mid(debut);
        ++index;
    }
    // Drops the trailing blank left by the last match. When nothing matches, the result is empty.
    return resultat.trimmed();
}

void EffaceLettres(Session& s)
{
    // Slots 1 to 3, letters 1 to 50 and codes 1 to 150 are counted from 1; index 0 of each array
    // is left as it is.
    for (int l = 1; l <= 3; ++l) {
        for (int i = 1; i <= 50; ++i) {
            s.LettresTexte[std::size_t(l)][std::size_t(i)].clear();
            s.LettresCle[std::size_t(l)][std::size_t(i)].clear();
        }
    }
    for (int i = 1; i <= 150; ++i)
        s.AccentCode[std::size_t(i)].clear();
}

void DecoupeLettres(Session& s, const QString& texte, int mode)
{
    // The arrays hold 50 letters a slot and 150 tone codes; anything beyond is dropped rather than
    // written past the end (key words are kept to 30 letters by the draw).
    const qsizetype limite = mode == 4 ? 150 : 50;
    const qsizetype n = std::min(texte.size(), limite);
    // Letter i of the array takes character i-1 of the text. For example, "été" in mode 1 gives
    // LettresTexte[1][1..3] = é, t, é and LettresCle[1][1..3] = E, T, E.
    for (qsizetype i = 1; i <= n; ++i) {
        const QChar c = texte.at(i - 1);
        if (mode >= 1 && mode <= 3) {
            s.LettresTexte[std::size_t(mode)][std::size_t(i)] = QString(c);
            s.LettresCle[std::size_t(mode)][std::size_t(i)] = LettreSansAccent(c).toUpper();
        } else if (mode == 4) {
            s.AccentCode[std::size_t(i)] = QString(c);
        }
    }
    // Runs for all three slots whatever the mode, so after the example above LettresTexte[1][1]
    // becomes "É". A mode outside 1 … 4 writes nothing but still capitalises the slots.
    for (int l = 1; l <= 3; ++l) {
        QString& premiere = s.LettresTexte[std::size_t(l)][1];
        if (!premiere.isEmpty())
            premiere = QString(premiere.at(0).toUpper());
    }
}

QString RemplissageAleatoire(RandomSource& random)
{
    const int r = random.draw(35);
    // Values 1 to 26 map straight onto A to Z, and 28 to 32 give the vowels a second chance. 34
    // draws again between "-" and "'". Every other value, 27, 33 and any beyond, falls to the
    // blank.
    if (r >= 1 && r <= 26)
        return QString(QChar(u'A' + (r - 1)));
    switch (r) {
    case 28:
        return u"A"_s;
    case 29:
        return u"E"_s;
    case 30:
        return u"I"_s;
    case 31:
        return u"O"_s;
    case 32:
        return u"U"_s;
    case 34:
        return random.draw(2) == 1 ? u"-"_s : u"'"_s;
    default:
        return u" "_s;
    }
}
