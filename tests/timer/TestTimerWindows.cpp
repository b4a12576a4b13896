// The clock, its menu and the alarm in the real main window, offscreen and in virtual time.
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/SettingsStore.h"
#include "timer/MainClock.h"
#include "timer/Timeur.h"
#include "timer/TimeurAlerteFrm.h"
#include "timer/TimeurFrm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Drives the real main window's clock label, its Horloge menu, the timer window and the alarm
// window. init() builds a fresh fixture for each test, and start() opens the main window on it.
// Time moves only through m_f->fakes.clock. The clock's five-second timer is never left to fire on
// its own; tick() calls its slot instead. The checks read the session in memory, the settings
// store and the visible widgets.
class TestTimerWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void clockMenuEntries_data();
    void clockMenuEntries();
    void clockColourCyclesAndIsStored();
    void timerWindowOpensOnceFromEachEntry_data();
    void timerWindowOpensOnceFromEachEntry();
    void slidersArmTheAlarmAndClosingStoresTheSettings();
    void aSliderMovedArmsTheAlarmFromNow_data();
    void aSliderMovedArmsTheAlarmFromNow();
    void closingWithNoDelayDisarms();
    void alarmRingsPostponesAndStops();

private:
    VklanguesFrm* start();
    template <class W> QList<W*> open() const;
    static bool activate(QWidget* w);
    QVariant stored(const QString& key, const QString& kind) const;
    QLabel* label(const QString& name) const;
    QAction* action(const QString& name) const;
    void tick();

    // Rebuilt for each test by init(). It holds the fake clock, the sound log, the session and the
    // resources folder that the main window reads.
    std::unique_ptr<StartupFixture> m_f;
    // Filled by start(). cleanup() resets it before m_f, because start() built it from *m_f.
    std::unique_ptr<Demarage> m_demarage;
};

void TestTimerWindows::initTestCase()
{
    // Qt's test mode sends QStandardPaths to test locations, so the settings these tests write
    // stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestTimerWindows::init()
{
    m_f = std::make_unique<StartupFixture>();
    // Each test needs a settings file and the checked files written before the window starts, or
    // start() has nothing to load.
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
    // Every reading expected later is counted from this 10:00 wall origin, for example 11:05 after
    // the 65 minutes in clockMenuEntries.
    m_f->fakes.clock.setWallOrigin(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
}

void TestTimerWindows::cleanup()
{
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestTimerWindows::start()
{
    // Returns null when the corpus cannot be written, so each test's QVERIFY(main) fails instead
    // of running without data.
    if (!writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42))
        return nullptr;
    return MainWindowUnderTest::start(*m_f, m_demarage);
}

template <class W> QList<W*> TestTimerWindows::open() const
{
    // Lists only the windows of type W that are visible now. The tests use its size to count open
    // timer and alarm windows.
    return MainWindowUnderTest::visible<W>(m_demarage->mainWindow());
}

bool TestTimerWindows::activate(QWidget* w)
{
    return MainWindowUnderTest::activate(w);
}

QVariant TestTimerWindows::stored(const QString& key, const QString& kind) const
{
    // Reads back what the store holds for the key and kind. A "Log" value compares as -1 when true
    // and 0 when false.
    return m_demarage->mainWindow()->settings()->LitUtilisateur(key, kind);
}

QLabel* TestTimerWindows::label(const QString& name) const
{
    return m_demarage->mainWindow()->findChild<QLabel*>(name);
}

QAction* TestTimerWindows::action(const QString& name) const
{
    return m_demarage->mainWindow()->findChild<QAction*>(name);
}

void TestTimerWindows::tick()
{
    // The clock's five-second timer, run by hand in virtual time.
    auto* timer = m_demarage->mainWindow()->findChild<QTimer*>(u"TimeurTemps"_s);
    // Checks that the timer exists, runs every 5000 ms and is active before its work is done by
    // hand. A clock stopped by the code under test would otherwise go unnoticed.
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 5000);
    QVERIFY(timer->isActive());
    auto* clock = m_demarage->mainWindow()->findChild<MainClock*>(u"MainClock"_s);
    QVERIFY(clock);
    clock->TimeurTemps_Timer();
}

void TestTimerWindows::clockMenuEntries_data()
{
    // The MnuHorloge entry triggered. "choix" is the reading expected in ChoixHorloge, and "coche"
    // is the only entry of 1 to 4 expected to be checked.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QString>("legende");
    QTest::addColumn<int>("coche"); // the item ticked then
    QTest::newRow("1 time of day") << 1 << true << 1 << u"Heure système:"_s << 1;
    QTest::newRow("2 time left") << 2 << true << 2 << u"Timeur dans:"_s << 2;
    QTest::newRow("3 since opening") << 3 << true << 3 << u"Ouvert depuis:"_s << 3;
    // Hiding keeps the reading chosen before (3, set first).
    QTest::newRow("4 hidden") << 4 << false << 3 << u"Ouvert depuis:"_s << 4;
    // Configuring the timer, the clock hidden: it comes back with that reading, beside the timer's window.
    QTest::newRow("5 configure the timer") << 5 << true << 3 << u"Ouvert depuis:"_s << 3;
}

void TestTimerWindows::clockMenuEntries()
{
    QFETCH(int, item);
    QFETCH(bool, shown);
    QFETCH(int, choix);
    QFETCH(QString, legende);
    QFETCH(int, coche);
    VklanguesFrm* main = start();
    QVERIFY(main);
    QVERIFY(label(u"Horloge"_s)->isVisible());
    // Reading 3 is picked first, so rows 4 and 5 can show that hiding and showing keep it.
    action(u"MnuHorloge3"_s)->trigger();
    // For row 5 the clock is hidden first, so that configuring the timer has to bring it back.
    if (item == 5)
        action(u"MnuHorloge4"_s)->trigger();
    // 65 minutes after the 10:00 origin gives 11:05 for the time of day and 01:05 since opening.
    m_f->fakes.clock.advance(65min);

    action(u"MnuHorloge%1"_s.arg(item))->trigger();
    // Only entry 5 opens the timer window.
    QCOMPARE(open<TimeurFrm>().size(), item == 5 ? 1 : 0);
    QCOMPARE(isTrue(m_f->session.HorlogeAfficher), shown);
    QCOMPARE(int(m_f->session.ChoixHorloge), choix);
    QCOMPARE(label(u"Horloge"_s)->isVisible(), shown);
    QCOMPARE(label(u"HorlogeTxt"_s)->isVisible(), shown);
    QCOMPARE(label(u"HorlogeTxt"_s)->text(), legende);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(action(u"MnuHorloge%1"_s.arg(i))->isChecked(), i == coche);
    QCOMPARE(stored(u"HorlogeAfficher"_s, u"Log"_s).toInt(), shown ? -1 : 0);
    QCOMPARE(stored(u"ChoixHorloge"_s, u"Num"_s).toInt(), choix);
    // Expected readings by item. Item 1 is overridden by 11:05 below, item 2 shows Inactif because
    // no alarm is armed, and item 3 shows 01:05.
    const QStringList texts {u"10:00"_s, u"Inactif"_s, u"01:05"_s};
    if (item <= 3)
        QCOMPARE(label(u"Horloge"_s)->text(), item == 1 ? u"11:05"_s : texts[item - 1]);
    if (item == 5)
        QCOMPARE(label(u"Horloge"_s)->text(), u"01:05"_s);

    // A fresh load of the settings brings back the same tick and the same clock.
    m_f->session.HorlogeAfficher = shown ? kFalse : kTrue;
    m_f->session.ChoixHorloge = 1;
    main->ChargementEtConfigurationDesVariables();
    QCOMPARE(int(m_f->session.ChoixHorloge), choix);
    QCOMPARE(label(u"Horloge"_s)->isVisible(), shown);
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(action(u"MnuHorloge%1"_s.arg(i))->isChecked(), i == coche);
}

void TestTimerWindows::clockColourCyclesAndIsStored()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    QLabel* horloge = label(u"Horloge"_s);
    // The session starts at colour 3, so five clicks make a full turn back to 3 and then to 4.
    const qint16 first = m_f->session.HorlogeCouleur;
    QCOMPARE(first, qint16(3));
    // The first click goes from 3 to 4. Colour 4 paints the application palette's button colour.
    QTest::mouseClick(horloge, Qt::LeftButton);
    QCOMPARE(m_f->session.HorlogeCouleur, qint16(4));
    QCOMPARE(horloge->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    // 4 wraps to 1. Two more clicks reach 3 before the fifth click returns to 4, the value that
    // must be stored.
    QTest::mouseClick(horloge, Qt::LeftButton);
    QCOMPARE(horloge->palette().color(QPalette::Window), QColor(0x80, 0x80, 0xFF));
    QTest::mouseClick(horloge, Qt::LeftButton);
    QTest::mouseClick(horloge, Qt::LeftButton);
    QCOMPARE(horloge->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x00));
    QTest::mouseClick(horloge, Qt::LeftButton);
    QCOMPARE(m_f->session.HorlogeCouleur, qint16(4));
    QCOMPARE(stored(u"HorlogeCouleur"_s, u"Num"_s).toInt(), 4);
}

void TestTimerWindows::timerWindowOpensOnceFromEachEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Fichier > Timeur") << u"MnuTimeur"_s;
    QTest::newRow("Configuration > Du Timeur") << u"MnuDuTimeur"_s;
    QTest::newRow("Horloge > Configurer le timeur") << u"MnuHorloge5"_s;
    QTest::newRow("tool-bar key Timeur") << u"IconTimeur"_s;
}

void TestTimerWindows::timerWindowOpensOnceFromEachEntry()
{
    QFETCH(QString, entry);
    VklanguesFrm* main = start();
    QVERIFY(main);
    const VbBool aleatoire = m_f->session.ModeAleatoire;
    QAction* a = action(entry);
    QVERIFY(a && a->isEnabled());
    // A second trigger must bring up the same window, not open another.
    a->trigger();
    a->trigger();
    QCOMPARE(open<TimeurFrm>().size(), 1);
    QPointer<TimeurFrm> w = open<TimeurFrm>().first();
    QCOMPARE(w->windowTitle(), u"Timeur"_s);
    // Opening the timer window must not touch ModeAleatoire.
    QCOMPARE(m_f->session.ModeAleatoire, aleatoire);
    // Nothing was armed by opening it.
    QVERIFY(!isTrue(m_f->session.TimeurActif));
    QVERIFY(w->findChild<QPushButton*>(u"TimeurBtActive"_s)->isEnabled());
    QVERIFY(!w->findChild<QPushButton*>(u"TimeurBtDesactive"_s)->isEnabled());
    // The timer window must first be active. Activating the main window then deletes it, which
    // nulls the QPointer w.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(activate(main));
    QTRY_VERIFY(!w);
}

void TestTimerWindows::slidersArmTheAlarmAndClosingStoresTheSettings()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    action(u"MnuTimeur"_s)->trigger();
    QPointer<TimeurFrm> w = open<TimeurFrm>().value(0);
    QVERIFY(w);
    // Cleared so that only the arming animation's sound is counted below.
    m_f->fakes.sound.played.clear();
    // Moving a slider arms the alarm at once and greys the arm button.
    w->findChild<QSlider*>(u"HeureReglage"_s)->setValue(1);
    QVERIFY(isTrue(m_f->session.TimeurActif));
    QVERIFY(!w->findChild<QPushButton*>(u"TimeurBtActive"_s)->isEnabled());
    // The minute slider steps by five minutes, so value 3 with 1 hour gives 01:15.
    w->findChild<QSlider*>(u"MinuteReglage"_s)->setValue(3);
    QCOMPARE(m_f->session.TimeurReglage.time(), QTime(1, 15));
    QCOMPARE(w->findChild<QLabel*>(u"Label7"_s)->text(), u"01:15:00"_s);
    // Label8 shows when the alarm would ring: now plus 75 minutes.
    QCOMPARE(w->findChild<QLabel*>(u"Label8"_s)->text(),
             m_f->fakes.clock.wallNow().addSecs(75 * 60).time().toString(u"hh:mm:ss"_s));
    // The arming's animation rings once, at its second frame.
    for (int i = 0; i < 8; ++i)
        w->TimeurTimLogo_Timer();
    QCOMPARE(m_f->fakes.sound.played.filter(u"Reveil.wav"_s).size(), 1);
    QTest::mouseClick(w->findChild<QCheckBox*>(u"TimeurChkActiverTouteSession"_s), Qt::LeftButton);
    QVERIFY(isTrue(m_f->session.TimeurTouteSession));

    // Two minutes pass before closing, so the checks can tell a countdown started at closing from
    // one started at the slider move.
    m_f->fakes.clock.advance(2min);
    const QDateTime closing = m_f->fakes.clock.wallNow();
    QTest::mouseClick(w->findChild<QPushButton*>(u"TimeurBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!w);
    QCOMPARE(stored(u"TimeurActif"_s, u"Log"_s).toInt(), -1);
    QCOMPARE(stored(u"TimeurTouteSession"_s, u"Log"_s).toInt(), -1);
    QCOMPARE(stored(u"TimeurReglage"_s, u"Tim"_s).toDateTime().time(), QTime(1, 15));
    // The countdown starts at the closing.
    QCOMPARE(m_f->session.TimeurTempsEnCours, closing.addSecs(75 * 60));
    // No time has passed since closing, so the clock still shows the full 01:15.
    action(u"MnuHorloge2"_s)->trigger();
    QCOMPARE(label(u"Horloge"_s)->text(), u"01:15"_s);
}

void TestTimerWindows::aSliderMovedArmsTheAlarmFromNow_data()
{
    // The slider moved with the keyboard, so many steps; the delay it then holds.
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("minutes");
    QTest::newRow("minutes, from a delay of 00:00") << u"MinuteReglage"_s << 1 << 5;
    // Each Right key moves the minute slider five minutes, so three steps make 15.
    QTest::newRow("minutes, three steps") << u"MinuteReglage"_s << 3 << 15;
    QTest::newRow("hours") << u"HeureReglage"_s << 1 << 60;
}

void TestTimerWindows::aSliderMovedArmsTheAlarmFromNow()
{
    QFETCH(QString, slider);
    QFETCH(int, steps);
    QFETCH(int, minutes);
    // A new learner: no delay, the alarm not armed.
    VklanguesFrm* main = start();
    QVERIFY(main);
    // A fresh store holds a delay of 00:00, so the first key press alone sets the delay.
    QCOMPARE(m_f->session.TimeurReglage.time(), QTime(0, 0));
    action(u"MnuTimeur"_s)->trigger();
    QPointer<TimeurFrm> w = open<TimeurFrm>().value(0);
    QVERIFY(w);
    // The window is made active before keys are sent to its slider.
    QVERIFY(activate(w));
    // A while after the window opened, the learner moves a slider.
    m_f->fakes.clock.advance(2min);
    auto* s = w->findChild<QSlider*>(slider);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(s, Qt::Key_Right);
    QVERIFY(isTrue(m_f->session.TimeurActif));
    // The clock's next ticks ring nothing before the delay has passed from the move.
    for (int i = 0; i < 3; ++i) {
        m_f->fakes.clock.advance(5s);
        tick();
    }
    QVERIFY2(open<TimeurAlerteFrm>().isEmpty(), "the alarm rang at once");
    QVERIFY(w && w->isVisible());
    action(u"MnuHorloge2"_s)->trigger();
    // For 5 minutes, 4:45 is left, and hhmm drops the seconds to give 00:04.
    QCOMPARE(label(u"Horloge"_s)->text(), Timeur::hhmm(std::chrono::minutes(minutes) - 15s));
    // This brings the time elapsed since the move to the delay less 5 s, so nothing rings yet.
    m_f->fakes.clock.advance(std::chrono::minutes(minutes) - 20s);
    tick();
    QVERIFY(open<TimeurAlerteFrm>().isEmpty());
    // The last 5 s reach the delay exactly, and the alarm window opens on that tick.
    m_f->fakes.clock.advance(5s);
    tick();
    QCOMPARE(open<TimeurAlerteFrm>().size(), 1);
}

void TestTimerWindows::closingWithNoDelayDisarms()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    // Set before opening, so the window's checkbox starts checked.
    m_f->session.TimeurTouteSession = kTrue;
    action(u"MnuTimeur"_s)->trigger();
    QPointer<TimeurFrm> w = open<TimeurFrm>().value(0);
    QVERIFY(w);
    QVERIFY(w->findChild<QCheckBox*>(u"TimeurChkActiverTouteSession"_s)->isChecked());
    // The arm button arms even with a delay of 00:00.
    QTest::mouseClick(w->findChild<QPushButton*>(u"TimeurBtActive"_s), Qt::LeftButton);
    QVERIFY(isTrue(m_f->session.TimeurActif));
    // Closing with no delay clears both the armed flag and the every-session flag, in memory and
    // in the store.
    QTest::mouseClick(w->findChild<QPushButton*>(u"TimeurBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!w);
    QVERIFY(!isTrue(m_f->session.TimeurActif));
    QVERIFY(!isTrue(m_f->session.TimeurTouteSession));
    QCOMPARE(stored(u"TimeurActif"_s, u"Log"_s).toInt(), 0);
    QCOMPARE(stored(u"TimeurTouteSession"_s, u"Log"_s).toInt(), 0);
}

void TestTimerWindows::alarmRingsPostponesAndStops()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    action(u"MnuTimeur"_s)->trigger();
    QPointer<TimeurFrm> w = open<TimeurFrm>().value(0);
    QVERIFY(w);
    // Value 6 on the five-minute slider is 30 minutes, counted from the click on OK below.
    w->findChild<QSlider*>(u"MinuteReglage"_s)->setValue(6);
    QTest::mouseClick(w->findChild<QPushButton*>(u"TimeurBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!w);
    QVERIFY(isTrue(m_f->session.TimeurActif));

    // One second short of the delay, the alarm must not ring.
    m_f->fakes.clock.advance(30min - 1s);
    tick();
    QVERIFY(open<TimeurAlerteFrm>().isEmpty());
    m_f->fakes.clock.advance(1s);
    const QDateTime due = m_f->fakes.clock.wallNow();
    m_f->fakes.sound.played.clear();
    // The count is taken before the ringing tick, so the one wait that ringing adds can be checked
    // as 1000 ms.
    const auto blocking = m_f->fakes.clock.blockingWaits.size();
    tick();
    QCOMPARE(open<TimeurAlerteFrm>().size(), 1);
    QPointer<TimeurAlerteFrm> alerte = open<TimeurAlerteFrm>().first();
    QCOMPARE(alerte->windowModality(), Qt::ApplicationModal);
    QCOMPARE(m_f->fakes.clock.blockingWaits.size(), blocking + 1);
    QCOMPARE(m_f->fakes.clock.blockingWaits.back(), 1000ms);
    // Ringing once per turn of the picture; the next ticks open no second window.
    for (int i = 0; i < 12; ++i)
        alerte->TimeurAlerteTimer_Timer();
    QCOMPARE(m_f->fakes.sound.played.filter(u"Reveil.wav"_s).size(), 2);
    // While the modal alarm window is open, further ticks must not open a second one.
    tick();
    tick();
    QCOMPARE(open<TimeurAlerteFrm>().size(), 1);
    QCOMPARE(alerte->findChild<QLabel*>(u"TimeurAlerteTxtHeure"_s)->text(),
             m_f->fakes.clock.wallNow().time().toString(u"hh:mm:ss"_s));

    // Postponed three minutes later: it rings again ten minutes after it was due.
    m_f->fakes.clock.advance(3min);
    QTest::mouseClick(alerte->findChild<QPushButton*>(u"TimeurAlerteBtRappel"_s), Qt::LeftButton);
    QTRY_VERIFY(!alerte);
    QVERIFY(isTrue(m_f->session.TimeurActif));
    // The new moment is counted from when it was due, not from the click three minutes later.
    QCOMPARE(m_f->session.TimeurTempsEnCours, due.addSecs(10 * 60));
    // 10 minutes from due, less the 3 minutes spent, leaves 7 minutes (420 s), inside the range
    // checked.
    const qint64 left = m_f->fakes.clock.wallNow().secsTo(m_f->session.TimeurTempsEnCours);
    QVERIFY(left > 6 * 60 && left <= 7 * 60);
    m_f->fakes.clock.advance(std::chrono::seconds(left - 1));
    tick();
    QVERIFY(open<TimeurAlerteFrm>().isEmpty());
    m_f->fakes.clock.advance(1s);
    tick();
    alerte = open<TimeurAlerteFrm>().value(0);
    QVERIFY(alerte);
    // OK stops the alarm: it is disarmed, and an hour later nothing rings.
    QTest::mouseClick(alerte->findChild<QPushButton*>(u"TimeurAlerteBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!alerte);
    QVERIFY(!isTrue(m_f->session.TimeurActif));
    m_f->fakes.clock.advance(1h);
    tick();
    QVERIFY(open<TimeurAlerteFrm>().isEmpty());
}

QTEST_MAIN(TestTimerWindows)
#include "TestTimerWindows.moc"
