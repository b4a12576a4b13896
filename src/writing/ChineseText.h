#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The Chinese of one text as the writing window shows it: its characters, and the pinyin of each with
// its tone mark ("mǎ"). The corpus keeps the pinyin letters of each word without their digits, a tone
// code per letter and the number of syllables of each word; the words are cut back into syllables
// along the syllables that pinyin has, each syllable's mark where the tone codes put it.
struct ChineseText
{
    int num {0};
    QList<char32_t> characters;
    // One per character, with its tone mark; empty when the pinyin could not be cut into as many
    // syllables as there are characters.
    QStringList syllables;
    // The whole text in pinyin with its tone marks ("péngyou hǎo").
    QString pinyin;

    // The syllable of character `index`, else the whole pinyin.
    QString pinyinOf(int index) const;
};

// Reads text `num` from the corpus (TCH, CHaccent, ChCode, CHcaracteres); false when there is no such
// text or it has no characters.
bool LitTexteChinois(Database& corpus, int num, ChineseText* text);

namespace PinyinMarks {
// The letters with the tone mark of each code over it: "P" level (ā), "D" rising (á), "F" dipping
// (ǎ), "M" falling (à); any other code marks nothing. `codes` is read letter by letter.
QString WithMarks(const QString& letters, const QString& codes);
// Whether `syllable` (letters only, any case, "ü" as such) is a syllable of pinyin.
bool IsSyllable(const QString& syllable);
// Cuts the words of `letters` (separated by blanks) into syllables, word w into the count given by
// digit w of `syllablesPerWord`, each syllable with at most one tone code, on its tone vowel; the
// syllables with their marks, or an empty list when the words cannot be cut so.
QStringList Syllables(const QString& letters, const QString& codes, const QString& syllablesPerWord);
} // namespace PinyinMarks
