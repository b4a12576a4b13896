/*
 * Loads one text's characters and pinyin from the corpus's VKTextes table and turns the corpus's
 * pinyin into marked syllables. Table and column names come from the Database lookup, and a failed
 * lookup ends the read. The whole-text pinyin is built from TCH and CHaccent. The per-character
 * list from CHpinyin is kept only when it has exactly one syllable per character, so pinyinOf can
 * fall back to the whole text.
 */
#include "writing/ChineseText.h"

#include "store/Database.h"
#include "text/Pinyin.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

QString ChineseText::pinyinOf(int index) const
{
    if (index >= 0 && index < syllables.size())
        return syllables[index];
    return pinyin;
}

bool readChineseText(Database& corpus, int num, ChineseText* text)
{
    const QString table = corpus.tableName(u"VKTextes"_s);
    if (table.isEmpty())
        return false;
    QStringList fields;
    for (const QString& name : {u"Num"_s, u"TCH"_s, u"CHaccent"_s, u"CHcaracteres"_s, u"CHpinyin"_s}) {
        const QString field = corpus.columnName(table, name);
        if (field.isEmpty() && name != u"CHpinyin"_s)
            return false;
        // A missing CHpinyin column is replaced by the literal '', so the query still returns four
        // columns and only the syllable list ends up empty.
        fields << (field.isEmpty() ? u"''"_s : Database::quoted(field));
    }
    QSqlQuery q(corpus.connection());
    q.prepare(u"SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?"_s.arg(fields[1], fields[2], fields[3], fields[4],
                                                                  Database::quoted(table), fields[0]));
    q.addBindValue(num);
    if (!q.exec() || !q.next())
        return false;
    ChineseText t;
    t.num = num;
    // Blanks are dropped, so a text stored with spaces between its two characters still gives two
    // characters.
    for (uint c : q.value(2).toString().toUcs4()) {
        if (!QChar::isSpace(c))
            t.characters << char32_t(c);
    }
    if (t.characters.isEmpty())
        return false;
    t.pinyin = PinyinMarks::withMarks(q.value(0).toString(), q.value(1).toString());
    t.syllables = PinyinMarks::syllables(q.value(3).toString());
    // A count mismatch, such as 3 syllables for 2 characters, empties the list, and pinyinOf then
    // returns the whole pinyin for every index.
    if (t.syllables.size() != t.characters.size())
        t.syllables.clear();
    if (text)
        *text = std::move(t);
    return true;
}

namespace PinyinMarks {

QString withMarks(const QString& letters, const QString& codes)
{
    // The games' and the windows' own reading of the corpus's tone codes.
    return PinyinAccentue(letters, codes);
}

QStringList syllables(const QString& pinyin)
{
    QStringList out;
    for (const QString& word : pinyin.split(u' ', Qt::SkipEmptyParts)) {
        QStringList syllables;
        QList<int> tones;
        // A word that cannot be split, or a syllable that cannot be converted, voids the whole
        // list instead of leaving a shorter one that would no longer line up with the characters.
        if (!SyllabesPinyin(word, &syllables, &tones))
            return {};
        for (qsizetype i = 0; i < syllables.size(); ++i) {
            PinyinForms one;
            if (!ConvertitPinyin(syllables[i] + QString::number(tones[i]), &one))
                return {};
            out << withMarks(one.letters, one.tones);
        }
    }
    return out;
}

} // namespace PinyinMarks
