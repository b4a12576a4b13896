#include "text/Pinyin.h"

using namespace Qt::StringLiterals;

namespace {
bool isVowel(QChar c)
{
    const QChar l = c.toLower();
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
        return u' ';
    }
}
} // namespace

bool SyllabesPinyin(const QString& word, QStringList* syllables, QList<int>* tones)
{
    QString current;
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
    return current.isEmpty() && !word.isEmpty();
}

int VoyelleTonique(const QString& syllable)
{
    const QString l = syllable.toLower();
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
    const QStringList words = text.split(u' ');
    for (int w = 0; w < words.size(); ++w) {
        QStringList syllables;
        QList<int> tones;
        if (!SyllabesPinyin(words[w], &syllables, &tones)) {
            if (error)
                *error = u"mot pinyin « %1 » : chaque syllabe doit finir par son ton (1 à 5)"_s.arg(words[w]);
            return false;
        }
        if (syllables.size() > 9) {
            if (error)
                *error = u"mot pinyin « %1 » : plus de neuf syllabes"_s.arg(words[w]);
            return false;
        }
        if (w > 0) {
            out.letters += u' ';
            out.tones += u' ';
        }
        for (int s = 0; s < syllables.size(); ++s) {
            const QString& syl = syllables[s];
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
    if (forms)
        *forms = out;
    return true;
}
