// The session records and the figures of the closing window, on a settings file of a temporary folder.
#include "core/Session.h"
#include "store/SettingsStore.h"
#include "users/Statistiques.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestStatistiques : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void minutesCountWholeHours_data();
    void minutesCountWholeHours();
    void recordOfASession_data();
    void recordOfASession();
    void generalPage_data();
    void generalPage();
    void theEndOfASessionGoesToItsLearner();
    void aFailedRecordKeepsNothing();
    void trendLine();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

void TestStatistiques::init()
{
    const QString path = m_dir.filePath(u"VKini-%1.mdb"_s.arg(QLatin1StringView(QTest::currentTestFunction())));
    QFile::remove(path);
    QVERIFY(SettingsStore::createDefault(path, m_dir.path()));
    m_store = SettingsStore::open(path);
    QVERIFY(m_store);
}

void TestStatistiques::cleanup()
{
    m_store.reset();
}

void TestStatistiques::minutesCountWholeHours_data()
{
    QTest::addColumn<int>("secondes");
    QTest::addColumn<int>("minutes");
    QTest::newRow("59 s") << 59 << 0;
    QTest::newRow("1 h 05 min 30 s") << 3930 << 65;
    QTest::newRow("exactly two hours") << 7200 << 120;
    QTest::newRow("clock set back") << -300 << 0;
}

void TestStatistiques::minutesCountWholeHours()
{
    QFETCH(int, secondes);
    QFETCH(int, minutes);
    const QDateTime debut(QDate(2026, 3, 1), QTime(23, 30));
    QCOMPARE(MinutesEntieres(debut, debut.addSecs(secondes)), minutes);
}

void TestStatistiques::recordOfASession_data()
{
    QTest::addColumn<int>("resultat");
    QTest::addColumn<int>("secondes");
    QTest::addColumn<int>("tempspasse");
    QTest::addColumn<int>("resultatMoyen");
    QTest::newRow("1 h 05 at 80 %") << 80 << 3930 << 65 << 5200;
    QTest::newRow("0 % weighs its minutes") << 0 << 600 << 10 << 10;
    QTest::newRow("under a minute") << 50 << 30 << 0 << 0;
}

void TestStatistiques::recordOfASession()
{
    QFETCH(int, resultat);
    QFETCH(int, secondes);
    QFETCH(int, tempspasse);
    QFETCH(int, resultatMoyen);
    const QDateTime ouverture(QDate(2026, 3, 1), QTime(9, 0));
    const EnregistrementSession f = FicheDeSession(u"Utilisateur2"_s, resultat, ouverture, ouverture.addSecs(secondes));
    QCOMPARE(f.acces, 1);
    QCOMPARE(f.utilisateur, u"Utilisateur2"_s);
    QCOMPARE(f.resultat, resultat);
    QCOMPARE(f.tempspasse, tempspasse);
    QCOMPARE(f.resultatMoyen, resultatMoyen);

    QVERIFY(AjouteEnregistrement(*m_store, f));
    const QList<EnregistrementSession> lues = LitStatistiques(*m_store);
    QCOMPARE(lues.size(), 1);
    QCOMPARE(lues[0].tempspasse, tempspasse);
    QCOMPARE(lues[0].resultatMoyen, resultatMoyen);
    QCOMPARE(lues[0].date, f.date);
}

void TestStatistiques::generalPage_data()
{
    QTest::addColumn<QList<int>>("stored"); // minutes, result, … per record
    QTest::addColumn<int>("resultatSession");
    QTest::addColumn<int>("minutesSession");
    QTest::addColumn<QStringList>("texts"); // openings, time, average time, average, weighted
    QTest::newRow("three sessions and a new one")
        << QList<int> {10, 50, 20, 70, 30, 90} << 0 << 0
        << QStringList {u"4"_s, u"1 H 00 ''"_s, u"15 ''"_s, u"52%"_s, u"76%"_s};
    QTest::newRow("under an hour") << QList<int> {} << 60 << 7
                                   << QStringList {u"1"_s, u"0 H 07 ''"_s, u"7 ''"_s, u"60%"_s, u"60%"_s};
    QTest::newRow("empty table gives the present session")
        << QList<int> {} << 75 << 125 << QStringList {u"1"_s, u"2 H 05 ''"_s, u"125 ''"_s, u"75%"_s, u"75%"_s};
    QTest::newRow("no minute at all") << QList<int> {0, 40} << 80 << 0
                                      << QStringList {u"2"_s, u"0 H 00 ''"_s, u"0 ''"_s, u"60%"_s, u"60%"_s};
}

void TestStatistiques::generalPage()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, resultatSession);
    QFETCH(int, minutesSession);
    QFETCH(QStringList, texts);
    const QDateTime t0(QDate(2026, 3, 1), QTime(9, 0));
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2)
        QVERIFY(AjouteEnregistrement(*m_store,
                                     FicheDeSession(u"Utilisateur1"_s, stored[i + 1], t0, t0.addSecs(60 * stored[i]))));
    const PageGenerale p
        = TextesGenerale(SommeStatistiques(LitStatistiques(*m_store), resultatSession, minutesSession));
    QCOMPARE((QStringList {p.ouvertures, p.tempsPasse, p.tempsMoyen, p.moyenne, p.moyennePonderee}), texts);
}

void TestStatistiques::theEndOfASessionGoesToItsLearner()
{
    // The store already points at the next learner's table, as after a click in the choice window.
    QVERIFY(m_store->OuvreBaseUtilisateur(u"Utilisateur3"_s));
    Session session;
    session.HeureOuverture = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    session.ResultatSession = 0;
    session.HorlogeAfficher = kFalse;
    session.ChoixHorloge = 3;
    QString error;
    QVERIFY2(EnregistreFinDeSession(*m_store, session, u"Utilisateur2"_s, session.HeureOuverture.addSecs(3930), &error),
             qPrintable(error));
    const QList<EnregistrementSession> lues = LitStatistiques(*m_store);
    QCOMPARE(lues.size(), 1);
    QCOMPARE(lues[0].utilisateur, u"Utilisateur2"_s);
    QCOMPARE(lues[0].tempspasse, 65);
    QCOMPARE(lues[0].resultat, 0);
    QCOMPARE(session.ResultatSession, qint16(0));
    QCOMPARE(m_store->LitUtilisateurDe(u"Utilisateur2"_s, u"ChoixHorloge"_s, u"Num"_s).toInt(), 3);
    QCOMPARE(m_store->LitUtilisateurDe(u"Utilisateur2"_s, u"HorlogeAfficher"_s, u"Log"_s).toInt(), 0);
    QCOMPARE(m_store->LitUtilisateurDe(u"Utilisateur3"_s, u"ChoixHorloge"_s, u"Num"_s).toInt(), 1);
    QCOMPARE(m_store->LitUtilisateurDe(u"Utilisateur3"_s, u"HorlogeAfficher"_s, u"Log"_s).toInt(), -1);
    QCOMPARE(m_store->tableUtilisateur(), u"Utilisateur3"_s);
}

void TestStatistiques::aFailedRecordKeepsNothing()
{
    Session session;
    session.HeureOuverture = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    session.ChoixHorloge = 2;
    QString error;
    // Not a user slot: the clock settings cannot be written, and the record goes with them.
    QVERIFY(!EnregistreFinDeSession(*m_store, session, u"Personne"_s, session.HeureOuverture.addSecs(600), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(LitStatistiques(*m_store).isEmpty());
}

void TestStatistiques::trendLine()
{
    const DroiteTendance d = Tendance({10, 20, 30});
    QCOMPARE(d.pente, 10.0);
    QCOMPARE(d.en(1), 10.0);
    QCOMPARE(Tendance({42}).en(5), 42.0);
    QCOMPARE(Tendance({}).en(3), 0.0);
}

QTEST_GUILESS_MAIN(TestStatistiques)
#include "TestStatistiques.moc"
