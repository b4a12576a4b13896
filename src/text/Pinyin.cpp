/*
 * Parses pinyin written with tone digits into parallel letter and tone-code strings, and turns
 * those codes or typed digits back into marked pinyin. SyllabesPinyin cuts a word into syllables,
 * VoyelleTonique picks the vowel to mark, and ConvertitPinyin lines both up into PinyinForms.
 * PinyinAccentue and PinyinDesChiffres put a combining mark from kMarques right after the chosen
 * vowel and let NFC normalisation merge the two into one letter. TonDeLettre splits such a letter
 * again with NFD to read its tone.
 */
#include "text/Pinyin.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
bool isVowel(QChar c)
{
    const QChar l = c.toLower();
    // ü counts as a vowel, in both cases, since the test runs on the lower-cased letter.
    return l == u'a' || l == u'e' || l == u'i' || l == u'o' || l == u'u' || l == u'ü';
}

QChar toneCode(int tone)
{
    switch (tone) {
    case 1:
        return u'P';
    case 2:
        return u'D';
    case 3:
        return u'F';
    case 4:
        return u'M';
    default:
        // Tone 5 falls here, so neutral syllables carry no code at all.
        return u' ';
    }
}
} // namespace

bool SyllabesPinyin(const QString& word, QStringList* syllables, QList<int>* tones)
{
    QString current;
    // Each digit closes the syllable gathered so far: "peng2you5" gives ["peng", "you"] and [2,
    // 5]. The word is rejected by a digit with no letters before it, a digit 0 or 6 … 9, or any
    // character that is neither letter nor digit.
    for (QChar c : word) {
        if (c.isDigit()) {
            const int tone = c.digitValue();
            if (current.isEmpty() || tone < 1 || tone > 5)
                return false;
            if (syllables)
                *syllables << current;
            if (tones)
                *tones << tone;
            current.clear();
        } else if (c.isLetter()) {
            current += c;
        } else {
            return false;
        }
    }
    // Letters left without a closing digit, or an empty word, make the word fail.
    return current.isEmpty() && !word.isEmpty();
}

int VoyelleTonique(const QString& syllable)
{
    const QString l = syllable.toLower();
    // The order of the checks decides the vowel: "xue" gives 2 (e), "gou" gives 1 (the o of ou),
    // and "liu", with neither, takes its last vowel, u at 2.
    if (int a = l.indexOf(u'a'); a >= 0)
        return a;
    if (int e = l.indexOf(u'e'); e >= 0)
        return e;
    if (int ou = l.indexOf(u"ou"_s); ou >= 0)
        return ou;
    for (int i = int(l.size()) - 1; i >= 0; --i) {
        if (isVowel(l[i]))
            return i;
    }
    return -1;
}

bool ConvertitPinyin(const QString& text, PinyinForms* forms, QString* error)
{
    PinyinForms out;
    // Splitting on each single blank means a double blank yields an empty word, which
    // SyllabesPinyin rejects.
    const QStringList words = text.split(u' ');
    for (int w = 0; w < words.size(); ++w) {
        QStringList syllables;
        QList<int> tones;
        if (!SyllabesPinyin(words[w], &syllables, &tones)) {
            if (error)
                *error = u"mot pinyin « %1 » : chaque syllabe doit finir par son ton (1 à 5)"_s.arg(words[w]);
            return false;
        }
        // Capped at nine so each word's count fits the one digit that syllablesPerWord keeps.
        if (syllables.size() > 9) {
            if (error)
                *error = u"mot pinyin « %1 » : plus de neuf syllabes"_s.arg(words[w]);
            return false;
        }
        // The blank goes into both strings so letters and tones keep the same length and
        // positions.
        if (w > 0) {
            out.letters += u' ';
            out.tones += u' ';
        }
        for (int s = 0; s < syllables.size(); ++s) {
            const QString& syl = syllables[s];
            // For "peng2you5 hao3", peng gives " D  ", you (tone 5) gives "   " and hao gives " F
            // ". Letters become "pengyou hao", tones " D      F " and syllablesPerWord "21".
            QString codes(syl.size(), u' ');
            const int v = VoyelleTonique(syl);
            if (v < 0) {
                if (error)
                    *error = u"syllabe « %1 » sans voyelle"_s.arg(syl);
                return false;
            }
            codes[v] = toneCode(tones[s]);
            out.letters += syl;
            out.tones += codes;
        }
        out.syllableCounts << int(syllables.size());
        out.syllablesPerWord += QString::number(syllables.size());
    }
    // Forms are written only after every word has passed, so a failure leaves the caller's
    // PinyinForms as it was.
    if (forms)
        *forms = out;
    return true;
}

namespace {
// The combining marks of tones 1 … 4.
constexpr std::array<char16_t, 5> kMarques {0, 0x0304, 0x0301, 0x030C, 0x0300};

int tonDuCode(QChar code)
{
    switch (code.unicode()) {
    case u'P':
        return 1;
    case u'D':
        return 2;
    case u'F':
        return 3;
    case u'M':
        return 4;
    default:
        return 0;
    }
}
} // namespace

QString PinyinAccentue(const QString& letters, const QString& tones)
{
    QString out;
    out.reserve(letters.size() * 2);
    for (qsizetype i = 0; i < letters.size(); ++i) {
        out += letters.at(i);
        // A letter beyond the end of tones, or a code sitting on a consonant, leaves the letter
        // bare.
        const int ton = i < tones.size() ? tonDuCode(tones.at(i)) : 0;
        if (ton > 0 && isVowel(letters.at(i)))
            out += QChar(kMarques[std::size_t(ton)]);
    }
    // NFC merges each vowel with the mark after it: "gou" with " F " becomes g, o, caron, u, then
    // "gǒu".
    return out.normalized(QString::NormalizationForm_C);
}

QString PinyinDesChiffres(const QString& typed)
{
    QString out;
    qsizetype debut = 0; // where the letters of the syllable being typed start in `out`
    for (const QChar c : typed) {
        // A digit counts as a tone only when letters were typed since debut. A digit 6 … 9, or one
        // right after another tone or a blank, is kept as typed.
        if (c.isDigit() && c.digitValue() >= 0 && c.digitValue() <= 5 && debut < out.size()) {
            const int ton = c.digitValue();
            // For "ni3 hao3", VoyelleTonique("ni") is 1, so the caron goes at 0 + 1 + 1 = 2, after
            // the i. The blank then moves debut to 4, and the second 3 marks the a of "hao" at 5.
            const int v = VoyelleTonique(out.mid(debut));
            if (ton >= 1 && ton <= 4 && v >= 0)
                out.insert(debut + v + 1, QChar(kMarques[std::size_t(ton)]));
            // Digits 5 and 0 insert nothing but still close the syllable and are not kept.
            debut = out.size();
            continue;
        }
        out += c;
        if (!c.isLetter())
            debut = out.size();
    }
    return out.normalized(QString::NormalizationForm_C);
}

int TonDeLettre(QChar c)
{
    // NFD splits a precomposed letter into its base and marks, so 'ǎ' becomes 'a' followed by
    // U+030C, matched at index 1 as tone 3.
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    for (qsizetype i = 1; i < d.size(); ++i) {
        for (int t = 1; t <= 4; ++t) {
            if (d.at(i).unicode() == kMarques[std::size_t(t)])
                return t;
        }
    }
    return 0;
}

QString ChinoisAffiche(const QString& caracteres, const QString& letters, const QString& tones,
                       const QString& separateur)
{
    const QString marque = PinyinAccentue(letters, tones);
    // With either part empty the other is returned alone; both empty gives an empty string.
    if (caracteres.isEmpty() || marque.isEmpty())
        return caracteres.isEmpty() ? marque : caracteres;
    return caracteres + separateur + marque;
}
