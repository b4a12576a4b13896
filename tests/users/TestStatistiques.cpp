// The session records and the figures of the closing window, on a settings file of a temporary folder.
#include "core/Session.h"
#include "store/SettingsStore.h"
#include "users/Statistiques.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

// Each test function, and each data row of it, gets a fresh default settings file from init, and
// cleanup closes it again. Rows the program would never write are put in with sql, and recount
// gives the totals that the program's figures must match.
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
    void impossibleStoredValuesAreHeldWithinBounds_data();
    void impossibleStoredValuesAreHeldWithinBounds();
    void summariesFollowEveryWriter_data();
    void summariesFollowEveryWriter();
    void progressHasAFewHundredPointsAtMost_data();
    void progressHasAFewHundredPointsAtMost();
    void progressIsDatedAndEndsWithThePresentSession_data();
    void progressIsDatedAndEndsWithThePresentSession();
    void aSessionIsFiledOnItsRealAnswers_data();
    void aSessionIsFiledOnItsRealAnswers();
    void theEndOfASessionGoesToItsLearner();
    void aFailedRecordKeepsNothing();
    void trendLine();

private:
    bool sql(const QStringList& statements);
    // The totals worked out from every record as the closing window takes them, without summaries.
    TotauxStatistiques recount();

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

// Runs the statements in order on the store's own connection and stops at the first one that
// fails, logging it and returning false. invalidateSchema is called only when all of them succeed,
// since the statements may drop tables or triggers that the store's database knows of.
bool TestStatistiques::sql(const QStringList& statements)
{
    QSqlQuery q(m_store->database().connection());
    for (const QString& s : statements) {
        if (!q.exec(s)) {
            qWarning() << s << q.lastError().text();
            return false;
        }
    }
    m_store->database().invalidateSchema();
    return true;
}

TotauxStatistiques TestStatistiques::recount()
{
    // Starts at one opening and nothing else, which is the present session as LitTotaux(…, 0, 0)
    // counts it. Each record is then held to what a session can have: at most 366 × 24 × 60 =
    // 527040 minutes, 0 or 1 opening, a result of 0 to 100 %, and a weighted sum of at most 100
    // per minute.
    TotauxStatistiques t {1, 0, 0, 0};
    for (const EnregistrementSession& f : LitStatistiques(*m_store)) {
        const double minutes = std::clamp(f.tempspasse, 0, 366 * 24 * 60);
        t.ouvertures += std::clamp(f.acces, 0, 1);
        t.minutes += minutes;
        t.pondere += std::clamp(double(f.resultatMoyen), 0.0, 100 * minutes);
        t.resultats += std::clamp(f.resultat, 0, 100);
    }
    return t;
}

void TestStatistiques::init()
{
    // Each test function gets its own file in the shared temporary folder. The old file is removed
    // first, because init runs again for each data row under the same name.
    const QString path = m_dir.filePath(u"VKini-%1.mdb"_s.arg(QLatin1StringView(QTest::currentTestFunction())));
    QFile::remove(path);
    QVERIFY(SettingsStore::createDefault(path, m_dir.path()));
    m_store = SettingsStore::open(path);
    QVERIFY(m_store);
}

void TestStatistiques::cleanup()
{
    // Closes the file before the next init removes it.
    m_store.reset();
}

void TestStatistiques::minutesCountWholeHours_data()
{
    // Seconds left over are dropped, so 3930 s, which is 65 minutes 30 seconds, counts as 65; a
    // negative span counts as 0.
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
    // The start is at half past eleven at night, so the two-hour row crosses midnight and must
    // still count 120.
    const QDateTime debut(QDate(2026, 3, 1), QTime(23, 30));
    QCOMPARE(MinutesEntieres(debut, debut.addSecs(secondes)), minutes);
}

void TestStatistiques::recordOfASession_data()
{
    // resultatMoyen is the result times the whole minutes, with a result of 0 counted as 1: 80 ×
    // 65 = 5200, max(0, 1) × 10 = 10, and 50 × 0 = 0 for a session under a minute.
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

    // Once filed and read back, the record keeps its minutes, its weighted result and its date.
    QVERIFY(AjouteEnregistrement(*m_store, f));
    const QList<EnregistrementSession> lues = LitStatistiques(*m_store);
    QCOMPARE(lues.size(), 1);
    QCOMPARE(lues[0].tempspasse, tempspasse);
    QCOMPARE(lues[0].resultatMoyen, resultatMoyen);
    QCOMPARE(lues[0].date, f.date);
}

void TestStatistiques::generalPage_data()
{
    // In row one, 10, 20 and 30 minutes at 50, 70 and 90 %, plus an empty present session, make 4
    // openings, 60 minutes and 15 minutes per opening. The plain average, 210 / 4 = 52.5, shows 52
    // %, and the weighted one, (500 + 1400 + 2700) / 60 ≈ 76.7, shows 76 %, so both are cut down
    // rather than rounded. With no minute at all, the weighted figure equals the plain average,
    // (40 + 80) / 2 = 60 %.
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
    // Values go in pairs, minutes then result; an odd last value is left out.
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2)
        QVERIFY(AjouteEnregistrement(*m_store,
                                     FicheDeSession(u"Utilisateur1"_s, stored[i + 1], t0, t0.addSecs(60 * stored[i]))));
    // LitTotaux adds the present session's result and minutes to the filed records.
    const PageGenerale p = TextesGenerale(LitTotaux(*m_store, resultatSession, minutesSession));
    QCOMPARE((QStringList {p.ouvertures, p.tempsPasse, p.tempsMoyen, p.moyenne, p.moyennePonderee}), texts);
}

// Records another program, a damaged disk or a clock set back left: every figure stays one a session can
// have, never "0 H -1 ''" nor 250 %.
void TestStatistiques::impossibleStoredValuesAreHeldWithinBounds_data()
{
    QTest::addColumn<QStringList>("rows"); // Acces, utilisateur, resultat, resultatMoyen, tempspasse, Date
    QTest::addColumn<QStringList>("texts"); // openings, time, average time, average, weighted
    const QString u = u"'Utilisateur1'"_s;
    const QString d = u"'2026-03-01T09:00:00'"_s;
    QTest::newRow("negative minutes") << QStringList {u"1, %1, 50, -50, -1, %2"_s.arg(u, d)}
                                      << QStringList {u"2"_s, u"0 H 00 ''"_s, u"0 ''"_s, u"25%"_s, u"25%"_s};
    // Three openings: two records and the present session. The minutes are 10 + 0, since -100000
    // counts as none, which makes 3 per opening. The results are (50 + 50 + 0) / 3 = 33 %, and the
    // weighted figure is 500 / 10 = 50 %.
    QTest::newRow("minutes far below zero")
        << QStringList {u"1, %1, 50, 500, 10, %2"_s.arg(u, d), u"1, %1, 50, 0, -100000, %2"_s.arg(u, d)}
        << QStringList {u"3"_s, u"0 H 10 ''"_s, u"3 ''"_s, u"33%"_s, u"50%"_s};
    // A result of 250 counts as 100 and -40 counts as 0, giving (100 + 0 + 0) / 3 = 33 %. The
    // weighted 2500 is held to 100 × 10 = 1000 and -400 to 0, giving 1000 / 20 = 50 %.
    QTest::newRow("results above 100 and below 0")
        << QStringList {u"1, %1, 250, 2500, 10, %2"_s.arg(u, d), u"1, %1, -40, -400, 10, %2"_s.arg(u, d)}
        << QStringList {u"3"_s, u"0 H 20 ''"_s, u"6 ''"_s, u"33%"_s, u"50%"_s};
    // An opening count of 7 counts as 1 and -3 counts as 0, so with the present session there are
    // 2 openings.
    QTest::newRow("openings other than one")
        << QStringList {u"7, %1, 60, 600, 10, %2"_s.arg(u, d), u"-3, %1, 60, 600, 10, %2"_s.arg(u, d)}
        << QStringList {u"2"_s, u"0 H 20 ''"_s, u"10 ''"_s, u"60%"_s, u"60%"_s};
    // A weighted value of 100000 is held to 100 × 10 minutes, so the weighted figure reads 100 %.
    QTest::newRow("weighted past its minutes") << QStringList {u"1, %1, 80, 100000, 10, %2"_s.arg(u, d)}
                                               << QStringList {u"2"_s, u"0 H 10 ''"_s, u"5 ''"_s, u"40%"_s, u"100%"_s};
    // Every column is at the 64-bit limits. The minutes top out at 527040, which is 8784 hours and
    // 263520 per opening; the openings count as 1 and 0, and the results as 100 and 0.
    QTest::newRow("the largest numbers") << QStringList {
        u"9223372036854775807, %1, 9223372036854775807, 9223372036854775807, "
        "9223372036854775807, %2"_s.arg(u, d),
        u"-9223372036854775808, %1, -9223372036854775808, -9223372036854775808, "
        "-9223372036854775808, %2"_s.arg(
            u, d)} << QStringList {u"2"_s, u"8784 H 00 ''"_s, u"263520 ''"_s, u"50%"_s, u"100%"_s};
    // Text and NULL count as nothing, so the single opening is the present session's alone.
    QTest::newRow("text and nothing") << QStringList {u"'un', %1, 'beaucoup', NULL, 'dix', 'hier'"_s.arg(u),
                                                      u"NULL, NULL, NULL, NULL, NULL, NULL"_s}
                                      << QStringList {u"1"_s, u"0 H 00 ''"_s, u"0 ''"_s, u"0%"_s, u"0%"_s};
}

void TestStatistiques::impossibleStoredValuesAreHeldWithinBounds()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, texts);
    // A record is filed through the program first, before the table is emptied and refilled with
    // the raw rows.
    QVERIFY(AjouteEnregistrement(*m_store, FicheDeSession(u"Utilisateur1"_s, 0, QDateTime(), QDateTime())));
    QStringList statements {u"DELETE FROM StatistiquesTable"_s};
    for (const QString& r : rows)
        statements << u"INSERT INTO StatistiquesTable VALUES (%1)"_s.arg(r);
    QVERIFY(sql(statements));
    // The present session: no minute, no answer.
    const PageGenerale p = TextesGenerale(LitTotaux(*m_store, 0, 0));
    QCOMPARE((QStringList {p.ouvertures, p.tempsPasse, p.tempsMoyen, p.moyenne, p.moyennePonderee}), texts);
    // The plot takes the same bounds.
    for (const PointProgres& point : LitProgression(*m_store, u"Utilisateur1"_s).points) {
        QVERIFY(point.resultat >= 0 && point.resultat <= 100);
        QVERIFY(point.minutes >= 0);
    }
    // And totals given from elsewhere too.
    const PageGenerale folle = TextesGenerale({-5, -90, -1e30, 1e300});
    QCOMPARE((QStringList {folle.ouvertures, folle.tempsPasse, folle.moyenne}),
             (QStringList {u"1"_s, u"0 H 00 ''"_s, u"100%"_s}));
}

// The summaries that make the closing window quick follow the records whoever writes them: the program,
// or another one changing, removing or adding records; made from the records already there, and for the
// reading only when the file cannot be written.
void TestStatistiques::summariesFollowEveryWriter_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("readOnly");
    // Every statement runs after four records, rowids 1 to 4, have been filed for Utilisateur1.
    QTest::newRow("the program only") << QStringList {} << false;
    QTest::newRow("a result changed") << QStringList {u"UPDATE StatistiquesTable SET resultat = 10 WHERE rowid = 2"_s}
                                      << false;
    QTest::newRow("a learner and a day changed")
        << QStringList {u"UPDATE StatistiquesTable SET utilisateur = 'UTILISATEUR2', Date = '2025-01-01' WHERE rowid = 1"_s}
        << false;
    QTest::newRow("records removed") << QStringList {u"DELETE FROM StatistiquesTable WHERE rowid <= 2"_s} << false;
    QTest::newRow("every record removed") << QStringList {u"DELETE FROM StatistiquesTable"_s} << false;
    QTest::newRow("a record added by hand")
        << QStringList {u"INSERT INTO StatistiquesTable VALUES (1, 'Utilisateur1', 30, 90, 3, '2026-03-02')"_s}
        << false;
    QTest::newRow("summaries dropped by another program") << QStringList {u"DROP TABLE StatistiquesTotaux"_s} << false;
    QTest::newRow("a trigger dropped by another program")
        << QStringList {u"DROP TRIGGER StatistiquesAjout"_s,
                        u"INSERT INTO StatistiquesTable VALUES (1, 'Utilisateur1', 30, 90, 3, '2026-03-02')"_s}
        << false;
    QTest::newRow("a read-only file without summaries")
        << QStringList {u"DROP TRIGGER StatistiquesAjout"_s,
                        u"INSERT INTO StatistiquesTable VALUES (1, 'Utilisateur1', 30, 90, 3, '2026-03-02')"_s}
        << true;
}

void TestStatistiques::summariesFollowEveryWriter()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, readOnly);
    const QDateTime t0(QDate(2026, 3, 1), QTime(9, 0));
    for (const auto& [resultat, minutes] : {std::pair {50, 10}, {70, 20}, {90, 30}, {20, 5}})
        QVERIFY(
            AjouteEnregistrement(*m_store, FicheDeSession(u"Utilisateur1"_s, resultat, t0, t0.addSecs(60 * minutes))));
    QVERIFY(sql(statements));
    // The program files its next session whatever was done.
    if (!readOnly)
        QVERIFY(AjouteEnregistrement(*m_store, FicheDeSession(u"Utilisateur1"_s, 40, t0, t0.addSecs(480))));
    // When read-only, the store is closed and the same file is opened again in ReadOnly mode, so
    // the readings below must work without writing to it.
    if (readOnly) {
        const QString path = m_store->database().path();
        m_store.reset();
        auto db = Database::open(path, Database::Mode::ReadOnly);
        QVERIFY(db);
        m_store = std::make_unique<SettingsStore>(std::move(db));
    }
    // The records, recounted without summaries, are what LitTotaux must give. It is read twice, so
    // that the second reading, made after whatever the first one set up, must agree as well.
    const TotauxStatistiques attendu = recount();
    for (int fois = 0; fois < 2; ++fois) {
        const TotauxStatistiques lu = LitTotaux(*m_store, 0, 0);
        QCOMPARE(lu.ouvertures, attendu.ouvertures);
        QCOMPARE(lu.minutes, attendu.minutes);
        QCOMPARE(lu.pondere, attendu.pondere);
        QCOMPARE(lu.resultats, attendu.resultats);
    }
    QList<EnregistrementSession> siennes;
    for (const EnregistrementSession& f : LitStatistiques(*m_store)) {
        // Learner names are matched whatever their case, and LitProgression is asked for in lower
        // case.
        if (f.utilisateur.compare(u"utilisateur1"_s, Qt::CaseInsensitive) == 0)
            siennes << f;
    }
    const Progression p = LitProgression(*m_store, u"utilisateur1"_s);
    QCOMPARE(p.sessions, int(siennes.size()));
    // With this few sessions, points are one per session, numbered from 1 in record order.
    QCOMPARE(p.joursParPoint, 0);
    QCOMPARE(p.points.size(), siennes.size());
    for (qsizetype i = 0; i < siennes.size(); ++i) {
        QCOMPARE(p.points[i].x, double(i + 1));
        QCOMPARE(p.points[i].resultat, double(siennes[i].resultat));
        QCOMPARE(p.points[i].minutes, double(siennes[i].tempspasse));
    }
    // Nothing was written to a file read only.
    if (readOnly) {
        QSqlQuery q(m_store->database().connection());
        // The dropped trigger has not been made again.
        QVERIFY(q.exec(u"SELECT count(*) FROM sqlite_master WHERE name = 'StatistiquesAjout'"_s) && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
    }
}

// One point per session up to a few hundred; past that, a point per day, per week or per few weeks, the
// mean of the results and the sum of the minutes of its sessions. Sessions without a date are counted,
// but have no day to be drawn at.
void TestStatistiques::progressHasAFewHundredPointsAtMost_data()
{
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("everyDays"); // days between two sessions; 0: all on one day
    QTest::addColumn<int>("joursParPoint");
    QTest::addColumn<int>("points");
    // The 299 dated sessions and the undated one make 300 sessions, which still get a point each.
    // A negative everyDays puts that many sessions on each day, so 600 sessions at -2 fill 300
    // days. Periods start on Julian days that are multiples of their length, and such days are
    // Mondays. For 70-day periods, the first one can therefore begin before the first session, so
    // 20000 days fall over 287 periods, while 2000 days fall over 286 weeks.
    QTest::newRow("300 sessions, one point each") << 299 << 1 << 0 << 300;
    QTest::newRow("301 sessions on one day") << 301 << 0 << 1 << 1;
    QTest::newRow("600 sessions over 300 days") << 600 << -2 << 1 << 300;
    QTest::newRow("2000 sessions over 2000 days") << 2000 << 1 << 7 << 286;
    QTest::newRow("20000 sessions over 20000 days") << 20000 << 1 << 70 << 287;
}

void TestStatistiques::progressHasAFewHundredPointsAtMost()
{
    QFETCH(int, sessions);
    QFETCH(int, everyDays);
    QFETCH(int, joursParPoint);
    QFETCH(int, points);
    // A session of another learner, which LitProgression for Utilisateur1 must leave out.
    QVERIFY(AjouteEnregistrement(*m_store, FicheDeSession(u"Utilisateur2"_s, 10, QDateTime(), QDateTime())));
    // Every session of the learner lasts 10 minutes; its result alternates between 40 and 60. A session
    // without a date and another learner's are not drawn.
    const QDate debut(2020, 1, 6); // a Monday
    QStringList statements {u"BEGIN"_s};
    for (int i = 0; i < sessions; ++i) {
        // An everyDays of 1 gives one session a day; an everyDays of -2 puts session i on day i /
        // 2, two to a day.
        const int jour = everyDays >= 0 ? i * everyDays : i / -everyDays;
        statements << u"INSERT INTO StatistiquesTable VALUES (1, 'Utilisateur1', %1, %2, 10, '%3T10:00:00')"_s
                          .arg(i % 2 ? 60 : 40)
                          .arg(10 * (i % 2 ? 60 : 40))
                          .arg(debut.addDays(jour).toString(Qt::ISODate));
    }
    // The undated session, with its learner written in capitals, is counted among the sessions.
    // When points are grouped by period it has no day, and its minutes are left out of the sum
    // below.
    statements << u"INSERT INTO StatistiquesTable VALUES (1, 'UTILISATEUR1', 50, 500, 10, NULL)"_s << u"COMMIT"_s;
    QVERIFY(sql(statements));
    const Progression p = LitProgression(*m_store, u"Utilisateur1"_s);
    QCOMPARE(p.sessions, sessions + 1);
    QCOMPARE(p.joursParPoint, joursParPoint);
    QCOMPARE(p.points.size(), points);
    QVERIFY(p.points.size() <= Progression::kPlusDePoints);
    // Points kept one per session have no period to check.
    if (joursParPoint == 0)
        return;
    double minutes = 0;
    for (const PointProgres& point : p.points) {
        QVERIFY(point.resultat >= 40 && point.resultat <= 60);
        // A point starts its period: weeks on Mondays.
        QCOMPARE(qint64(point.x) % joursParPoint, 0);
        minutes += point.minutes;
    }
    // Only the dated sessions' minutes are drawn, 10 each; the undated session's 10 are not
    // included.
    QCOMPARE(minutes, 10.0 * sessions);
    QCOMPARE(QDate::fromJulianDay(qint64(p.points.first().x)).dayOfWeek(), 1);
}

// Each session's point knows when it was, to the minute; the present session, not filed yet, ends the
// progress: a point of its own, or added to the point of its day, week or weeks.
void TestStatistiques::progressIsDatedAndEndsWithThePresentSession_data()
{
    QTest::addColumn<int>("sessions"); // filed from a Monday, at 10:30, each 30 % and 10 minutes
    QTest::addColumn<int>("perDay");
    QTest::addColumn<int>("joursParPoint");
    QTest::addColumn<int>("daysAfter"); // the present session's day, after the last filed one
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("lastSessions");
    QTest::addColumn<double>("lastResult");
    QTest::addColumn<double>("lastMinutes");
    // The present session is at 90 % for 25 minutes, against filed sessions at 30 % for 10. On the
    // same day as two filed sessions it makes (30 + 30 + 90) / 3 = 50 % and 45 minutes. In the
    // same week as one, it makes (30 + 90) / 2 = 60 % and 35 minutes. In a new period it is a
    // point alone.
    QTest::newRow("none filed") << 0 << 1 << 0 << 0 << 1 << 1 << 90.0 << 25.0;
    QTest::newRow("a point each") << 3 << 1 << 0 << 0 << 4 << 1 << 90.0 << 25.0;
    QTest::newRow("the same day as the last, by day") << 400 << 2 << 1 << 0 << 200 << 3 << 50.0 << 45.0;
    QTest::newRow("the next day, by day") << 400 << 2 << 1 << 1 << 201 << 1 << 90.0 << 25.0;
    // 400 days from Monday 6 January 2020 end on Monday 8 February 2021, alone in its week.
    QTest::newRow("the same week, by week") << 400 << 1 << 7 << 6 << 58 << 2 << 60.0 << 35.0;
    QTest::newRow("the next week, by week") << 400 << 1 << 7 << 7 << 59 << 1 << 90.0 << 25.0;
}

void TestStatistiques::progressIsDatedAndEndsWithThePresentSession()
{
    QFETCH(int, sessions);
    QFETCH(int, perDay);
    QFETCH(int, joursParPoint);
    QFETCH(int, daysAfter);
    QFETCH(int, points);
    QFETCH(int, lastSessions);
    QFETCH(double, lastResult);
    QFETCH(double, lastMinutes);
    const QDate debut(2020, 1, 6);
    QStringList statements {u"BEGIN"_s};
    for (int i = 0; i < sessions; ++i)
        statements << u"INSERT INTO StatistiquesTable VALUES (1, 'Utilisateur1', 30, 300, 10, '%1T10:30:00')"_s.arg(
            debut.addDays(i / perDay).toString(Qt::ISODate));
    statements << u"COMMIT"_s;
    QVERIFY(sql(statements));
    Progression p = LitProgression(*m_store, u"Utilisateur1"_s);
    // Points are grouped only past the point limit; 3 sessions, or none, keep one point each.
    QCOMPARE(p.joursParPoint, sessions > Progression::kPlusDePoints ? joursParPoint : 0);
    if (p.joursParPoint == 0) {
        // When points are one per session, x counts from 1 and jour is the Julian day plus 10.5 /
        // 24 for 10:30. When points are grouped, jour is the period's first day, the same as x.
        for (qsizetype i = 0; i < p.points.size(); ++i) {
            QCOMPARE(p.points[i].x, double(i + 1));
            QCOMPARE(p.points[i].jour, debut.addDays(i).toJulianDay() + 10.5 / 24);
        }
    } else {
        for (const PointProgres& point : p.points)
            QCOMPARE(point.jour, point.x);
    }
    QVERIFY(!p.presente);
    // The present session is at 18:00 on the last filed day plus daysAfter; max keeps day 0 when
    // nothing is filed.
    const QDateTime maintenant(debut.addDays(std::max(0, sessions - 1) / perDay + daysAfter), QTime(18, 0));
    AjouteSessionPresente(p, 90, 25, maintenant);
    QVERIFY(p.presente);
    QCOMPARE(p.points.size(), points);
    const PointProgres& last = p.points.last();
    QCOMPARE(last.sessions, lastSessions);
    QCOMPARE(last.resultat, lastResult);
    QCOMPARE(last.minutes, lastMinutes);
    if (p.joursParPoint == 0) {
        QCOMPARE(last.x, double(points));
        QCOMPARE(last.jour, JourDe(maintenant));
        // 18:00 is three quarters of the day.
        QCOMPARE(last.jour, maintenant.date().toJulianDay() + 0.75);
    } else {
        // The point starts the period the present session falls in.
        QVERIFY(last.x <= maintenant.date().toJulianDay());
        QVERIFY(maintenant.date().toJulianDay() < last.x + p.joursParPoint);
    }
}

// The result display starts at 10 of 10 so as to read 100 % before any answer; the session is filed on
// the answers really given, and a session without any is filed at 0 %, as one without a good answer.
void TestStatistiques::aSessionIsFiledOnItsRealAnswers_data()
{
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("resultat");
    // Two good answers of three file 66.7, rounded to 67; no answer files 0, like one bad answer.
    QTest::newRow("no answer") << 0 << 0 << 0;
    QTest::newRow("one bad answer") << 0 << 1 << 0;
    QTest::newRow("one good answer of two") << 1 << 2 << 50;
    QTest::newRow("two of three") << 2 << 3 << 67;
    QTest::newRow("every answer good") << 4 << 4 << 100;
}

void TestStatistiques::aSessionIsFiledOnItsRealAnswers()
{
    QFETCH(int, good);
    QFETCH(int, answers);
    QFETCH(int, resultat);
    Session session;
    session.HeureOuverture = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    // As the main window leaves it, and as the display reads after these answers.
    session.NbBonsResultats = 10 + good;
    session.NbResultats = 10 + answers;
    // This is what the display shows, counting the 10 of 10 it starts at: two good answers of
    // three make 12 / 13, about 92 %, while 67 is filed.
    session.ResultatSession = qint16(std::lround(100.0 * (10 + good) / (10 + answers)));
    session.goodAnswersGiven = good;
    session.answersGiven = answers;
    QCOMPARE(ResultatAEnregistrer(session), resultat);
    QVERIFY(EnregistreFinDeSession(*m_store, session, u"Utilisateur1"_s, session.HeureOuverture.addSecs(600)));
    const QList<EnregistrementSession> lues = LitStatistiques(*m_store);
    QCOMPARE(lues.size(), 1);
    QCOMPARE(lues[0].resultat, resultat);
    // The session lasts ten minutes, so the weighted result is max(resultat, 1) × 10.
    QCOMPARE(lues[0].resultatMoyen, std::max(resultat, 1) * 10);
    const PageGenerale p = TextesGenerale(LitTotaux(*m_store, 0, 0));
    // With the present session at 0 % there are two openings, so the average is half the filed
    // result, cut down: 67 / 2 shows 33 %.
    QCOMPARE(p.moyenne, u"%1%"_s.arg(resultat / 2));
}

void TestStatistiques::theEndOfASessionGoesToItsLearner()
{
    // The store already points at the next learner's table, as after a click in the choice window.
    QVERIFY(m_store->OuvreBaseUtilisateur(u"Utilisateur3"_s));
    Session session;
    session.HeureOuverture = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    // The display reads 100 %, but no answers are set as given.
    session.ResultatSession = 100;
    session.HorlogeAfficher = kFalse;
    session.ChoixHorloge = 3;
    QString error;
    QVERIFY2(EnregistreFinDeSession(*m_store, session, u"Utilisateur2"_s, session.HeureOuverture.addSecs(3930), &error),
             qPrintable(error));
    const QList<EnregistrementSession> lues = LitStatistiques(*m_store);
    QCOMPARE(lues.size(), 1);
    QCOMPARE(lues[0].utilisateur, u"Utilisateur2"_s);
    QCOMPARE(lues[0].tempspasse, 65);
    // No answer: filed at 0 %, whatever the display showed.
    QCOMPARE(lues[0].resultat, 0);
    QCOMPARE(session.ResultatSession, qint16(100));
    // The clock settings go to Utilisateur2's slot: 3, and 0 from kFalse. Utilisateur3 keeps 1 and
    // -1 and stays the open table.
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
    // The failure is reported in error, and the records stay empty.
    QVERIFY(!error.isEmpty());
    QVERIFY(LitStatistiques(*m_store).isEmpty());
}

void TestStatistiques::trendLine()
{
    // The fitted line numbers its positions from 1: 10, 20, 30 has slope 10 and is 10 at position
    // 1. One value gives a flat line, and no value gives 0.
    const DroiteTendance d = Tendance({10, 20, 30});
    QCOMPARE(d.pente, 10.0);
    QCOMPARE(d.en(1), 10.0);
    QCOMPARE(Tendance({42}).en(5), 42.0);
    QCOMPARE(Tendance({}).en(3), 0.0);
}

QTEST_GUILESS_MAIN(TestStatistiques)
#include "TestStatistiques.moc"
