/*
 * Tests the presentation window. Five subjects turn red, then light blue, at fixed 200 ms ticks,
 * and the window closes after 175 ticks (35 s). Repeat starts the sound and the subjects again,
 * and skip cuts the sound and closes. The check box stores Presentation/GNum only on the learner's
 * clicks, and it stays clear of the buttons under larger fonts. AideVocaleActif is 1 while the
 * window is open and gets its old value back on close, destruction or program end. The main window
 * opens the presentation from a menu entry, and on a first start before any game. init sets that
 * value to 3, so a restore can be told apart from the 1 set on opening.
 */
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "help/Presentation.h"
#include "help/PresentationFRM.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/SettingsStore.h"
#include "ui/OpenWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using C = Presentation::Couleur;

class TestPresentation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void subjectsLightUpAtTheirTicks_data();
    void subjectsLightUpAtTheirTicks();
    void endsAfterThirtyFiveSecondsAndGivesTheRulesVoiceBack();
    void repeatStartsSoundAndSubjectsAgain();
    void skipCutsTheSoundAndCloses();
    void onlyTheLearnersClickStoresTheBox();
    void theBoxCaptionRunsUnderNoButton_data();
    void theBoxCaptionRunsUnderNoButton();
    void theRulesVoiceComesBackWhenTheWindowIsDestroyedOpen();
    void menuEntryOpensThePresentationOnTheRealWindow();
    void firstStartShowsThePresentationBeforeTheFirstGame();

private:
    PresentationFRM* open();
    QString lastSound() const { return m_f->fakes.sound.played.last().section(u'/', -1); }
    // Opens the settings file anew on each call instead of using m_store, and returns −99, a value
    // no check expects, when it cannot be opened.
    int storedPresentation() const
    {
        auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
        return store ? store->LitGeneral(u"Presentation"_s, u"GNum"_s).toInt() : -99;
    }
    VklanguesFrm* start();

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<Demarage> m_demarage;
    // A QPointer goes null when the window is destroyed elsewhere, so the QTRY checks accept a
    // deleted window and cleanup's delete does nothing.
    QPointer<PresentationFRM> m_window;
    FileLookup m_files;
};

void TestPresentation::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestPresentation::init()
{
    m_f = std::make_unique<StartupFixture>();
    QVERIFY(m_f->settingsCreated);
    m_store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
    QVERIFY(m_store);
    // 3 differs from the 1 the presentation sets while it runs, so its return afterwards shows the
    // value was given back.
    m_f->session.AideVocaleActif = 3;
}

void TestPresentation::cleanup()
{
    // Destroying the window writes AideVocaleActif back into the session, so the window goes
    // before the fixture that holds that session.
    delete m_window.data();
    m_demarage.reset();
    m_store.reset();
    m_f.reset();
}

PresentationFRM* TestPresentation::open()
{
    // Built directly over the fixture's session and services and the shared store, shown, then
    // loaded, which starts the sound and the ticks.
    m_window = new PresentationFRM(m_f->session, m_f->fakes.services, m_store.get(), m_files);
    m_window->show();
    m_window->Form_Load();
    return m_window;
}

VklanguesFrm* TestPresentation::start()
{
    // Returns null when the files cannot be written, which the caller's QVERIFY(main) then
    // reports.
    if (!m_f->writeCheckedFiles() || !writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42))
        return nullptr;
    return MainWindowUnderTest::load(*m_f, m_demarage);
}

void TestPresentation::subjectsLightUpAtTheirTicks_data()
{
    // ms is the fake time after opening. A tick is 200 ms, so tick n falls at n × 200 ms.
    QTest::addColumn<int>("ms");
    QTest::addColumn<QList<int>>("couleurs"); // 0 black, 1 red, 2 light blue

    // The first subject lights at tick 1, 200 ms, not at opening: 199 ms leaves all five black.
    QTest::newRow("before the first tick") << 199 << QList<int> {0, 0, 0, 0, 0};
    QTest::newRow("tick 1") << 200 << QList<int> {1, 0, 0, 0, 0};
    QTest::newRow("tick 59") << 59 * 200 << QList<int> {1, 0, 0, 0, 0};
    // At each later subject's tick the one before turns light blue and the new one red: ticks 60,
    // 120, 145 and 170 are 12, 24, 29 and 34 s.
    QTest::newRow("tick 60, 12 s") << 60 * 200 << QList<int> {2, 1, 0, 0, 0};
    QTest::newRow("tick 120, 24 s") << 120 * 200 << QList<int> {2, 2, 1, 0, 0};
    QTest::newRow("tick 145, 29 s") << 145 * 200 << QList<int> {2, 2, 2, 1, 0};
    QTest::newRow("tick 170, 34 s") << 170 * 200 << QList<int> {2, 2, 2, 2, 1};
    // Tick 174, 34.8 s, is the last one before the close at 175, with subject 5 still red.
    QTest::newRow("tick 174") << 174 * 200 << QList<int> {2, 2, 2, 2, 1};
}

void TestPresentation::subjectsLightUpAtTheirTicks()
{
    QFETCH(int, ms);
    QFETCH(QList<int>, couleurs);
    open();
    m_f->fakes.clock.advance(std::chrono::milliseconds(ms));
    for (int s = 0; s < 5; ++s)
        QCOMPARE(int(m_window->presentation().couleur(s)), couleurs[s]);
    // The window is still open on every row, the latest of them at 34.8 s.
    QVERIFY(m_window->isVisible());
}

void TestPresentation::endsAfterThirtyFiveSecondsAndGivesTheRulesVoiceBack()
{
    open();
    // Opening asks once for the loudspeakers through the message service, with this one title.
    QCOMPARE(m_f->fakes.messages.texts, QStringList {u"Veuillez allumer vos enceintes, s'il vous plaît"_s});
    QCOMPARE(m_f->fakes.messages.titles, QStringList {u"information"_s});
    QCOMPARE(lastSound(), u"presentation.wav"_s);
    // The rules are said at each new game while the presentation runs.
    QCOMPARE(m_f->session.AideVocaleActif, qint16(1));
    // 174 ticks is 34.8 s, and the window is still shown; the 175th tick, at 35 s, ends it.
    m_f->fakes.clock.advance(174 * 200ms);
    QVERIFY(m_window && m_window->isVisible());
    m_f->fakes.clock.advance(200ms);
    // The close may come after the tick returns. A deleted window (null) or a hidden one both
    // pass.
    QTRY_VERIFY(!m_window || !m_window->isVisible());
    QCOMPARE(m_f->session.AideVocaleActif, qint16(3));
    // Only the sound played on opening: the end of the presentation plays none.
    QCOMPARE(m_f->fakes.sound.played.size(), 1);
}

void TestPresentation::repeatStartsSoundAndSubjectsAgain()
{
    open();
    // Tick 130 lies between 120 and 145, so the third subject (index 2) is the red one.
    m_f->fakes.clock.advance(130 * 200ms);
    QCOMPARE(m_window->presentation().couleur(2), C::Rouge);
    // Command2 is the repeat button.
    m_window->findChild<QPushButton*>(u"Command2"_s)->click();
    QCOMPARE(m_f->fakes.sound.played.size(), 2);
    QCOMPARE(lastSound(), u"presentation.wav"_s);
    for (int s = 0; s < 5; ++s)
        QCOMPARE(m_window->presentation().couleur(s), C::Noir);
    // 35 s from the repeat, not from the opening.
    m_f->fakes.clock.advance(60 * 200ms);
    // Sixty ticks after the repeat light the second subject, as 12 s did after opening.
    QCOMPARE(m_window->presentation().couleur(1), C::Rouge);
    // 60 + 114 = 174 ticks since the repeat: still open, and the 175th closes it.
    m_f->fakes.clock.advance(114 * 200ms);
    QVERIFY(m_window && m_window->isVisible());
    m_f->fakes.clock.advance(200ms);
    QTRY_VERIFY(!m_window || !m_window->isVisible());
}

void TestPresentation::skipCutsTheSoundAndCloses()
{
    open();
    QSignalSpy closed(m_window.data(), &DialogWindow::closed);
    m_f->fakes.clock.advance(10s);
    // Command1 is the skip button: it plays clak1.wav, closes the window and gives AideVocaleActif
    // back.
    m_window->findChild<QPushButton*>(u"Command1"_s)->click();
    QCOMPARE(lastSound(), u"clak1.wav"_s);
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(m_f->session.AideVocaleActif, qint16(3));
    // No tick runs after the close.
    const int sounds = int(m_f->fakes.sound.played.size());
    // 60 s is far past the 35 s run, and no further sound means the ticks stopped with the window.
    m_f->fakes.clock.advance(60s);
    QCOMPARE(m_f->fakes.sound.played.size(), sounds);
}

void TestPresentation::onlyTheLearnersClickStoresTheBox()
{
    // A stored 1 lets the test see that opening unticks the box without writing 0.
    QVERIFY(m_store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 1));
    open();
    auto* box = m_window->findChild<QCheckBox*>(u"Check1"_s);
    QVERIFY(box && !box->isChecked());
    // Opening unticks the box without storing anything.
    QCOMPARE(storedPresentation(), 1);
    // Ticking stores 1 and unticking stores 0, as the three clicks show: 1, 0, then 1 again.
    box->click();
    QCOMPARE(storedPresentation(), 1);
    box->click();
    QCOMPARE(storedPresentation(), 0);
    box->click();
    QCOMPARE(storedPresentation(), 1);
    m_window->close();
    QCOMPARE(storedPresentation(), 1);
}

void TestPresentation::theBoxCaptionRunsUnderNoButton_data()
{
    // The font the desktop gives (0: the default one): a larger one widens the caption.
    QTest::addColumn<int>("points");
    QTest::newRow("default font") << 0;
    QTest::newRow("12 points") << 12;
    QTest::newRow("16 points") << 16;
}

void TestPresentation::theBoxCaptionRunsUnderNoButton()
{
    QFETCH(int, points);
    // The larger font is set only around open(), then put back, so the window is laid out with it
    // while later tests keep the default one.
    const QFont avant = QApplication::font();
    QFont police = avant;
    if (points > 0)
        police.setPointSize(points);
    QApplication::setFont(police);
    open();
    QApplication::setFont(avant);
    // Sizes are compared only once the window is exposed and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    auto* box = m_window->findChild<QCheckBox*>(u"Check1"_s);
    QVERIFY(box);
    // The whole caption fits in the box, the box in the window, clear of both buttons.
    QVERIFY2(box->sizeHint().width() <= box->width(),
             qPrintable(u"%1 > %2"_s.arg(box->sizeHint().width()).arg(box->width())));
    QVERIFY(m_window->rect().contains(box->geometry()));
    for (const QString& nom : {u"Command1"_s, u"Command2"_s}) {
        const auto* bouton = m_window->findChild<QPushButton*>(nom);
        QVERIFY2(!box->geometry().intersects(bouton->geometry()), qPrintable(nom));
        QVERIFY2(m_window->rect().contains(bouton->geometry()), qPrintable(nom));
    }
}

void TestPresentation::theRulesVoiceComesBackWhenTheWindowIsDestroyedOpen()
{
    // 2, not init's 3: the restore gives back whatever value was there on opening.
    m_f->session.AideVocaleActif = 2;
    open();
    QCOMPARE(m_f->session.AideVocaleActif, qint16(1));
    // Destroying the window without closing it restores the value too.
    delete m_window.data();
    QCOMPARE(m_f->session.AideVocaleActif, qint16(2));

    // The close box gives it back too.
    open();
    QCOMPARE(m_f->session.AideVocaleActif, qint16(1));
    m_window->close();
    QCOMPARE(m_f->session.AideVocaleActif, qint16(2));
}

void TestPresentation::menuEntryOpensThePresentationOnTheRealWindow()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    // voix is the value after the start, which the presentation must give back.
    const qint16 voix = m_f->session.AideVocaleActif;
    QAction* entry = main->findChild<QAction*>(u"MnuPresentation"_s);
    QVERIFY(entry && entry->isEnabled());
    entry->trigger();
    PresentationFRM* p = main->openWindows()->find<PresentationFRM>();
    QVERIFY(p);
    QCOMPARE(lastSound(), u"presentation.wav"_s);
    QCOMPARE(m_f->session.AideVocaleActif, qint16(1));
    // A second click raises the same window without starting it again.
    entry->trigger();
    QCOMPARE(main->openWindows()->find<PresentationFRM>(), p);
    // The loudspeaker message was shown once over both triggers.
    QCOMPARE(m_f->fakes.messages.texts.count(u"Veuillez allumer vos enceintes, s'il vous plaît"_s), 1);
    p->findChild<QPushButton*>(u"Command1"_s)->click();
    QTRY_VERIFY(!main->openWindows()->find<PresentationFRM>());
    QCOMPARE(m_f->session.AideVocaleActif, voix);

    // The program ending with the window open gives the setting back as well.
    entry->trigger();
    QCOMPARE(m_f->session.AideVocaleActif, qint16(1));
    m_demarage.reset();
    QCOMPARE(m_f->session.AideVocaleActif, voix);
}

void TestPresentation::firstStartShowsThePresentationBeforeTheFirstGame()
{
    // GNum 0 makes the start show the presentation. m_store is released before the start opens the
    // settings itself.
    QVERIFY(m_store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 0));
    m_store.reset();
    VklanguesFrm* main = start();
    QVERIFY(main);
    PresentationFRM* p = main->openWindows()->find<PresentationFRM>();
    QVERIFY(p);
    // While the presentation is open, the open windows report waiting and no game has been chosen.
    QVERIFY(main->openWindows()->waiting());
    QVERIFY(m_f->session.JeuEnCours.isEmpty());
    QVERIFY(!m_f->fakes.sound.played.filter(u"presentation.wav"_s).isEmpty());
    // 175 ticks end the presentation; only then is the first game set and the waiting cleared.
    m_f->fakes.clock.advance(175 * 200ms);
    QTRY_VERIFY(!main->openWindows()->find<PresentationFRM>());
    QVERIFY(!m_f->session.JeuEnCours.isEmpty());
    QVERIFY(!main->openWindows()->waiting());
}

QTEST_MAIN(TestPresentation)
#include "TestPresentation.moc"
