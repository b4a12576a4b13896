#include "store/Corpus.h"
#include "store/CorpusCompiler.h"
#include "store/CorpusSource.h"
#include "text/Pinyin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCorpusSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toneConversion_data();
    void toneConversion();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
    void wellFormedTextCompiles();
    void faultyCorpusLeavesThePreviousDatabase();
    void realCorpusCompilesClean();
};

void TestCorpusSource::toneConversion_data()
{
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("tones");
    QTest::addColumn<QString>("code");
    QTest::newRow("three words, tones 3 4 3") << u"wo3 ai4 ni3"_s << u"wo ai ni"_s << u" F M   F"_s << u"111"_s;
    QTest::newRow("a wins over i") << u"hai3"_s << u"hai"_s << u" F "_s << u"1"_s;
    QTest::newRow("e wins over i") << u"mei2"_s << u"mei"_s << u" D "_s << u"1"_s;
    QTest::newRow("o of ou") << u"gou3"_s << u"gou"_s << u" F "_s << u"1"_s;
    QTest::newRow("last vowel of iu") << u"liu2"_s << u"liu"_s << u"  D"_s << u"1"_s;
    QTest::newRow("last vowel of ui") << u"dui4"_s << u"dui"_s << u"  M"_s << u"1"_s;
    QTest::newRow("neutral tone carries no code") << u"peng2you5"_s << u"pengyou"_s << u" D     "_s << u"2"_s;
    QTest::newRow("u with diaeresis") << u"lü4"_s << u"lü"_s << u" M"_s << u"1"_s;
    QTest::newRow("capital letter kept") << u"Zhong1guo2"_s << u"Zhongguo"_s << u"  P    D"_s << u"2"_s;
    QTest::newRow("syllables per word") << u"xian4zai4 ji3 dian3"_s << u"xianzai ji dian"_s << u"  M  M   F   F "_s
                                        << u"211"_s;
}

void TestCorpusSource::toneConversion()
{
    QFETCH(QString, pinyin);
    QFETCH(QString, letters);
    QFETCH(QString, tones);
    QFETCH(QString, code);
    PinyinForms forms;
    QVERIFY(ConvertitPinyin(pinyin, &forms));
    QCOMPARE(forms.letters, letters);
    QCOMPARE(forms.tones, tones);
    QCOMPARE(forms.syllablesPerWord, code);
    QCOMPARE(forms.tones.size(), forms.letters.size());
}

namespace {
const QString kGood = u"@famille 1\n"
                      "= 1\n"
                      "fr: le cheval blanc | 2 3\n"
                      "gb: the white horse | 3 2\n"
                      "dl: das weiße Pferd | 3 2\n"
                      "es: el caballo blanco | 2 3\n"
                      "ch: bai2 ma3 | 2 1\n"
                      "hz: 白 马\n"
                      "phrase: fr gb dl es ch\n"
                      "image: 1 🐎\n"_s;
} // namespace

void TestCorpusSource::faultsNameTheirLine_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("position outside the text") << u"| 3 2\ndl"_s << u"| 7 2\ndl"_s << 4 << u"vise le mot 7"_s;
    QTest::newRow("ten words") << u"le cheval blanc |"_s << u"un deux trois quatre cinq six sept huit neuf dix |"_s << 3
                               << u"10 mots"_s;
    QTest::newRow("syllable without tone") << u"bai2 ma3"_s << u"bai2 ma"_s << 7 << u"ton"_s;
    QTest::newRow("characters not matching syllables") << u"白 马"_s << u"白马 马"_s << 8 << u"2 caractères pour 1"_s;
    QTest::newRow("key word 1 missing in one language")
        << u"| 3 2\nes"_s << u"| - 2\nes"_s << 2 << u"mot clé 1 absent en DL"_s;
    QTest::newRow("picture without emoji") << u"image: 1 🐎"_s << u"image: 1"_s << 10 << u"sans emoji"_s;
    QTest::newRow("picture of a missing key word") << u"image: 1 🐎"_s << u"image: 3 🐎"_s << 2 << u"mot clé 3"_s;
    QTest::newRow("gap in the numbers") << u"= 1\n"_s << u"= 1\n"_s + kGood.mid(kGood.indexOf(u"fr:"_s)) + u"= 3\n"_s
                                        << 11 << u"sans trou"_s;
    QTest::newRow("missing line") << u"hz: 白 马\n"_s << QString() << 2 << u"« hz » absente"_s;
}

void TestCorpusSource::faultsNameTheirLine()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, line);
    QFETCH(QString, message);
    QString source = kGood;
    QVERIFY(source.contains(from));
    source.replace(source.indexOf(from), from.size(), to);
    CorpusSourceResult result;
    LitSourceCorpus(u"essai.txt"_s, source, &result);
    QVERIFY2(!result.faults.isEmpty(), "a fault is reported");
    bool found = false;
    for (const CorpusFault& f : result.faults) {
        if (f.line == line && f.message.contains(message) && f.file == u"essai.txt"_s)
            found = true;
    }
    QVERIFY2(found, qPrintable(result.faults.constFirst().toString()));
}

void TestCorpusSource::wellFormedTextCompiles()
{
    CorpusSourceResult result;
    LitSourceCorpus(u"essai.txt"_s, kGood, &result);
    QVERIFY(result.faults.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"VKData.mdb"_s);
    QVERIFY(CompileCorpus(result.texts, path));
    auto corpus = Corpus::open(path);
    QVERIFY(corpus);
    RecordSet& r = corpus->selection();
    QVERIFY(corpus->SelectionDesTextes(u"Fam100000000"_s));
    QCOMPARE(r.value(u"TCH"_s).toString(), u"bai ma"_s);
    QCOMPARE(r.value(u"CHaccent"_s).toString(), u" D   F"_s);
    QCOMPARE(r.value(u"ChCode"_s).toString(), u"11"_s);
    QCOMPARE(r.value(u"MGB1"_s).toString(), u"3"_s);
    QCOMPARE(r.value(u"AGB2"_s).toInt(), -1);
    QCOMPARE(r.value(u"AGB3"_s).toInt(), 0);
    QCOMPARE(r.value(u"AFR"_s).toInt(), -1);
    QCOMPARE(r.value(u"Image"_s).toInt(), 1);
    QCOMPARE(r.value(u"Numero"_s).toInt(), 1);
    RecordSet search;
    QVERIFY(search.openTable(corpus->database(), u"recherche"_s));
    QCOMPARE(search.recordCount(), 1);
    QCOMPARE(search.value(u"ACH"_s).toInt(), -1);
}

void TestCorpusSource::faultyCorpusLeavesThePreviousDatabase()
{
    QTemporaryDir dir;
    const QString sources = dir.filePath(u"src"_s);
    QDir().mkpath(sources);
    QFile f(sources + u"/01.txt"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QString(kGood).replace(u"bai2"_s, u"bai"_s).toUtf8());
    f.close();
    const QString target = dir.filePath(u"VKData.mdb"_s);
    QFile previous(target);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("previous");
    previous.close();
    QStringList report;
    QVERIFY(!CompileRepertoireCorpus(sources, target, &report));
    QVERIFY(report.join(u'\n').contains(u"01.txt:7:"_s));
    QFile check(target);
    QVERIFY(check.open(QIODevice::ReadOnly));
    QCOMPARE(check.readAll(), QByteArray("previous"));
    QVERIFY(!QFile::exists(target + u".part"_s));
}

void TestCorpusSource::realCorpusCompilesClean()
{
    const QString sources = qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data/corpus"_s;
    QTemporaryDir dir;
    QStringList report;
    const bool ok = CompileRepertoireCorpus(sources, dir.filePath(u"VKData.mdb"_s), &report);
    QVERIFY2(ok, qPrintable(report.mid(0, 20).join(u'\n')));
    auto corpus = Corpus::open(dir.filePath(u"VKData.mdb"_s));
    QVERIFY(corpus->SelectionDesTextes(u"Fam111111111"_s));
    QCOMPARE(corpus->selection().recordCount(), kNombreTextes);
    int pictures = 0;
    RecordSet& r = corpus->selection();
    for (r.first(); !r.atEnd(); r.next()) {
        if (r.value(u"Image"_s).toInt() > 0)
            ++pictures;
    }
    QVERIFY2(pictures >= 150, qPrintable(u"%1 texts with a picture"_s.arg(pictures)));
}

QTEST_GUILESS_MAIN(TestCorpusSource)
#include "TestCorpusSource.moc"
