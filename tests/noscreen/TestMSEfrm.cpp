// The screen-less window opened from the real main window, offscreen, on a small corpus, in virtual
// time: the menu entries, the keys, the buttons and what is heard and shown.
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "audio/Wav.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "noscreen/ClocheSonore.h"
#include "noscreen/MSEfrm.h"
#include "noscreen/ModeSansEcran.h"
#include "store/Corpus.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Qt test class that drives the no-screen window through the real main window. Each slot gets a
// fresh StartupFixture in init(), whose fake sound, random and clock replace real output,
// randomness and waiting, so timings are virtual seconds.
class TestMSEfrm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // In test mode, QStandardPaths resolves to test-specific locations, so no run reads or writes
    // the user's real settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();
    void learnEntryOpensTheWindowAndKeysDriveIt();
    void everyEntryOpensItsActivity_data();
    void everyEntryOpensItsActivity();
    void closingSpeaksItsPromptFirst();
    void bellIsAShortWav();

private:
    VklanguesFrm* start();
    MSEfrm* open(const QString& action);
    QStringList heard() const;
    QString label(const QString& name) const;

    // Owns the session and the fakes (sound, random, clock) that the tests script and inspect.
    std::unique_ptr<StartupFixture> m_f;
    // Holds the startup object whose mainWindow() every helper searches; it is filled by
    // MainWindowUnderTest::load.
    std::unique_ptr<Demarage> m_demarage;
};

void TestMSEfrm::init()
{
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
}

void TestMSEfrm::cleanup()
{
    // The main window goes first, before the fixture it was loaded with.
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestMSEfrm::start()
{
    // A 42-text corpus is written before the main window loads; a failed write returns null so the
    // caller's QVERIFY stops the test.
    if (!writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42))
        return nullptr;
    return MainWindowUnderTest::load(*m_f, m_demarage);
}

MSEfrm* TestMSEfrm::open(const QString& action)
{
    VklanguesFrm* main = m_demarage->mainWindow();
    auto* entry = main->findChild<QAction*>(action);
    // An entry that is missing or disabled gives null rather than a trigger that does nothing.
    if (!entry || !entry->isEnabled())
        return nullptr;
    // Cleared just before triggering, so heard() starts with the window's first sound.
    m_f->fakes.sound.played.clear();
    entry->trigger();
    auto* window = main->findChild<MSEfrm*>();
    // Null if no MSEfrm child appeared or it never became the active window.
    if (!window || !QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

QStringList TestMSEfrm::heard() const
{
    QStringList names;
    for (const QString& p : m_f->fakes.sound.played)
        names << QFileInfo(p).fileName();
    return names;
}

QString TestMSEfrm::label(const QString& name) const
{
    auto* l = m_demarage->mainWindow()->findChild<MSEfrm*>()->findChild<QLabel*>(name);
    return l ? l->text() : u"<none>"_s;
}

void TestMSEfrm::learnEntryOpensTheWindowAndKeysDriveIt()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    // Kept to prove that learning without a screen leaves the game's corpus cursor where it was.
    const int cursor = main->corpus()->selection().value(u"Num"_s).toInt();
    // Text 7 of the first fifty is learnt.
    m_f->fakes.random.push(ScriptedRandom::forDraw(7, 50));
    MSEfrm* w = open(u"MnuSansEcranApprentissage"_s);
    QVERIFY(w);
    QVERIFY(w->isModal());
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QCOMPARE(m_f->session.ModeSansEcran, qint16(1));
    // At 17 s the first language-1 text starts, after Mse0 at 0, the entry prompt at 2 and the
    // explanation at 4. Drawn text 7 gives FR007.
    m_f->fakes.clock.advance(17s);
    QCOMPARE(heard(), QStringList({u"Mse0.wav"_s, u"Mse2.wav"_s, u"MseAIDE2.wav"_s, u"FR007.Wav"_s}));
    QCOMPARE(label(u"ApprendreTxt1"_s), u"le mot 7"_s);
    QCOMPARE(label(u"ApprendreTxt2"_s), u"the word 7"_s);
    QVERIFY(w->findChild<QWidget*>(u"Panneau1"_s)->isVisible());
    QVERIFY(!w->findChild<QWidget*>(u"Panneau0"_s)->isVisible());
    auto* quitter = w->findChild<QPushButton*>(u"MseBt3"_s);
    QCOMPARE(quitter->text(), u"Arrêter"_s);
    // The button of the running activity is disabled while it runs.
    QVERIFY(!w->findChild<QPushButton*>(u"MseBt1"_s)->isEnabled());
    // The game's corpus cursor has not moved.
    QCOMPARE(main->corpus()->selection().value(u"Num"_s).toInt(), cursor);

    // "." on the keypad: back to the menu.
    QTest::keyClick(w, Qt::Key_Period, Qt::KeypadModifier);
    // The stop is immediate: Mse5 is heard at once and the caption is back to "Quitter".
    QCOMPARE(heard().last(), u"Mse5.wav"_s);
    QCOMPARE(quitter->text(), u"Quitter"_s);
    m_f->fakes.clock.advance(3s);
    QCOMPARE(heard().last(), u"Mseaide0.wav"_s);
    // "Quitter": a 3-second pause, then the closing prompt and 2 seconds later the window is gone.
    QSignalSpy closed(w, &DialogWindow::closed);
    QTest::mouseClick(quitter, Qt::LeftButton);
    m_f->fakes.clock.advance(3s);
    QCOMPARE(heard().last(), u"Mse4.wav"_s);
    QCOMPARE(closed.count(), 0);
    m_f->fakes.clock.advance(2s);
    // QTRY_COMPARE spins the event loop, so a close delivered after the virtual delay can still
    // arrive.
    QTRY_COMPARE(closed.count(), 1);
    QTRY_VERIFY(!main->findChild<MSEfrm*>());
}

void TestMSEfrm::everyEntryOpensItsActivity_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("prompt");
    // Columns: the menu entry, the mode number MSEfrm reports, and the prompt that follows Mse0
    // two seconds later. F3 opens the menu, mode 4.
    QTest::newRow("F3") << u"MnuSansEcranActivation"_s << 4 << u"Mse5.wav"_s;
    QTest::newRow("configure") << u"MnuSansEcranConfiguration"_s << 0 << u"Mse1.wav"_s;
    QTest::newRow("learn") << u"MnuSansEcranApprentissage"_s << 1 << u"Mse2.wav"_s;
    QTest::newRow("play") << u"MnuSansEcranJeu"_s << 2 << u"Mse3.wav"_s;
}

void TestMSEfrm::everyEntryOpensItsActivity()
{
    QFETCH(QString, action);
    QFETCH(int, mode);
    QFETCH(QString, prompt);
    QVERIFY(start());
    MSEfrm* w = open(action);
    QVERIFY(w);
    QCOMPARE(w->mode().mode(), mode);
    QCOMPARE(heard(), QStringList {u"Mse0.wav"_s});
    m_f->fakes.clock.advance(2s);
    QCOMPARE(heard(), QStringList({u"Mse0.wav"_s, prompt}));
    // The menu has no panel to check.
    if (mode != 4)
        QVERIFY(w->findChild<QWidget*>(u"Panneau%1"_s.arg(mode))->isVisible());
    // The F3 key opens the menu too, and a second open is the same window.
    auto* f3 = m_demarage->mainWindow()->findChild<QAction*>(u"MnuSansEcranActivation"_s);
    QCOMPARE(f3->shortcut(), QKeySequence(Qt::Key_F3));
    // A second trigger while the window is open must not add another MSEfrm.
    f3->trigger();
    QCOMPARE(m_demarage->mainWindow()->findChildren<MSEfrm*>().size(), 1);
}

void TestMSEfrm::closingSpeaksItsPromptFirst()
{
    QVERIFY(start());
    MSEfrm* w = open(u"MnuSansEcranActivation"_s);
    QVERIFY(w);
    QSignalSpy closed(w, &DialogWindow::closed);
    // Closing is deferred: the window stays visible, Mse4 plays and the mode enters its stop
    // state. The closed signal comes 2 s later.
    w->close();
    QVERIFY(w->isVisible());
    QCOMPARE(heard().last(), u"Mse4.wav"_s);
    QVERIFY(w->mode().arret());
    m_f->fakes.clock.advance(2s);
    QTRY_COMPARE(closed.count(), 1);
}

void TestMSEfrm::bellIsAShortWav()
{
    WavSound wav;
    QVERIFY(LitWav(WavDeCloche(), &wav));
    QCOMPARE(wav.format.sampleRate(), 22050);
    QCOMPARE(wav.format.channelCount(), 1);
    QCOMPARE(wav.format.sampleFormat(), FormatSon::Int16);
    // durationForBytes gives microseconds, hence the division by 1000. At 22050 Hz mono 16-bit,
    // 44100 bytes make a second, so 150–400 ms means about 6615–17640 bytes.
    const qint64 ms = wav.format.durationForBytes(qint32(wav.samples.size())) / 1000;
    QVERIFY2(ms >= 150 && ms <= 400, qPrintable(QString::number(ms)));
    // Loud enough to be heard, never clipped.
    const auto* s = reinterpret_cast<const qint16*>(wav.samples.constData());
    int peak = 0;
    // Two bytes per sample, so size()/2 samples are scanned.
    for (qsizetype i = 0; i < wav.samples.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    // A peak below 32767 means no sample reached full scale. Above 8000 is roughly a quarter of
    // it.
    QVERIFY(peak > 8000 && peak < 32767);
}

QTEST_MAIN(TestMSEfrm)
#include "TestMSEfrm.moc"
