// The settings database after a kill at any moment. A child process plays a learner's run of
// settings changes and finished sessions, telling the parent each write it has finished; it is killed
// with SIGKILL at a random moment. The database must then open, pass SQLite's integrity check and hold
// every write the child finished, and for the write in progress either its old or its new value.
#include "store/SettingsStore.h"
#include "users/Statistiques.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

namespace {
// The values of round `i` of the child: three settings changed together, one alone, one record.
QString langue(int i)
{
    return i % 2 ? u"DL"_s : u"ES"_s;
}
int tempo(int i)
{
    return 1 + i % 30;
}
QString choix(int i)
{
    return u"Fam%1"_s.arg(i, 9, 10, QChar(u'0'));
}
int taille(int i)
{
    return 100 + i;
}

// The child: from round `first` on, endlessly, writes round i then prints "i" once it is stored.
int writeRounds(const QString& path, int first)
{
    auto store = SettingsStore::open(path);
    if (!store || !store->OuvreBaseUtilisateur(u"Utilisateur1"_s))
        return 2;
    std::puts("ready");
    std::fflush(stdout);
    for (int i = first;; ++i) {
        // A confirmed settings window: several settings in one transaction.
        const bool saved = store->transaction([&] {
            return store->EcritUtilisateur(u"Langue2"_s, u"Txt"_s, langue(i))
                && store->EcritUtilisateur(u"PauseTempo"_s, u"Num"_s, tempo(i))
                && store->EcritUtilisateur(u"ChoixDesTextes"_s, u"Txt"_s, choix(i));
        });
        // A setting written on its own (a menu choice), and a finished session.
        EnregistrementSession fiche;
        fiche.utilisateur = u"Utilisateur1"_s;
        fiche.resultat = i % 101;
        fiche.resultatMoyen = i % 101;
        fiche.tempspasse = i;
        fiche.date = QDateTime(QDate(2026, 1, 5), QTime(9, 0)).addSecs(i);
        if (!saved || !store->EcritUtilisateur(u"TailleFenetre"_s, u"Num"_s, taille(i))
            || !AjouteEnregistrement(*store, fiche))
            return 3;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
} // namespace

class TestCrashConsistency : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedWritesLeaveOldOrNewValues();
};

void TestCrashConsistency::killedWritesLeaveOldOrNewValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"VKini.mdb"_s);
    QVERIFY(SettingsStore::createDefault(path, dir.path() + u'/'));
    std::mt19937 random(20261213);
    int done = 0; // the last round the children finished
    int records = 0;
    int landedInFlight = 0;
    for (int kill = 1; kill <= 100; ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {u"--write-rounds"_s, path, QString::number(done + 1)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(20000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 150000)(random));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (!line.trimmed().isEmpty())
                done = line.trimmed().toInt();
        }

        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(u"PRAGMA integrity_check"_s));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), u"ok"_s);
        }
        QSqlDatabase::removeDatabase(u"check"_s);

        auto store = SettingsStore::open(path);
        QVERIFY2(store, qPrintable(u"kill %1"_s.arg(kill)));
        QVERIFY(store->OuvreBaseUtilisateur(u"Utilisateur1"_s));
        // Either the round in progress landed whole in its transaction, or nothing of it.
        const int next = done + 1;
        const QString l = store->LitUtilisateur(u"Langue2"_s, u"Txt"_s).toString();
        const int t = store->LitUtilisateur(u"PauseTempo"_s, u"Num"_s).toInt();
        const QString c = store->LitUtilisateur(u"ChoixDesTextes"_s, u"Txt"_s).toString();
        const int f = store->LitUtilisateur(u"TailleFenetre"_s, u"Num"_s).toInt();
        const QString where = u"kill %1 after round %2"_s.arg(kill).arg(done);
        if (done > 0 || c == choix(next)) {
            const bool inFlight = c == choix(next);
            const int r = inFlight ? next : done;
            QVERIFY2(c == choix(r) && l == langue(r) && t == tempo(r), qPrintable(where));
            QVERIFY2(f == taille(done) || f == taille(next), qPrintable(where));
            landedInFlight += inFlight;
        }
        // Every record of a finished round, in order, and at most the one in progress.
        const QList<EnregistrementSession> fiches = LitStatistiques(*store);
        QVERIFY2(fiches.size() == done || fiches.size() == next, qPrintable(where));
        for (int i = 0; i < fiches.size(); ++i)
            QCOMPARE(fiches[i].tempspasse, i + 1);
        records = int(fiches.size());
        // The next child goes on after the last record; a round cut before its record is written again.
        done = records;
    }
    qInfo("100 kills: %d rounds stored, %d kills landed inside a round", records, landedInFlight);
    QVERIFY(records > 0);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--write-rounds") == 0)
        return writeRounds(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    TestCrashConsistency test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestCrashConsistency.moc"
