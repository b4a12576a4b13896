// The About and system information windows opened from the real main window, offscreen.
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "sysinfo/AproposFrm.h"
#include "sysinfo/InfoSysteme.h"
#include "sysinfo/InfosysFrm.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Each test starts the real main window on a fixture corpus through start(), opens windows from
// its actions and lists them with open(); the fixture lives from init to cleanup.
class TestSysinfoWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aboutOpensOnceAndClosesOnFocusLoss_data();
    void aboutOpensOnceAndClosesOnFocusLoss();
    void aboutCyclesTheFiveFlags();
    void systemInformationOutlivesTheAboutWindow();
    void systemInformationShowsThisMachine();

private:
    VklanguesFrm* start();
    template <class W> QList<W*> open() const;
    static bool activate(QWidget* w);

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestSysinfoWindows::initTestCase()
{
    // Qt's test mode points standard paths at test locations, so the user's own settings are not
    // touched.
    QStandardPaths::setTestModeEnabled(true);
}

void TestSysinfoWindows::init()
{
    // A fresh fixture for each test, so no settings or files carry over between tests.
    m_f = std::make_unique<StartupFixture>();
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
}

void TestSysinfoWindows::cleanup()
{
    // The started application goes before the fixture it was started on.
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestSysinfoWindows::start()
{
    // A corpus is written into the fixture's resources first; if that fails, null is returned and
    // the caller's QVERIFY stops the test.
    if (!writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42))
        return nullptr;
    return MainWindowUnderTest::start(*m_f, m_demarage);
}

template <class W> QList<W*> TestSysinfoWindows::open() const
{
    return MainWindowUnderTest::visible<W>(m_demarage->mainWindow());
}

bool TestSysinfoWindows::activate(QWidget* w)
{
    return MainWindowUnderTest::activate(w);
}

void TestSysinfoWindows::aboutOpensOnceAndClosesOnFocusLoss_data()
{
    QTest::addColumn<QString>("entry");
    // Both the menu entry and the tool-bar key must open the same window.
    QTest::newRow("menu \"À propos\"") << u"MnuApropos"_s;
    QTest::newRow("tool-bar key \"A Propos\"") << u"IconAPropos"_s;
}

void TestSysinfoWindows::aboutOpensOnceAndClosesOnFocusLoss()
{
    QFETCH(QString, entry);
    VklanguesFrm* main = start();
    QVERIFY(main);
    QAction* action = main->findChild<QAction*>(entry);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    const VbBool aleatoire = m_f->session.ModeAleatoire;
    const QString jeu = m_f->session.JeuEnCours;

    // Triggered twice, yet only one About window may be open.
    action->trigger();
    action->trigger();
    QCOMPARE(open<AproposFrm>().size(), 1);
    QPointer<AproposFrm> about = open<AproposFrm>().first();
    QCOMPARE(about->windowTitle(), u"À propos"_s);
    QCOMPARE(about->findChild<QLabel*>(u"Label2"_s)->text(), u"Version 1.5.8.0"_s);
    // Opening a window is not a game key: the random mode and the game stay.
    QCOMPARE(m_f->session.ModeAleatoire, aleatoire);
    QCOMPARE(m_f->session.JeuEnCours, jeu);

    QVERIFY(QTest::qWaitForWindowActive(about));
    // Once About is active, giving the focus back to the main window destroys it, which turns the
    // QPointer null.
    QVERIFY(activate(main));
    QTRY_VERIFY(!about);
    QVERIFY(open<AproposFrm>().isEmpty());
}

void TestSysinfoWindows::aboutCyclesTheFiveFlags()
{
    // The first flag is drawn among the first four: Rnd 0.9 → the fourth (F).
    VklanguesFrm* main = start();
    QVERIFY(main);
    // The draw is scripted before the window opens, so its first flag is known.
    m_f->fakes.random.push(0.9);
    main->findChild<QAction*>(u"MnuApropos"_s)->trigger();
    AproposFrm* about = open<AproposFrm>().value(0);
    QVERIFY(about);
    // flag() counts from zero: 3 is the fourth flag, F.
    QCOMPARE(about->flag(), 3);
    QStringList shown;
    // Each tick moves to the next of the five flags, C to G, and G goes back to C.
    for (int i = 0; i < 6; ++i) {
        about->TimerDrapeau_Timer();
        shown << AproposFrm::flagFile(about->flag());
    }
    QCOMPARE(shown,
             (QStringList {u"DrapeauG.BMP"_s, u"DrapeauC.BMP"_s, u"DrapeauD.BMP"_s, u"DrapeauE.BMP"_s,
                           u"DrapeauF.BMP"_s, u"DrapeauG.BMP"_s}));
}

void TestSysinfoWindows::systemInformationOutlivesTheAboutWindow()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    main->findChild<QAction*>(u"MnuApropos"_s)->trigger();
    QPointer<AproposFrm> about = open<AproposFrm>().value(0);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    // The system information button inside About opens the second window.
    QTest::mouseClick(about->findChild<QPushButton*>(u"cmdSysInfo"_s), Qt::LeftButton);

    QCOMPARE(open<InfosysFrm>().size(), 1);
    QPointer<InfosysFrm> info = open<InfosysFrm>().first();
    // Its parent is the main window, not About, so it survives About closing.
    QCOMPARE(info->parentWidget(), main);
    QVERIFY(QTest::qWaitForWindowActive(info));
    // The About window lost the focus to it and closed; the system information stays.
    QTRY_VERIFY(!about);
    // A short pause lets any late close take place before the window is checked again.
    QTest::qWait(20);
    QVERIFY(info && info->isVisible());
    // Asked again from the menu: the same window.
    main->findChild<QAction*>(u"MnuInfoSysteme"_s)->trigger();
    QCOMPARE(open<InfosysFrm>().size(), 1);

    // Focus back on the main window closes this window too.
    QVERIFY(activate(main));
    QTRY_VERIFY(!info);
}

void TestSysinfoWindows::systemInformationShowsThisMachine()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    main->findChild<QAction*>(u"MnuInfoSysteme"_s)->trigger();
    InfosysFrm* info = open<InfosysFrm>().value(0);
    QVERIFY(info);
    QCOMPARE(info->windowTitle(), u"Information sur le système"_s);
    const InfoSysteme::Rapport r = InfoSysteme::RapportSysteme();
    // Each cell's text is compared with the figure computed here for the same machine.
    QCOMPARE(info->value(u"Frame1_1_1"_s), QDir::currentPath());
    QCOMPARE(info->value(u"Frame1_2_1"_s), m_f->session.RepWindows);
    QCOMPARE(info->value(u"Frame3_1_1"_s), r.physiqueTotal);
    QCOMPARE(info->value(u"Frame3_1_2"_s), r.virtuelleTotal);
    QCOMPARE(info->value(u"Frame4_3_1"_s), u"Linux"_s);
    QCOMPARE(info->value(u"Frame4_4_1"_s), r.version);
    QCOMPARE(info->value(u"Frame5_2_1"_s), InfoSysteme::RapportEspace(QDir::currentPath()).total);
    QVERIFY(info->value(u"Frame5_1_2"_s).startsWith(u'/'));

    // A click on a tab shows its frame; the bar plays once and ends on its first frame.
    info->TabStrip1_Click(2);
    QVERIFY(info->findChild<QWidget*>(u"Frame3"_s)->isVisible());
    QVERIFY(!info->findChild<QWidget*>(u"Frame1"_s)->isVisible());
    // From frame 0, five ticks step through frames 1 to 5 and the sixth goes back to 0.
    info->restartBar();
    for (int i = 0; i < 5; ++i) {
        info->TimerBar_Timer();
        QCOMPARE(info->barFrame(), i + 1);
    }
    info->TimerBar_Timer();
    QCOMPARE(info->barFrame(), 0);
}

QTEST_MAIN(TestSysinfoWindows)
#include "TestSysinfoWindows.moc"
