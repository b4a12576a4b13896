/*
 * Checks the text corpus: how a selection string of flags turns into a query condition and a
 * record count, where the cursor starts, the random walk to a text, and how OuvreBaseTextes finds
 * the corpus file. A fixture corpus of kNombreTextes texts is written once into a temporary folder
 * by initTestCase and reopened by each test that reads it. The path tests change the current
 * directory, and two of them point TMPDIR at folders of their own and unset it right after the
 * call, so no later test copies into those folders.
 */
#include "Fixtures.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "store/Corpus.h"
#include "store/Locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCorpus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void selectionCondition_data();
    void selectionCondition();
    void selectionCounts_data();
    void selectionCounts();
    void cursorStartsOnFirstSelectedRecord();
    void randomWalkWrapsTwiceAndStopsOn17();
    void pathDataWithOrWithoutSlash_data();
    void pathDataWithOrWithoutSlash();
    void readOnlyCorpusIsCopiedToTemp();
    void plantedLinkInTempIsLeftAlone();
    void missingCorpusIsReported();

private:
    // Owns the folder that holds every file the tests write; the folder is removed when the test
    // object is destroyed.
    QTemporaryDir m_dir;
    // Path of the full fixture corpus, which the selection tests open and only read.
    QString m_full;
};

void TestCorpus::initTestCase()
{
    m_full = m_dir.filePath(u"full/VKData.mdb"_s);
    QDir().mkpath(m_dir.filePath(u"full"_s));
    QVERIFY(writeFixtureCorpus(m_full, kNombreTextes));
}

void TestCorpus::cleanupTestCase()
{
    // The path tests leave the current directory inside m_dir, so it is moved out before that
    // folder is removed.
    QDir::setCurrent(QDir::tempPath());
}

void TestCorpus::selectionCondition_data()
{
    QTest::addColumn<QString>("choix");
    QTest::addColumn<QString>("condition");
    // Any prefix other than "Fam" reads the digits as bands (Numero) rather than families. Each
    // digit 1 names the family or band at its position, counting from 1, and the names are joined
    // with "or". With no digit 1 the condition is empty.
    QTest::newRow("every family") << u"Fam111111111"_s
                                  << u"Famille = 1 or Famille = 2 or Famille = 3 or Famille = 4 or Famille = 5 or "
                                     "Famille = 6 or Famille = 7 or Famille = 8 or Famille = 9"_s;
    QTest::newRow("family 9 only") << u"Fam000000001"_s << u"Famille = 9"_s;
    QTest::newRow("families 1 and 3, no trailing or") << u"Fam101000000"_s << u"Famille = 1 or Famille = 3"_s;
    QTest::newRow("bands 1 and 10") << u"Num1000000001"_s << u"Numero = 1 or Numero = 10"_s;
    QTest::newRow("any other prefix reads as bands") << u"xyz0100000000"_s << u"Numero = 2"_s;
    QTest::newRow("nothing selected") << u"Num0000000000"_s << QString();
}

void TestCorpus::selectionCondition()
{
    QFETCH(QString, choix);
    QFETCH(QString, condition);
    QCOMPARE(ConditionSelection(choix).condition(), condition);
}

void TestCorpus::selectionCounts_data()
{
    QTest::addColumn<QString>("choix");
    QTest::addColumn<int>("count");
    // Fixture counts: 510 texts in all and 162 in family 9, while band 10 holds texts 451 to 510.
    // An empty condition filters nothing, so it selects every text.
    QTest::newRow("every family: all texts") << u"Fam111111111"_s << 510;
    QTest::newRow("family 9: its 162 texts") << u"Fam000000001"_s << 162;
    QTest::newRow("band 10: texts 451 to 510") << u"Num0000000001"_s << 60;
    QTest::newRow("bands 1 and 2") << u"Num1100000000"_s << 100;
    QTest::newRow("no flag set selects every text") << u"Fam000000000"_s << 510;
}

void TestCorpus::selectionCounts()
{
    QFETCH(QString, choix);
    QFETCH(int, count);
    auto corpus = Corpus::open(m_full);
    QVERIFY(corpus);
    QVERIFY(corpus->SelectionDesTextes(choix));
    QCOMPARE(corpus->selection().recordCount(), count);
}

void TestCorpus::cursorStartsOnFirstSelectedRecord()
{
    auto corpus = Corpus::open(m_full);
    QVERIFY(corpus->SelectionDesTextes(u"Fam000000001"_s));
    // Right after the selection, with no move, the cursor already reads the first family-9 record,
    // number 349.
    QCOMPARE(corpus->selection().value(u"num"_s).toInt(), 349);
    QCOMPARE(corpus->selection().value(u"FAMILLE"_s).toInt(), 9);
}

void TestCorpus::randomWalkWrapsTwiceAndStopsOn17()
{
    // Family 1 holds 42 texts; Int(Rnd × 400 + 1) = 100 moves from the first record, wrapping twice.
    auto corpus = Corpus::open(m_full);
    QVERIFY(corpus->SelectionDesTextes(u"Fam100000000"_s));
    QCOMPARE(corpus->selection().recordCount(), 42);
    // Worked example: 99.5 / 400 × 400 + 1 = 100.5, which truncates to 100 moves. Since 100 = 2 ×
    // 42 + 16, a start at position 0 wraps twice and ends at position 16, which is record 17. The
    // callback runs once per move.
    ScriptedRandom random({99.5 / 400.0});
    int steps = 0;
    const qint16 num = corpus->TexteAuHasard(random, [&steps] { ++steps; });
    QCOMPARE(steps, 100);
    QCOMPARE(corpus->selection().position() + 1, 17);
    QCOMPARE(num, qint16(17));
}

void TestCorpus::pathDataWithOrWithoutSlash_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("with a trailing slash") << u"/"_s;
    QTest::newRow("without a trailing slash") << QString();
}

void TestCorpus::pathDataWithOrWithoutSlash()
{
    QFETCH(QString, suffix);
    Session session;
    session.PathData = m_dir.filePath(u"full"_s) + suffix;
    QDir::setCurrent(m_dir.path());
    Locations locations({m_dir.filePath(u"cfg"_s), m_dir.path()});
    ScriptedMessageBoxes messages;
    QCOMPARE(OuvreBaseTextes(session, locations, messages), m_full);
    QCOMPARE(session.PathData, m_dir.filePath(u"full"_s) + u'/');
    // When the corpus is found, no message box is shown.
    QVERIFY(messages.texts.isEmpty());
}

void TestCorpus::readOnlyCorpusIsCopiedToTemp()
{
    // The stored location is wrong; the current directory holds a read-only corpus (as on a medium),
    // spelt in another case.
    const QString medium = m_dir.filePath(u"medium"_s);
    QDir().mkpath(medium);
    const QString original = medium + u"/vkdata.MDB"_s;
    QVERIFY(QFile::copy(m_full, original));
    QVERIFY(QFile::setPermissions(original, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString temp = m_dir.filePath(u"tmp"_s);
    QDir().mkpath(temp);
    // TMPDIR sends the temporary copy into a folder of the test's own, so the copy's name and
    // rights can be checked.
    qputenv("TMPDIR", temp.toLocal8Bit());

    Session session;
    session.PathData = m_dir.filePath(u"nowhere"_s);
    QDir::setCurrent(medium);
    Locations locations({m_dir.filePath(u"cfg"_s), medium});
    ScriptedMessageBoxes messages;
    const QString opened = OuvreBaseTextes(session, locations, messages);
    qunsetenv("TMPDIR");

    // The copy is in a folder of the run's own, which only its owner may enter, never at a name
    // known in advance in the shared temporary folder.
    const QFileInfo copy(opened);
    QCOMPARE(copy.fileName(), u"VKData.mdb"_s);
    QVERIFY2(copy.absolutePath().startsWith(temp + u"/vocarelle-"_s), qPrintable(opened));
    // Masking these bits shows that neither group nor others may read or enter the folder that
    // holds the copy.
    QCOMPARE(QFileInfo(copy.absolutePath()).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(temp + u"/VKData.mdb"_s));
    QCOMPARE(session.PathData, copy.absolutePath() + u'/');
    // The copy is writable while the read-only original is left unchanged.
    QVERIFY(!IsReadOnly(opened));
    QVERIFY(IsReadOnly(original));
    QVERIFY(Corpus::open(opened));
}

void TestCorpus::plantedLinkInTempIsLeftAlone()
{
    // Another user of the machine plants a link at the name a copy once went to.
    const QString medium = m_dir.filePath(u"medium2"_s);
    QDir().mkpath(medium);
    QVERIFY(QFile::copy(m_full, medium + u"/VKData.mdb"_s));
    QVERIFY(QFile::setPermissions(medium + u"/VKData.mdb"_s, QFileDevice::ReadOwner));
    const QString temp = m_dir.filePath(u"tmp2"_s);
    QDir().mkpath(temp);
    const QString victim = m_dir.filePath(u"victim"_s);
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::setPermissions(victim, QFileDevice::ReadOwner));
    // The link at the shared name points to a read-only file. Afterwards the link must still be a
    // link, and the file must have gained no write bit, which shows the copy went elsewhere.
    QVERIFY(QFile::link(victim, temp + u"/VKData.mdb"_s));
    qputenv("TMPDIR", temp.toLocal8Bit());
    QString privateDir;
    {
        Session session;
        QDir::setCurrent(medium);
        Locations locations({m_dir.filePath(u"cfg"_s), medium});
        ScriptedMessageBoxes messages;
        const QString opened = OuvreBaseTextes(session, locations, messages);
        privateDir = QFileInfo(opened).absolutePath();
        QVERIFY(privateDir != temp);
    }
    qunsetenv("TMPDIR");
    QVERIFY(QFileInfo(temp + u"/VKData.mdb"_s).isSymLink());
    QCOMPARE(QFile::permissions(victim) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // The private folder goes with the run.
    QVERIFY(!QFileInfo::exists(privateDir));
}

void TestCorpus::missingCorpusIsReported()
{
    const QString empty = m_dir.filePath(u"empty"_s);
    QDir().mkpath(empty);
    QDir::setCurrent(empty);
    Session session;
    session.PathData = empty;
    Locations locations({m_dir.filePath(u"cfg"_s), empty});
    ScriptedMessageBoxes messages;
    // When neither PathData nor the current directory holds a corpus, the result is empty and
    // exactly one error box is shown, with this title.
    QVERIFY(OuvreBaseTextes(session, locations, messages).isEmpty());
    QCOMPARE(messages.titles, QStringList {u"Erreur fichier Data introuvable"_s});
}

QTEST_GUILESS_MAIN(TestCorpus)
#include "TestCorpus.moc"
