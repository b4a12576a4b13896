/*
 * Checks that Database refuses a damaged or locked file when it is opened, and that RecordSet
 * treats a row that fails to read as a failure of the whole query. init() rebuilds a General table
 * of 400 rows in a new temporary directory before each test, so every test starts from the same
 * file. Tests that damage the file overwrite whole 4096-byte blocks and then compare the Status
 * that Database::open reports with the one each data row expects.
 */
#include "store/Database.h"
#include "store/RecordSet.h"
#include "store/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// A database is checked whole when it is opened, and a row that cannot be read is an error: a damaged
// file never passes for a shorter good one.
class TestDatabase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void aRowThatFailsIsAnError();
    void aColumnKeptFollowsEditsAndReloads();
    void aJournalLeftOutIsCheckedWhenRead_data();
    void aJournalLeftOutIsCheckedWhenRead();
    void damagedOrHeldFileIsRefused_data();
    void damagedOrHeldFileIsRefused();

private:
    // Creates the file at m_path and fills General with `rows` rows in one transaction; it returns
    // false as soon as the create, any insert or the commit fails.
    bool fill(int rows);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestDatabase::init()
{
    // QtTest runs init() before each test function and each data row, so damage done by one case
    // never reaches the next.
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(u"essai.mdb"_s);
    QVERIFY(fill(400));
}

bool TestDatabase::fill(int rows)
{
    auto db = Database::create(m_path);
    if (!db)
        return false;
    QSqlQuery q(db->connection());
    bool ok = q.exec(u"CREATE TABLE General (GIdent TEXT, GNum INTEGER, GTxt TEXT)"_s);
    // One transaction for all rows means a single commit instead of one per insert, and leaves no
    // half-filled table if an insert fails.
    db->connection().transaction();
    q.prepare(u"INSERT INTO General VALUES (?, ?, ?)"_s);
    for (int i = 1; ok && i <= rows; ++i) {
        q.addBindValue(u"Ident%1"_s.arg(i));
        q.addBindValue(i);
        // GTxt is 40 copies of one letter chosen by i % 26: row 1 gives 40 'b', row 26 gives 40
        // 'a'.
        q.addBindValue(QString(40, QChar(char16_t(u'a' + i % 26))));
        ok = q.exec();
    }
    return ok && db->connection().commit();
}

void TestDatabase::aRowThatFailsIsAnError()
{
    auto db = Database::open(m_path, Database::Mode::ReadOnly);
    QVERIFY(db);
    RecordSet set;
    // The 200th row cannot be computed: the rows before it must not pass for the whole set.
    QVERIFY(!set.openQuery(*db,
                           u"SELECT GNum, CASE WHEN GNum = 200 THEN abs(-9223372036854775807 - 1) ELSE 0 END "
                           "FROM General"_s,
                           {}, QString()));
    // abs() of the smallest 64-bit integer overflows, and SQLite raises that as an error only when
    // row 200 is stepped, so the 199 rows already read must be dropped: the count is 0 and the
    // database keeps an error text.
    QCOMPARE(set.recordCount(), 0);
    QVERIFY(!db->lastError().isEmpty());
    // The same RecordSet can run a new query after a failed one and gets every row.
    QVERIFY(set.openQuery(*db, u"SELECT GNum FROM General"_s, {}, QString()));
    QCOMPARE(set.recordCount(), 400);
}

void TestDatabase::aColumnKeptFollowsEditsAndReloads()
{
    auto db = Database::open(m_path, Database::Mode::ReadWrite);
    QVERIFY(db);
    RecordSet set;
    QVERIFY(set.openQuery(*db, u"SELECT * FROM General WHERE GNum <= ?"_s, {3}, u"general"_s));
    // A column name in another case still finds GNum.
    QCOMPARE(set.intColumn(u"gnum"_s), QList<int>({1, 2, 3}));
    // Both a text column and a column that does not exist yield one 0 per record, never a shorter
    // list.
    QCOMPARE(set.intColumn(u"GTxt"_s), QList<int>({0, 0, 0})); // not numbers
    QCOMPARE(set.intColumn(u"Absent"_s), QList<int>({0, 0, 0}));
    // An edit, a record added and the set loaded again are seen at once.
    set.moveTo(1);
    QVERIFY(set.setValue(u"GNum"_s, 20));
    QCOMPARE(set.intColumn(u"GNum"_s), QList<int>({1, 20, 3}));
    QVERIFY(set.addRecord({{u"GIdent"_s, u"Nouveau"_s}, {u"GNum"_s, 7}}));
    QCOMPARE(set.intColumn(u"GNum"_s), QList<int>({1, 20, 3, 7}));
    // After a new query, intColumn reads the new rows, so nothing of the edited set is left over.
    QVERIFY(set.openQuery(*db, u"SELECT GNum FROM General WHERE GNum >= ?"_s, {399}, QString()));
    QCOMPARE(set.intColumn(u"GNum"_s), QList<int>({399, 400}));
}

void TestDatabase::aJournalLeftOutIsCheckedWhenRead_data()
{
    // true damages a block inside the Journal table's pages, false damages a block of General's.
    QTest::addColumn<bool>("journalGarbled"); // else a page of General
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<Database::Status>("status");
    QTest::newRow("journal garbled, whole file checked") << true << QStringList() << Database::Status::NotADatabase;
    // The lowercase "journal" still leaves out the table Journal, so names in the left-out list
    // match regardless of case.
    QTest::newRow("journal garbled, left out") << true << QStringList {u"journal"_s} << Database::Status::Ok;
    QTest::newRow("General garbled, journal left out")
        << false << QStringList {u"Journal"_s} << Database::Status::NotADatabase;
    QTest::newRow("General garbled, no such table to leave out")
        << false << QStringList {u"Absent"_s} << Database::Status::NotADatabase;
}

void TestDatabase::aJournalLeftOutIsCheckedWhenRead()
{
    QFETCH(bool, journalGarbled);
    QFETCH(QStringList, leftOut);
    QFETCH(Database::Status, status);
    qint64 journalFrom = 0;
    {
        auto db = Database::open(m_path, Database::Mode::ReadWrite);
        QVERIFY(db);
        // Size before Journal exists: Journal's pages are appended after this offset, past
        // General's.
        journalFrom = QFileInfo(m_path).size();
        QSqlQuery q(db->connection());
        QVERIFY(q.exec(u"CREATE TABLE Journal (Id INTEGER PRIMARY KEY, Line TEXT)"_s));
        db->connection().transaction();
        q.prepare(u"INSERT INTO Journal (Line) VALUES (?)"_s);
        // 2000 rows of 60 characters cover many pages, so the damaged block at journalFrom + 4
        // blocks lies well inside Journal.
        for (int i = 0; i < 2000; ++i) {
            q.addBindValue(QString(60, QChar(char16_t(u'a' + i % 26))));
            QVERIFY(q.exec());
        }
        QVERIFY(db->connection().commit());
    }
    QFile f(m_path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    // A page of the journal's rows, written after General's, or one of General's.
    QVERIFY(f.size() > journalFrom + 8 * 4096);
    // Block 3 is one of General's pages: 400 short rows fill the first few blocks.
    f.seek(journalGarbled ? journalFrom + 4 * 4096 : 3 * 4096);
    f.write(QByteArray(4096, '\x5a'));
    f.close();
    // Starting from Missing, which no data row expects, makes the test fail if open() never writes
    // a status.
    Database::Status got = Database::Status::Missing;
    // With a left-out table, open() skips that table in its check and reports Ok even though
    // Journal is damaged.
    auto db = Database::open(m_path, Database::Mode::ReadWrite, &got, leftOut);
    QCOMPARE(got, status);
    if (!db)
        return;
    // Opened without it, the damaged journal is found when it is read.
    RecordSet set;
    QVERIFY(set.openQuery(*db, u"SELECT GNum FROM General"_s, {}, QString()));
    QCOMPARE(set.recordCount(), 400);
    QVERIFY(!set.openQuery(*db, u"SELECT Line FROM Journal"_s, {}, QString()));
}

void TestDatabase::damagedOrHeldFileIsRefused_data()
{
    QTest::addColumn<int>("garbledPage"); // -1: none
    QTest::addColumn<bool>("held");
    QTest::addColumn<Database::Status>("status");
    QTest::newRow("sound file") << -1 << false << Database::Status::Ok;
    // Page index 1 begins at byte 4096.
    QTest::newRow("garbled root page") << 1 << false << Database::Status::NotADatabase;
    QTest::newRow("garbled page in the middle") << 4 << false << Database::Status::NotADatabase;
    QTest::newRow("held by another connection") << -1 << true << Database::Status::Busy;
}

void TestDatabase::damagedOrHeldFileIsRefused()
{
    QFETCH(int, garbledPage);
    QFETCH(bool, held);
    QFETCH(Database::Status, status);
    if (garbledPage >= 0) {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The file must be longer than the block to overwrite, or the write would only lengthen
        // it.
        QVERIFY(f.size() > qint64(garbledPage + 1) * 4096);
        f.seek(qint64(garbledPage) * 4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    const QString lockName = u"holder"_s;
    {
        // A second connection to the same file; without BEGIN EXCLUSIVE it only has the file open
        // and must not make open() fail.
        QSqlDatabase holder = QSqlDatabase::addDatabase(u"QSQLITE"_s, lockName);
        holder.setDatabaseName(m_path);
        QVERIFY(holder.open());
        if (held)
            QVERIFY(QSqlQuery(holder).exec(u"BEGIN EXCLUSIVE"_s));
        for (Database::Mode mode : {Database::Mode::ReadOnly, Database::Mode::ReadWrite}) {
            Database::Status got = Database::Status::Missing;
            const auto db = Database::open(m_path, mode, &got);
            QCOMPARE(got, status);
            // open() gives a database exactly when the status is Ok.
            QCOMPARE(bool(db), status == Database::Status::Ok);
        }
        if (held)
            holder.rollback();
        holder.close();
    }
    // Qt removes a connection cleanly only after every QSqlDatabase copy is gone, hence the closed
    // block before this call.
    QSqlDatabase::removeDatabase(lockName);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "TestDatabase.moc"
