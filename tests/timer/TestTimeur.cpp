// The alarm's arithmetic and the clock's readings, in virtual time.
#include "VirtualClock.h"
#include "core/Session.h"
#include "timer/Timeur.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Tests Timeur on its own, without windows. Timeur is built over a Session and a VirtualClock and
// reads and writes the alarm's state in that session.
class TestTimeur : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void clockReadings_data();
    void clockReadings();
    void anotherReadingLeavesTheClockAsItIs();
    void delayOfOneHourFifteenRingsThenAndNotBefore();
    void aDueOrPastAlarmShowsZeroNotANegativeTime();
    void postponingAddsTenMinutesToTheRingingMoment();
    void aChangeOfTheTimeOfDayNeitherFiresNorDelaysTheAlarm();
    void closingWithNoDelayDisarmsAndClearsEverySession();
    void loadArmsTheAlarmAskedForEverySession();
    void durationsAreShownModulo24Hours_data();
    void durationsAreShownModulo24Hours();
    void colourCycleComesBackToTheButtonFace();
    void animationFrames();

private:
    Session m_session;
    VirtualClock m_clock;
};

void TestTimeur::init()
{
    // Both are reset for each test, so no state carries over, and the wall clock starts at 10:00.
    m_session = Session {};
    m_clock = VirtualClock {};
    m_clock.setWallOrigin(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
}

void TestTimeur::clockReadings_data()
{
    QTest::addColumn<int>("choix");
    QTest::addColumn<bool>("actif");
    QTest::addColumn<QString>("horloge");
    QTest::addColumn<QString>("legende");
    // Opened at 10:00 with a delay of 00:30; read at 10:12.
    QTest::newRow("time of day") << 1 << false << u"10:12"_s << u"Heure système:"_s;
    // A 30-minute delay read 12 minutes later leaves 00:18.
    QTest::newRow("time left, armed") << 2 << true << u"00:18"_s << u"Timeur dans:"_s;
    QTest::newRow("time left, disarmed") << 2 << false << u"Inactif"_s << u"Timeur dans:"_s;
    QTest::newRow("since opening") << 3 << false << u"00:12"_s << u"Ouvert depuis:"_s;
}

void TestTimeur::clockReadings()
{
    QFETCH(int, choix);
    QFETCH(bool, actif);
    QFETCH(QString, horloge);
    QFETCH(QString, legende);
    // Reglage(hours, minutes) makes the delay value. The tests read only its time().
    m_session.TimeurReglage = Timeur::Reglage(0, 30);
    Timeur t(m_session, m_clock);
    // Loading records the opening time, which reading 3 counts from.
    t.ChargementReglages();
    // Set after loading, so the row alone decides whether the alarm is armed.
    m_session.TimeurActif = actif ? kTrue : kFalse;
    m_clock.advance(12min);
    const auto a = t.TexteHorloge(choix);
    QVERIFY(a);
    QCOMPARE(a->horloge, horloge);
    QCOMPARE(a->legende, legende);
}

void TestTimeur::anotherReadingLeavesTheClockAsItIs()
{
    Timeur t(m_session, m_clock);
    // Readings outside 1 to 3 return nothing, and the caller leaves the clock as it is.
    QVERIFY(!t.TexteHorloge(0));
    QVERIFY(!t.TexteHorloge(4));
}

void TestTimeur::delayOfOneHourFifteenRingsThenAndNotBefore()
{
    Timeur t(m_session, m_clock);
    t.ChargementReglages();
    m_session.TimeurReglage = Timeur::Reglage(1, 3 * 5);
    QCOMPARE(t.texteReglage(), u"01:15:00"_s);
    // The alarm time is now plus the delay: 10:00 plus 1:15.
    QCOMPARE(t.heureAlerte(), u"11:15:00"_s);
    t.Active();
    m_clock.advance(5min);
    // The countdown starts when the timer window closes.
    t.FermetureReglage();
    QVERIFY(isTrue(m_session.TimeurActif));
    QCOMPARE(m_session.TimeurTempsEnCours, QDateTime(QDate(2026, 3, 2), QTime(11, 20)));
    m_clock.advance(75min - 1s);
    QVERIFY(!t.AlarmeEchue());
    m_clock.advance(1s);
    QVERIFY(t.AlarmeEchue());
    // Once disarmed, the alarm is never due, even past its moment.
    t.Desactive();
    QVERIFY(!t.AlarmeEchue());
}

void TestTimeur::aDueOrPastAlarmShowsZeroNotANegativeTime()
{
    m_session.TimeurReglage = Timeur::Reglage(0, 5);
    Timeur t(m_session, m_clock);
    t.ChargementReglages();
    t.Active();
    m_clock.advance(5min);
    // At the due moment, and three hours after it, time left is clamped to zero.
    QCOMPARE(t.TexteHorloge(2)->horloge, u"00:00"_s);
    m_clock.advance(3h);
    QCOMPARE(t.resteAvantAlarme(), 0s);
    QCOMPARE(t.TexteHorloge(2)->horloge, u"00:00"_s);
}

void TestTimeur::postponingAddsTenMinutesToTheRingingMoment()
{
    // Armed at 9:50 for 10:00, postponed at 10:03: it rings again at 10:10.
    m_clock.setWallOrigin(QDateTime(QDate(2026, 3, 2), QTime(9, 50)));
    m_session.TimeurReglage = Timeur::Reglage(0, 10);
    Timeur t(m_session, m_clock);
    t.ChargementReglages();
    t.Active();
    m_clock.advance(13min);
    QVERIFY(t.AlarmeEchue());
    // Due at 10:00 and postponed at 10:03, it rings at 10:10, not 10:13.
    t.Rappel();
    QVERIFY(isTrue(m_session.TimeurActif));
    QCOMPARE(m_session.TimeurTempsEnCours, QDateTime(QDate(2026, 3, 2), QTime(10, 10)));
    QVERIFY(!t.AlarmeEchue());
    m_clock.advance(7min - 1s);
    QVERIFY(!t.AlarmeEchue());
    m_clock.advance(1s);
    QVERIFY(t.AlarmeEchue());
    t.Arrete();
    QVERIFY(!isTrue(m_session.TimeurActif));
    QVERIFY(!t.AlarmeEchue());
}

void TestTimeur::aChangeOfTheTimeOfDayNeitherFiresNorDelaysTheAlarm()
{
    m_session.TimeurReglage = Timeur::Reglage(0, 30);
    Timeur t(m_session, m_clock);
    t.ChargementReglages();
    t.Active();
    // Summer time: the time of day jumps an hour forward, the elapsed time does not.
    m_clock.setWallOrigin(m_clock.wallNow().addSecs(3600));
    m_clock.advance(10min);
    QVERIFY(!t.AlarmeEchue());
    QCOMPARE(t.TexteHorloge(2)->horloge, u"00:20"_s);
    // And back: the alarm still rings thirty minutes after it was armed.
    m_clock.setWallOrigin(m_clock.wallNow().addSecs(-2 * 3600));
    m_clock.advance(20min);
    QVERIFY(t.AlarmeEchue());
}

void TestTimeur::closingWithNoDelayDisarmsAndClearsEverySession()
{
    Timeur t(m_session, m_clock);
    // With a delay of 00:00, closing clears both flags. With a 5-minute delay below, both are
    // kept.
    m_session.TimeurReglage = Timeur::Reglage(0, 0);
    m_session.TimeurActif = kTrue;
    m_session.TimeurTouteSession = kTrue;
    t.FermetureReglage();
    QVERIFY(!isTrue(m_session.TimeurActif));
    QVERIFY(!isTrue(m_session.TimeurTouteSession));

    // A delay keeps both.
    m_session.TimeurReglage = Timeur::Reglage(0, 5);
    m_session.TimeurActif = kTrue;
    m_session.TimeurTouteSession = kTrue;
    t.FermetureReglage();
    QVERIFY(isTrue(m_session.TimeurActif));
    QVERIFY(isTrue(m_session.TimeurTouteSession));
}

void TestTimeur::loadArmsTheAlarmAskedForEverySession()
{
    Timeur t(m_session, m_clock);
    m_session.TimeurReglage = Timeur::Reglage(2, 0);
    m_session.TimeurTouteSession = kTrue;
    // With TouteSession set, loading arms the alarm from the opening: 10:00 plus 2 hours gives
    // 12:00.
    t.ChargementReglages();
    QVERIFY(isTrue(m_session.TimeurActif));
    QCOMPARE(m_session.HeureOuverture, QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    QCOMPARE(m_session.TimeurTempsEnCours, QDateTime(QDate(2026, 3, 2), QTime(12, 0)));

    // Without it, the alarm keeps the state it had.
    m_session.TimeurTouteSession = kFalse;
    m_session.TimeurActif = kFalse;
    t.ChargementReglages();
    QVERIFY(!isTrue(m_session.TimeurActif));
    m_session.TimeurActif = kTrue;
    t.ChargementReglages();
    QVERIFY(isTrue(m_session.TimeurActif));

    // A delay the store could not read counts as none.
    m_session.TimeurReglage = QDateTime();
    QCOMPARE(t.delai(), 0s);
    QCOMPARE(Timeur::heuresDe(QDateTime()), 0);
}

void TestTimeur::durationsAreShownModulo24Hours_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << u"00:00"_s;
    // Seconds are truncated. 4500 s is 75 minutes, giving 01:15. 86460 s is a day plus 60 s,
    // giving 00:01. A negative value gives 00:00.
    QTest::newRow("seconds are dropped") << qint64(59) << u"00:00"_s;
    QTest::newRow("one hour fifteen") << qint64(4500) << u"01:15"_s;
    QTest::newRow("a day and a minute") << qint64(86460) << u"00:01"_s;
    QTest::newRow("negative") << qint64(-60) << u"00:00"_s;
}

void TestTimeur::durationsAreShownModulo24Hours()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(Timeur::hhmm(std::chrono::seconds(seconds)), text);
}

void TestTimeur::colourCycleComesBackToTheButtonFace()
{
    // Starting from 4, the cycle goes 1, 2, 3, 4. The value 0 also goes to 1.
    qint16 c = 4;
    QList<qint16> seen;
    for (int i = 0; i < 4; ++i) {
        c = Timeur::CouleurSuivante(c);
        seen << c;
    }
    QCOMPARE(seen, (QList<qint16> {1, 2, 3, 4}));
    QCOMPARE(Timeur::CouleurSuivante(0), qint16(1));
}

void TestTimeur::animationFrames()
{
    QStringList armed;
    QStringList disarmed;
    // Frames 0 to 5, armed and disarmed, compared against the fixed lists of file names.
    for (int f = 0; f <= 5; ++f) {
        armed << Timeur::ImageLogo(true, f);
        disarmed << Timeur::ImageLogo(false, f);
    }
    QCOMPARE(armed,
             (QStringList {u"TIMER4.BMP"_s, u"TIMER1.BMP"_s, u"TIMER2.BMP"_s, u"TIMER1.BMP"_s, u"TIMER3.BMP"_s,
                           u"TIMER1.BMP"_s}));
    QCOMPARE(disarmed,
             (QStringList {u"TIMER2D.BMP"_s, u"TIMER1D.BMP"_s, u"TIMER2D.BMP"_s, u"TIMER1D.BMP"_s, u"TIMER2D.BMP"_s,
                           u"TIMER3D.BMP"_s}));
}

QTEST_GUILESS_MAIN(TestTimeur)
#include "TestTimeur.moc"
