#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The Chinese of one text as the writing window shows it: its characters, and the pinyin of each with
// its tone mark ("mǎ"), read from the corpus.
struct ChineseText
{
    int num {0};
    QList<char32_t> characters;
    // One per character, with its tone mark; empty when the corpus does not give them (a corpus compiled
    // before it kept its pinyin as written).
    QStringList syllables;
    // The whole text in pinyin with its tone marks ("péngyou hǎo").
    QString pinyin;

    // The syllable of character `index`, else the whole pinyin.
    QString pinyinOf(int index) const;
};

// Reads text `num` from the corpus (TCH, CHaccent, CHcaracteres and, when it has it, CHpinyin); false
// when there is no such text or it has no characters.
bool readChineseText(Database& corpus, int num, ChineseText* text);

namespace PinyinMarks {
// The letters with the tone mark of each code over it: "P" level (ā), "D" rising (á), "F" dipping
// (ǎ), "M" falling (à); any other code marks nothing. `codes` is read letter by letter.
QString withMarks(const QString& letters, const QString& codes);
// The syllables of a pinyin text written with its tone digits ("wan3an1 hao3"), each with its mark
// ("wǎn", "ān", "hǎo"); an empty list when it is not written so.
QStringList syllables(const QString& pinyin);
} // namespace PinyinMarks
