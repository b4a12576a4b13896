/*
 * Tests the voice help. Each leaf topic plays its sound, leaves only Stop active, and after its
 * spoken time goes back to the page it came from. Stop cuts the speech short. The main window's
 * menu entry and icon open the help window. The screenless-mode topic's script names its keys and
 * matches the table's time. Each test builds a fresh StartupFixture in init; its fake clock drives
 * every timing and its fake sound records each file played. cleanup releases the Demarage before
 * the fixture it was started from.
 */
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "VoiceScripts.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "help/AideFrm.h"
#include "help/AideVocale.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "ui/OpenWindows.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestAideVocale : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the settings the fixtures write stay
    // apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // A new fixture for every test function and every data row, so no sound list, clock time
        // or settings file carries over.
        m_f = std::make_unique<StartupFixture>();
        QVERIFY(m_f->settingsCreated);
    }
    void cleanup()
    {
        m_demarage.reset();
        m_f.reset();
    }

    void leafSpeaksThenReturnsToItsOwnPage_data();
    void leafSpeaksThenReturnsToItsOwnPage();
    void stopCutsTheExplanationShort();
    void aideEntryAndKeyOpenTheHelpOnTheRealWindow();
    void screenlessModeTopicTellsItsFiveKeys();

private:
    // Keeps only the part after the last slash of the most recent play; callers use it only after
    // an action that plays a sound.
    QString lastSound() const { return m_f->fakes.sound.played.last().section(u'/', -1); }

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
    FileLookup m_files;
};

void TestAideVocale::leafSpeaksThenReturnsToItsOwnPage_data()
{
    // items are the choice buttons clicked one after another from the summary, son is the leaf's
    // sound, secondes how long it speaks, and retour and chemin the code and path of the page
    // shown once it has spoken.
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QString>("son");
    QTest::addColumn<int>("secondes");
    QTest::addColumn<QString>("retour");
    QTest::addColumn<QString>("chemin");
    // The sound's length in milliseconds, written in the resource root; 0: no sound there, the table's
    // time holds. The head talks exactly as long (secondes is then in milliseconds).
    QTest::addColumn<int>("sonMs");

    // The return code is "0" followed by every item but the last: {1, 1, 1} comes back to 011, {9,
    // 10} to 09, and a single {4} to the summary, 0.
    QTest::newRow("hangman's goal") << QList<int> {1, 1, 1} << u"AidePE.WAV"_s << 6 << u"011"_s
                                    << u"Sommaire-Jeux-Pendu"_s << 0;
    QTest::newRow("random, item 10") << QList<int> {1, 10} << u"AideALE.WAV"_s << 9 << u"01"_s << u"Sommaire-Jeux"_s
                                     << 0;
    QTest::newRow("screen flags, item 10")
        << QList<int> {9, 10} << u"AideDRP.WAV"_s << 8 << u"09"_s << u"Sommaire-Écran"_s << 0;
    QTest::newRow("first-level leaf") << QList<int> {4} << u"AideUTI.WAV"_s << 16 << u"0"_s << u"Sommaire"_s << 0;
    // A one-second leaf: the check one millisecond before the end still falls inside the speech.
    QTest::newRow("assistant, 1 s") << QList<int> {3, 5} << u"AideCFas.WAV"_s << 1 << u"03"_s
                                    << u"Sommaire-Configuration"_s << 0;
    // Sounds longer and shorter than the table's times: the page waits for the end of the sound.
    QTest::newRow("screen flags, a sound of 8.9 s over 8")
        << QList<int> {9, 10} << u"AideDRP.WAV"_s << 8900 << u"09"_s << u"Sommaire-Écran"_s << 8900;
    // With a written sound, secondes repeats sonMs in milliseconds, so the speech ends at 4.2 s,
    // before the table's 6 s would.
    QTest::newRow("hangman's goal, a sound of 4.2 s under 6")
        << QList<int> {1, 1, 1} << u"AidePE.WAV"_s << 4200 << u"011"_s << u"Sommaire-Jeux-Pendu"_s << 4200;
}

void TestAideVocale::leafSpeaksThenReturnsToItsOwnPage()
{
    QFETCH(QList<int>, items);
    QFETCH(QString, son);
    QFETCH(int, secondes);
    QFETCH(QString, retour);
    QFETCH(QString, chemin);
    QFETCH(int, sonMs);
    // Written in lower case: the sound is found without regard to case.
    if (sonMs > 0)
        QVERIFY(writeFixtureWav(m_f->resources + u"/"_s + son.toLower(), sonMs));
    // A written sound makes secondes milliseconds (8900 gives 8.9 s); otherwise secondes counts
    // seconds (6 gives 6 s).
    const std::chrono::milliseconds parole
        = sonMs > 0 ? std::chrono::milliseconds(secondes) : std::chrono::seconds(secondes);
    // The help is built without a window, and Form_Load is called before any click, as when the
    // help opens.
    AideVocale aide(m_f->session, m_f->fakes.services, m_files);
    aide.Form_Load();
    for (int i : items)
        aide.AideBtChoix_Click(i);
    QVERIFY(aide.parle());
    QCOMPARE(lastSound(), son);
    // While it speaks, Stop is shown and the choice items are inactive.
    QVERIFY(aide.stopVisible() && !aide.itemsActifs());
    // Nothing but Stop acts meanwhile.
    aide.Btprecedent_Click();
    aide.AideBtChoix_Click(1);
    QVERIFY(aide.parle());
    // Stepping to one millisecond short of the spoken time, then the last millisecond, pins the
    // end exactly: a 6 s leaf still speaks at 5.999 s and is silent at 6.000 s.
    m_f->fakes.clock.advance(parole - 1ms);
    QVERIFY(aide.parle());
    m_f->fakes.clock.advance(1ms);
    QVERIFY(!aide.parle());
    QCOMPARE(aide.code(), retour);
    QCOMPARE(aide.chemin(), chemin);
    // The navigation buttons show on every page but the summary, code 0.
    QCOMPARE(aide.navigationVisible(), retour != u"0"_s);
    // The items shown must equal what itemsDe gives for the return code, so the page is rebuilt
    // from its code alone.
    QCOMPARE(aide.items(), AideVocale::itemsDe(retour));
}

void TestAideVocale::stopCutsTheExplanationShort()
{
    AideVocale aide(m_f->session, m_f->fakes.services, m_files);
    aide.Form_Load();
    // Item 5 from the summary is itself a leaf: its title and its sound come at once.
    aide.AideBtChoix_Click(5);
    QCOMPARE(aide.titre(), u"TIMEUR"_s);
    QCOMPARE(lastSound(), u"AideTIM.WAV"_s);
    m_f->fakes.clock.advance(3s);
    // Stop plays its own click sound and brings back the summary at once, without waiting for the
    // spoken time.
    aide.StopBT_Click();
    QCOMPARE(lastSound(), u"clack.WAV"_s);
    QVERIFY(!aide.parle());
    QCOMPARE(aide.code(), u"0"_s);
    QCOMPARE(aide.titre(), u"SOMMAIRE"_s);
    // The stopped explanation's end does not come back later.
    aide.AideBtChoix_Click(1);
    // Twenty seconds later, the page opened by item 1 (01) is still shown, so no return to the
    // summary was left pending from the stopped leaf.
    m_f->fakes.clock.advance(20s);
    QCOMPARE(aide.code(), u"01"_s);
}

void TestAideVocale::aideEntryAndKeyOpenTheHelpOnTheRealWindow()
{
    // The main window is loaded over the checked files and a 42-text corpus written into the
    // resource root.
    QVERIFY(m_f->writeCheckedFiles() && writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42));
    VklanguesFrm* main = MainWindowUnderTest::load(*m_f, m_demarage);
    QVERIFY(main);
    // Both entries are tried in turn, each opening its own help window and closing it before the
    // next.
    for (const QString& name : {u"MnuAide"_s, u"IconAide"_s}) {
        QAction* a = main->findChild<QAction*>(name);
        QVERIFY2(a && a->isEnabled(), qPrintable(name));
        a->trigger();
        AideFrm* w = main->openWindows()->find<AideFrm>();
        QVERIFY(w);
        // Choice 4 is the first-level leaf of the data table above, so the click starts a speech.
        w->findChild<QPushButton*>(u"AideBtChoix4"_s)->click();
        QVERIFY(w->aide().parle());
        // stops counts the calls that stop a sound; a rise after close shows that the speech was
        // cut.
        const int stops = m_f->fakes.sound.stops;
        // Leaving while it speaks silences the explanation, then closes.
        w->close();
        QVERIFY(m_f->fakes.sound.stops > stops);
        // QTRY_VERIFY lets the event loop run until the window leaves the open windows, which need
        // not happen inside close().
        QTRY_VERIFY(!main->openWindows()->find<AideFrm>());
    }
    // F1 is the menu entry's shortcut; the screenless test opens the help with that key.
    QCOMPARE(main->findChild<QAction*>(u"MnuAide"_s)->shortcut(), QKeySequence(Qt::Key_F1));
}

void TestAideVocale::screenlessModeTopicTellsItsFiveKeys()
{
    // What the learner hears: the five keys of the mode, each with what it does, within the time the
    // window gives the explanation.
    const VoiceScriptResult scripts
        = LitRepertoireVoix(qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data/voices"_s);
    // The scripts come from the data/voices folder of the source tree named by
    // VOCARELLE_SOURCE_DIR, and the text heard is the segments' texts joined by spaces.
    const VoiceScript* script = scripts.find(u"AideMSE.WAV"_s);
    QVERIFY(script);
    QString dit;
    for (const VoiceSegment& s : script->segments)
        dit += s.text + u' ';
    // Each phrase is checked on its own, so a failure names the missing one.
    for (const QString& touche : {u"F3"_s, u"zéro"_s, u"1 pour"_s, u"2 pour"_s, u"3 pour"_s, u"point"_s, u"réécouter"_s,
                                  u"revient au menu"_s, u"quitte"_s})
        QVERIFY2(dit.contains(touche), qPrintable(touche));
    // Page 08 is this topic's leaf. Its table time in seconds must equal the script's maxSeconds
    // exactly, and be over 10 s.
    const AideVocale::Feuille* feuille = AideVocale::feuille(u"08"_s);
    QVERIFY(feuille);
    QVERIFY(script->maxSeconds > 10);
    QCOMPARE(double(feuille->secondes), script->maxSeconds);

    // Offered on the summary of the help window, opened with F1, chosen with the mouse.
    QVERIFY(m_f->writeCheckedFiles() && writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42));
    VklanguesFrm* main = MainWindowUnderTest::start(*m_f, m_demarage);
    QVERIFY(main);
    // A real key press on the main window, not a triggered action, opens the help here.
    QTest::keyClick(main, Qt::Key_F1);
    AideFrm* w = main->openWindows()->find<AideFrm>();
    QVERIFY(w);
    // The eighth subtitle is visible on the summary with the topic's caption.
    QLabel* titre = w->findChild<QLabel*>(u"SousTitre8"_s);
    QVERIFY(titre && titre->isVisible());
    QCOMPARE(titre->text(), u"Mode sans écran"_s);
    QTest::mouseClick(w->findChild<QPushButton*>(u"AideBtChoix8"_s), Qt::LeftButton);
    QCOMPARE(lastSound(), u"AideMSE.WAV"_s);
    QVERIFY(w->aide().parle());
    // The same boundary check as the leaf test, with the table's time: still speaking 1 ms before
    // the end, silent at the end, then back on the summary.
    m_f->fakes.clock.advance(std::chrono::seconds(feuille->secondes) - 1ms);
    QVERIFY(w->aide().parle());
    m_f->fakes.clock.advance(1ms);
    QVERIFY(!w->aide().parle());
    QCOMPARE(w->aide().code(), u"0"_s);
    QCOMPARE(w->findChild<QLabel*>(u"Titre"_s)->text(), u"SOMMAIRE"_s);
}

QTEST_MAIN(TestAideVocale)
#include "TestAideVocale.moc"
