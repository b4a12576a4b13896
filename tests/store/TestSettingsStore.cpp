/*
 * Tests SettingsStore against a fresh database that createDefault builds in a temporary directory
 * before each test and that is dropped after it. Reads go through LitGeneral and LitUtilisateur
 * and writes through EcritGeneral and EcritUtilisateur, while several tests inspect or change the
 * file directly with a QSqlQuery on the store's own connection. The same executable also serves as
 * a child process: when VOCARELLE_CHILD_WRITE is set, main opens that database, writes one value,
 * announces it on stdout and waits to be killed. The store must be reset before its directory
 * goes, as cleanup does.
 */
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

// Settings round trips on a fresh delivered database per test.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void deliveredDatabaseHoldsTheWizardValues();
    void namesAndKindsMatchWithoutCase_data();
    void namesAndKindsMatchWithoutCase();
    void usersKeepTheirOwnValues();
    void missingRecordReadsWizardValueAndIsCreatedOnWrite();
    void missingFieldIsCreatedOnWrite();
    void unknownUserTableIsRefused();
    void valuesAreBoundNotSpliced();
    void aValueStoredAgainWritesNothing();
    void writeSurvivesAKilledProcess();
    void aConfirmationIsSavedWholeOrNotAtAll_data();
    void aConfirmationIsSavedWholeOrNotAtAll();

private:
    // Owns the temporary directory; destroying it deletes the database file, so it is reset only
    // after m_store.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    // The open store on m_path; some tests reset and reopen it to read what a new connection sees
    // in the file.
    std::unique_ptr<SettingsStore> m_store;
};

void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(u"VKini.mdb"_s);
    // createDefault writes the given directory into PathData instead of its wizard value, which
    // deliveredDatabaseHoldsTheWizardValues checks on its own.
    QVERIFY(SettingsStore::createDefault(m_path, u"/srv/vocarelle/"_s));
    m_store = SettingsStore::open(m_path);
    QVERIFY(m_store);
}

void TestSettingsStore::cleanup()
{
    // The store is closed before the directory is removed, so no open connection outlives its
    // file.
    m_store.reset();
    m_dir.reset();
}

void TestSettingsStore::deliveredDatabaseHoldsTheWizardValues()
{
    // Walks every setting definition: general ones must read back their wizard value once, user
    // ones in each of the five user tables that nomTableUtilisateur gives for slots 1 to 5.
    for (const SettingDef* def : TableDesReglages()) {
        const SettingDef& d = *def;
        const QString name = QString::fromUtf16(d.name);
        const QString field = QString::fromUtf16(d.field);
        // PathData holds the path passed to createDefault rather than a wizard value, so it is
        // checked after the loop.
        if (name == u"PathData"_s)
            continue;
        if (d.store == SettingStore::General) {
            QCOMPARE(m_store->LitGeneral(name, field).toString(), d.wizard.toString());
        } else {
            for (int slot = 1; slot <= 5; ++slot) {
                const QVariant v = m_store->LitUtilisateurDe(Reglages::nomTableUtilisateur(slot), name, field);
                // Fields named Tim hold date-times and are compared as QDateTime rather than as
                // text.
                if (field == u"Tim"_s)
                    QCOMPARE(v.toDateTime(), d.wizard.toDateTime());
                else
                    QCOMPARE(v.toString(), d.wizard.toString());
            }
        }
    }
    QCOMPARE(m_store->LitGeneral(u"PathData"_s, u"GTxt"_s).toString(), u"/srv/vocarelle/"_s);
    // The delivered database marks Utilisateur1 with UdefUtilisateur 1 and gives it a non-empty
    // name.
    QCOMPARE(m_store->LitGeneral(u"Utilisateur1"_s, u"UdefUtilisateur"_s).toInt(), 1);
    QVERIFY(!m_store->LitGeneral(u"Utilisateur1"_s, u"UnomUtilisateur"_s).toString().isEmpty());
    // The statistics table is delivered alongside the settings tables.
    QVERIFY(!m_store->database().tableName(u"StatistiquesTable"_s).isEmpty());
}

void TestSettingsStore::namesAndKindsMatchWithoutCase_data()
{
    QTest::addColumn<QString>("writeKey");
    QTest::addColumn<QString>("writeKind");
    QTest::addColumn<QString>("readKey");
    QTest::addColumn<QString>("readKind");
    QTest::addColumn<QVariant>("value");
    // Each row writes with one spelling of key and kind and reads with another; the value must
    // come back whatever case either side used.
    QTest::newRow("kind TxT written, Txt read")
        << u"Langue1"_s << u"TxT"_s << u"Langue1"_s << u"Txt"_s << QVariant(u"ES"_s);
    QTest::newRow("key in other case") << u"pausetempo"_s << u"num"_s << u"PauseTempo"_s << u"Num"_s << QVariant(7);
    QTest::newRow("logical kind in lower case")
        << u"ClavierMarque"_s << u"log"_s << u"CLAVIERMARQUE"_s << u"LOG"_s << QVariant(0);
}

void TestSettingsStore::namesAndKindsMatchWithoutCase()
{
    QFETCH(QString, writeKey);
    QFETCH(QString, writeKind);
    QFETCH(QString, readKey);
    QFETCH(QString, readKind);
    QFETCH(QVariant, value);
    // Without OuvreBaseUtilisateur, user reads and writes go to Utilisateur1, the table open after
    // init.
    QVERIFY(m_store->EcritUtilisateur(writeKey, writeKind, value));
    QCOMPARE(m_store->LitUtilisateur(readKey, readKind).toString(), value.toString());

    // General records and fields too: "utilisateur2" is "Utilisateur2", "Gnum" is "GNum".
    QVERIFY(m_store->EcritGeneral(u"utilisateur2"_s, u"unomutilisateur"_s, u"Léa"_s));
    QCOMPARE(m_store->LitGeneral(u"Utilisateur2"_s, u"UnomUtilisateur"_s).toString(), u"Léa"_s);
    QVERIFY(m_store->EcritGeneral(u"couleurdefond"_s, u"Gnum"_s, 4));
    QCOMPARE(m_store->LitGeneral(u"CouleurDeFond"_s, u"GNum"_s).toInt(), 4);
}

void TestSettingsStore::usersKeepTheirOwnValues()
{
    // The table name is accepted in any case, and tableUtilisateur then reports its canonical
    // spelling.
    QVERIFY(m_store->OuvreBaseUtilisateur(u"utilisateur2"_s));
    QCOMPARE(m_store->tableUtilisateur(), u"Utilisateur2"_s);
    QVERIFY(m_store->EcritUtilisateur(u"PauseTempo"_s, u"Num"_s, 7));
    QCOMPARE(m_store->LitUtilisateur(u"PauseTempo"_s, u"Num"_s).toInt(), 7);
    QVERIFY(m_store->OuvreBaseUtilisateur(u"Utilisateur1"_s));
    // Utilisateur1 still reads 5, its delivered PauseTempo, so the write of 7 stayed in
    // Utilisateur2.
    QCOMPARE(m_store->LitUtilisateur(u"PauseTempo"_s, u"Num"_s).toInt(), 5);
}

void TestSettingsStore::missingRecordReadsWizardValueAndIsCreatedOnWrite()
{
    QSqlQuery q(m_store->database().connection());
    // The rows are deleted past the store, leaving records it has to treat as missing.
    QVERIFY(q.exec(u"DELETE FROM Utilisateur1 WHERE FZXnom = 'AleatoireChoix'"_s));
    QVERIFY(q.exec(u"DELETE FROM General WHERE GIdent = 'Presentation'"_s));
    // A missing record reads as its wizard value: OOOOOOOO for AleatoireChoix and 0 for
    // Presentation.
    QCOMPARE(m_store->LitUtilisateur(u"AleatoireChoix"_s, u"Txt"_s).toString(), u"OOOOOOOO"_s);
    QCOMPARE(m_store->LitGeneral(u"Presentation"_s, u"GNum"_s).toInt(), 0);

    QVERIFY(m_store->EcritUtilisateur(u"AleatoireChoix"_s, u"Txt"_s, u"ONONONON"_s));
    QVERIFY(m_store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 1));
    // The write inserts exactly one row for the missing record, neither none nor a duplicate.
    QVERIFY(q.exec(u"SELECT count(*) FROM Utilisateur1 WHERE FZXnom = 'AleatoireChoix'"_s) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(m_store->LitUtilisateur(u"AleatoireChoix"_s, u"Txt"_s).toString(), u"ONONONON"_s);
    QCOMPARE(m_store->LitGeneral(u"Presentation"_s, u"GNum"_s).toInt(), 1);
}

void TestSettingsStore::missingFieldIsCreatedOnWrite()
{
    QSqlQuery q(m_store->database().connection());
    QVERIFY(q.exec(u"ALTER TABLE Utilisateur3 DROP COLUMN FZXTim"_s));
    // The column is dropped behind the store's back, so invalidateSchema makes it re-read which
    // columns exist before the table is opened again.
    m_store->database().invalidateSchema();
    QVERIFY(m_store->OuvreBaseUtilisateur(u"Utilisateur3"_s));
    // With the column gone, a Tim read yields a midnight time instead of failing.
    QCOMPARE(m_store->LitUtilisateur(u"TimeurReglage"_s, u"Tim"_s).toDateTime().time(), QTime(0, 0));
    const QDateTime t(QDate(1899, 12, 30), QTime(1, 35));
    // Writing recreates the column, and the date-time then comes back unchanged, date and time
    // alike.
    QVERIFY(m_store->EcritUtilisateur(u"TimeurReglage"_s, u"Tim"_s, t));
    QCOMPARE(m_store->LitUtilisateur(u"TimeurReglage"_s, u"Tim"_s).toDateTime(), t);
}

void TestSettingsStore::unknownUserTableIsRefused()
{
    // General is a real table but not a user table, and Utilisateur6 is past the five slots; both
    // are refused and the current table stays Utilisateur1.
    QVERIFY(!m_store->OuvreBaseUtilisateur(u"General"_s));
    QVERIFY(!m_store->OuvreBaseUtilisateur(u"Utilisateur6"_s));
    QCOMPARE(m_store->tableUtilisateur(), u"Utilisateur1"_s);
    // A field name carrying SQL text is refused and the write reports failure.
    QVERIFY(!m_store->EcritGeneral(u"PathData"_s, u"GTxt = 'x' --"_s, u"y"_s));
}

void TestSettingsStore::valuesAreBoundNotSpliced()
{
    // The value holds quotes and a whole SQL statement; it must be stored and read back character
    // for character, and General must still exist afterwards.
    const QString tricky = u"l'élève'); DROP TABLE General; --"_s;
    QVERIFY(m_store->EcritGeneral(u"Utilisateur3"_s, u"UnomUtilisateur"_s, tricky));
    QCOMPARE(m_store->LitGeneral(u"Utilisateur3"_s, u"UnomUtilisateur"_s).toString(), tricky);
    // A record key shaped to widen a WHERE clause matches no record and reads as 0.
    QCOMPARE(m_store->LitGeneral(u"x' OR '1'='1"_s, u"GNum"_s), QVariant(0));
    QVERIFY(!m_store->database().tableName(u"General"_s).isEmpty());
}

// The settings replayed at every start store each value as it was read: the file is not written.
void TestSettingsStore::aValueStoredAgainWritesNothing()
{
    // total_changes() counts rows changed on this connection since it opened; -1 marks a failed
    // query.
    const auto changes = [this] {
        QSqlQuery q(m_store->database().connection());
        return q.exec(u"SELECT total_changes()"_s) && q.next() ? q.value(0).toLongLong() : -1;
    };
    QVERIFY(m_store->EcritGeneral(u"CouleurDeFond"_s, u"GNum"_s, 3));
    QVERIFY(m_store->EcritUtilisateur(u"PauseTempo"_s, u"Num"_s, 7));
    const qint64 before = changes();
    // The two writes above changed rows, since 3 and 7 differ from the delivered 1 and 5.
    QVERIFY(before >= 2);
    // The same values again, with key or kind in another case and the number given as the string
    // "3"; none of these may change a row.
    QVERIFY(m_store->EcritGeneral(u"CouleurDeFond"_s, u"Gnum"_s, 3));
    QVERIFY(m_store->EcritGeneral(u"couleurdefond"_s, u"GNum"_s, u"3"_s));
    QVERIFY(m_store->EcritUtilisateur(u"PauseTempo"_s, u"Num"_s, 7));
    QCOMPARE(changes(), before);
    QVERIFY(m_store->EcritGeneral(u"CouleurDeFond"_s, u"GNum"_s, 4));
    // A real change adds exactly one row change to the count.
    QCOMPARE(changes(), before + 1);
    QCOMPARE(m_store->LitGeneral(u"CouleurDeFond"_s, u"GNum"_s).toInt(), 4);
    QCOMPARE(m_store->LitUtilisateur(u"PauseTempo"_s, u"Num"_s).toInt(), 7);
}

void TestSettingsStore::writeSurvivesAKilledProcess()
{
    // A child process writes one value, says so, then is killed before it can close anything.
    m_store.reset();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // main sees this variable and runs the child branch on m_path instead of the tests.
    env.insert(u"VOCARELLE_CHILD_WRITE"_s, m_path);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    // Waits up to 20 s for the child's line, which it prints only after EcritUtilisateur
    // succeeded.
    QVERIFY(child.waitForReadyRead(20000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("written"));
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished());

    m_store = SettingsStore::open(m_path);
    QVERIFY(m_store);
    // A new connection reads CH for Langue2, the value the child wrote.
    QCOMPARE(m_store->LitUtilisateur(u"Langue2"_s, u"Txt"_s).toString(), u"CH"_s);
}

void TestSettingsStore::aConfirmationIsSavedWholeOrNotAtAll_data()
{
    QTest::addColumn<bool>("thirdWriteFails");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<bool>("kept");
    // Only the first row keeps anything: in the second the third write names the kind Nope and
    // fails, in the third the callback returns false.
    QTest::newRow("every write done") << false << true << true;
    QTest::newRow("one write refused") << true << true << false;
    QTest::newRow("confirmation abandoned") << false << false << false;
}

void TestSettingsStore::aConfirmationIsSavedWholeOrNotAtAll()
{
    QFETCH(bool, thirdWriteFails);
    QFETCH(bool, confirmed);
    QFETCH(bool, kept);
    QString error;
    // transaction runs the callback and keeps its writes only when it returns true and none of the
    // writes inside failed; otherwise it returns false and fills error.
    const bool ok = m_store->transaction(
        [&] {
            m_store->EcritUtilisateur(u"Langue1"_s, u"Txt"_s, u"ES"_s);
            m_store->EcritGeneral(u"CouleurDeFond"_s, u"GNum"_s, 6);
            // A kind that does not exist cannot be written.
            m_store->EcritUtilisateur(u"PauseTempo"_s, thirdWriteFails ? u"Nope"_s : u"Num"_s, 7);
            return confirmed;
        },
        &error);
    QCOMPARE(ok, kept);
    // The error text is empty exactly when the writes were kept.
    QCOMPARE(error.isEmpty(), kept);
    // What another connection reads from the file.
    m_store.reset();
    m_store = SettingsStore::open(m_path);
    // FR, 1 and 5 are the delivered values, read back when nothing was kept.
    QCOMPARE(m_store->LitUtilisateur(u"Langue1"_s, u"Txt"_s).toString(), kept ? u"ES"_s : u"FR"_s);
    QCOMPARE(m_store->LitGeneral(u"CouleurDeFond"_s, u"GNum"_s).toInt(), kept ? 6 : 1);
    QCOMPARE(m_store->LitUtilisateur(u"PauseTempo"_s, u"Num"_s).toInt(), kept ? 7 : 5);
    // MessageEchecEnregistrement gives a non-empty message even for the empty error of the kept
    // row.
    QVERIFY(!MessageEchecEnregistrement(error).isEmpty());
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Child mode for writeSurvivesAKilledProcess, chosen before any test runs.
    const QString childPath = qEnvironmentVariable("VOCARELLE_CHILD_WRITE");
    if (!childPath.isEmpty()) {
        auto store = SettingsStore::open(childPath);
        if (!store || !store->EcritUtilisateur(u"Langue2"_s, u"Txt"_s, u"CH"_s))
            return 1;
        std::fputs("written\n", stdout);
        // Flushing pushes the line into the pipe at once, since stdout to a pipe is buffered by
        // the C library.
        std::fflush(stdout);
        // The child then sleeps in a loop until the parent's SIGKILL ends it.
        for (;;)
            QThread::sleep(1);
    }
    TestSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestSettingsStore.moc"
