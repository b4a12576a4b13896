// The Chinese of a text as the writing window shows it: its characters and the pinyin of each with its
// tone mark, read from the corpus.
#include "Fixtures.h"
#include "store/CorpusSource.h"
#include "store/Database.h"
#include "text/Pinyin.h"
#include "writing/ChineseText.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Text 12: "peng2you5 hao3", 朋友 好.
CorpusText goodFriends()
{
    // Only the pinyin and the characters are replaced; the space in the hanzi separates the words
    // just as the space in the pinyin does.
    CorpusText t = fixtureText(12, 7);
    t.text[0] = u"peng2you5 hao3"_s;
    t.hanzi = u"朋友 好"_s;
    return t;
}
} // namespace

class TestChineseText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void marksOverTheirVowels_data();
    void marksOverTheirVowels();
    void syllablesOfThePinyinAsWritten_data();
    void syllablesOfThePinyinAsWritten();
    void everyTextOfTheCorpusHasASyllableACharacter();
    void textReadFromTheCorpusByItsNumber();
    void corpusCompiledBeforeItKeptItsPinyin();
};

void TestChineseText::marksOverTheirVowels_data()
{
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QString>("marked");
    // The digits 1 to 4 stand for the tone marks macron, acute, caron and grave.
    QTest::newRow("the four tones") << u"ma1 ma2 ma3 ma4"_s << u"mā má mǎ mà"_s;
    // Tone 5 is written without a mark.
    QTest::newRow("the neutral tone has none") << u"ma5"_s << u"ma"_s;
    // The mark goes on top of ü's diaeresis, so ü4 becomes ǜ.
    QTest::newRow("ü keeps its dots under the mark") << u"lü4 nü3"_s << u"lǜ nǚ"_s;
    // In "ou" the mark goes on the o.
    QTest::newRow("the o of ou") << u"gou3 zou3"_s << u"gǒu zǒu"_s;
    // In "ui" and "iu" the mark goes on the second vowel: guì, liú.
    QTest::newRow("the last vowel otherwise") << u"gui4 liu2"_s << u"guì liú"_s;
    // The syllables of one word are joined with no space, and the neutral "you" carries no mark.
    QTest::newRow("a word of two syllables") << u"peng2you5"_s << u"péngyou"_s;
}

void TestChineseText::marksOverTheirVowels()
{
    QFETCH(QString, pinyin);
    QFETCH(QString, marked);
    PinyinForms forms;
    // ConvertitPinyin splits the numbered pinyin into bare letters and tones, and withMarks puts
    // the two back together.
    QVERIFY(ConvertitPinyin(pinyin, &forms));
    QCOMPARE(PinyinMarks::withMarks(forms.letters, forms.tones), marked);
}

void TestChineseText::syllablesOfThePinyinAsWritten_data()
{
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QStringList>("syllables");
    QTest::newRow("one syllable a word") << u"bai2 ma3"_s << QStringList {u"bái"_s, u"mǎ"_s};
    QTest::newRow("two in one word, the second neutral")
        << u"peng2you5 hao3"_s << QStringList {u"péng"_s, u"you"_s, u"hǎo"_s};
    // Without their digits "wanan" could be "wa nan" as well: the digits tell.
    QTest::newRow("a syllable starting with a vowel") << u"wan3an1"_s << QStringList {u"wǎn"_s, u"ān"_s};
    // The digit after "xi1" ends that syllable, so "an1" stands alone as a second syllable.
    QTest::newRow("xi an, not xian") << u"xi1an1"_s << QStringList {u"xī"_s, u"ān"_s};
    // The tone digits are what end each syllable, so a syllable without one gives an empty list
    // rather than a partial split.
    QTest::newRow("a syllable without its digit") << u"ma"_s << QStringList();
    QTest::newRow("nothing") << QString() << QStringList();
}

void TestChineseText::syllablesOfThePinyinAsWritten()
{
    QFETCH(QString, pinyin);
    QFETCH(QStringList, syllables);
    QCOMPARE(PinyinMarks::syllables(pinyin), syllables);
}

void TestChineseText::everyTextOfTheCorpusHasASyllableACharacter()
{
    const CorpusSourceResult corpus
        = LitRepertoireCorpus(qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data/corpus"_s);
    QVERIFY(corpus.faults.isEmpty());
    QVERIFY(corpus.texts.size() > 500);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"VKData.mdb"_s);
    QVERIFY(writeCorpus(path, corpus.texts));
    auto db = Database::open(path, Database::Mode::ReadOnly);
    QVERIFY(db);
    int goodNight = 0;
    for (const CorpusText& t : corpus.texts) {
        ChineseText c;
        QVERIFY(readChineseText(*db, t.num, &c));
        // Spaces are removed and code points are counted, so a character outside the Basic
        // Multilingual Plane counts once and not as two UTF-16 units.
        QCOMPARE(c.characters.size(), QString(t.hanzi).remove(u' ').toUcs4().size());
        QCOMPARE(c.syllables.size(), c.characters.size());
        // Without their marks, the syllables are the letters the games show.
        QString bare = c.syllables.join(QString()).normalized(QString::NormalizationForm_D);
        // After NFD decomposition, every non-spacing mark except U+0308 is removed; tone marks go
        // but the dots of ü stay. For example "lǜ" becomes l, u, U+0308, U+0300, and that leaves
        // "lü".
        bare.removeIf([](QChar ch) { return ch.category() == QChar::Mark_NonSpacing && ch != QChar(0x0308); });
        PinyinForms forms;
        QVERIFY(ConvertitPinyin(t.text[0], &forms));
        // Recomposing with NFC turns u plus U+0308 back into ü, so it can be compared with the
        // letters ConvertitPinyin gives.
        QCOMPARE(bare.normalized(QString::NormalizationForm_C), QString(forms.letters).remove(u' '));
        // Exactly one text of the corpus is 晚安, and its split must be wǎn ān, not wa nan.
        if (QString(t.hanzi).remove(u' ') == u"晚安"_s) {
            QCOMPARE(c.syllables, (QStringList {u"wǎn"_s, u"ān"_s}));
            ++goodNight;
        }
    }
    QCOMPARE(goodNight, 1);
}

void TestChineseText::textReadFromTheCorpusByItsNumber()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"VKData.mdb"_s);
    // Only texts 3 and 12 are stored, so text 4 cannot be found and readChineseText returns false
    // for it.
    QVERIFY(writeCorpus(path, {fixtureText(3, 1), goodFriends()}));
    auto db = Database::open(path, Database::Mode::ReadOnly);
    QVERIFY(db);

    ChineseText t;
    QVERIFY(readChineseText(*db, 12, &t));
    QCOMPARE(t.num, 12);
    QCOMPARE(t.characters, (QList<char32_t> {U'朋', U'友', U'好'}));
    QCOMPARE(t.syllables, (QStringList {u"péng"_s, u"you"_s, u"hǎo"_s}));
    // The whole-text pinyin keeps the spaces between words while joining the syllables within each
    // word.
    QCOMPARE(t.pinyin, u"péngyou hǎo"_s);
    QCOMPARE(t.pinyinOf(2), u"hǎo"_s);
    // Index 7 is past the three characters, so the whole-text pinyin is given instead of a
    // syllable.
    QCOMPARE(t.pinyinOf(7), u"péngyou hǎo"_s);

    QVERIFY(readChineseText(*db, 3, &t));
    // The same ChineseText object is filled again, and its content is fully replaced by text 3.
    QCOMPARE(t.characters, (QList<char32_t> {U'书', U'马'}));
    QCOMPARE(t.syllables, (QStringList {u"shū"_s, u"mǎ"_s}));
    QVERIFY(!readChineseText(*db, 4, &t));
}

void TestChineseText::corpusCompiledBeforeItKeptItsPinyin()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"VKData.mdb"_s);
    QVERIFY(writeCorpus(path, {goodFriends()}));
    {
        auto db = Database::open(path, Database::Mode::ReadWrite);
        QVERIFY(db);
        QSqlQuery q(db->connection());
        // Dropping the CHpinyin column makes the file look like a corpus compiled before that
        // column was kept. The inner scope destroys the read-write handle before the file is
        // opened again read-only.
        QVERIFY(q.exec(u"ALTER TABLE VKTextes DROP COLUMN CHpinyin"_s));
    }
    auto db = Database::open(path, Database::Mode::ReadOnly);
    QVERIFY(db);
    ChineseText t;
    QVERIFY(readChineseText(*db, 12, &t));
    QCOMPARE(t.characters.size(), 3);
    // The characters still come from the hanzi, but there are no syllables at all.
    QVERIFY(t.syllables.isEmpty());
    // Each character shows the whole text's pinyin, never a guess.
    QCOMPARE(t.pinyinOf(0), u"péngyou hǎo"_s);
}

QTEST_GUILESS_MAIN(TestChineseText)
#include "TestChineseText.moc"
