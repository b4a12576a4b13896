// The recording window opened from the real main window, offscreen, on a small corpus, in virtual
// time: the menu entry, the lists and buttons, what is heard and shown, the alarm that waits, and the
// export read back with libsndfile.
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "core/SortieReservable.h"
#include "noscreen/Cassette.h"
#include "noscreen/MCassetteFrm.h"
#include "store/Corpus.h"
#include "timer/MainClock.h"
#include "timer/TimeurAlerteFrm.h"
#include "timer/TimeurFrm.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <sndfile.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// What readBack found in an exported file: sample rate, channel count, frames counted by reading,
// and the container type only. A file libsndfile cannot open leaves every field at zero.
struct Lu
{
    int rate {0};
    int channels {0};
    qint64 frames {0};
    int format {0};
};

// Opens the file with libsndfile and reads it to the end in blocks of 4096 frames of shorts,
// adding up the frames each read returns, so the length does not depend on the header. If sf_open
// fails, a zeroed Lu comes back and any comparison of format or rate fails.
Lu readBack(const QString& path)
{
    SF_INFO info {};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f)
        return {};
    // Counted by reading: an Ogg file's header may not give the exact length.
    std::vector<short> buffer(4096);
    qint64 frames = 0;
    sf_count_t n = 0;
    while ((n = sf_readf_short(f, buffer.data(), sf_count_t(buffer.size()))) > 0)
        frames += n;
    sf_close(f);
    // SF_FORMAT_TYPEMASK keeps only the major type (WAV, OGG, FLAC), so the test compares the
    // container and not the sample encoding inside it.
    return {info.samplerate, info.channels, frames, info.format & SF_FORMAT_TYPEMASK};
}
} // namespace

// Each test gets its own StartupFixture and main window. The recording window is reached only
// through the main window's F8 entry, as a learner reaches it, and virtual time drives the
// programme.
class TestMCassetteFrm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();
    void f8OpensTheWindowOnTheStoredLanguages();
    void playsTheProgrammeAloneAndShowsIt();
    void theAlarmWaitsForTheProgrammeToEnd();
    void quitClosesAndGivesTheOutputBack();
    void exportWritesTheProgramme_data();
    void exportWritesTheProgramme();
    void cancelledExportLeavesNoFile();
    void exportFailuresAreToldInFrench_data();
    void exportFailuresAreToldInFrench();
    void theWindowFitsTheScreen();
    void aBareNameGoesToTheMusicFolder_data();
    void aBareNameGoesToTheMusicFolder();

private:
    VklanguesFrm* start();
    MCassetteFrm* open();
    QStringList heard() const;
    void choose(const QString& combo, const QString& text);
    void click(const QString& name);
    QString text(const QString& label) const;
    // Replaces the text of a line edit as the learner does: all selected, then typed.
    void type(const QString& edit, const QString& text);
    // Sounds for texts `premier` … `dernier` in French and English.
    bool writeSounds(int premier, int dernier) const;

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
    // QPointer turns null once the window is deleted, which is what QTRY_VERIFY(!m_w) waits for
    // after a close.
    QPointer<MCassetteFrm> m_w;
};

// A fresh fixture per test: the settings store must exist and the checked files be written before
// any main window starts on them.
void TestMCassetteFrm::init()
{
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
}

// The main window goes before the fixture it was started on.
void TestMCassetteFrm::cleanup()
{
    m_demarage.reset();
    m_f.reset();
}

// Writes the 42-text fixture corpus into the resources folder, then starts the main window.
// Returns null if the corpus cannot be written. Tests that need sound files write them before
// calling this.
VklanguesFrm* TestMCassetteFrm::start()
{
    if (!writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42))
        return nullptr;
    return MainWindowUnderTest::start(*m_f, m_demarage);
}

// Refuses, with null, a menu entry that is missing, disabled or not bound to F8. Takes the first
// visible MCassetteFrm and waits until it is active. Clearing the played sounds afterwards makes
// heard() start at the window's opening.
MCassetteFrm* TestMCassetteFrm::open()
{
    VklanguesFrm* main = m_demarage->mainWindow();
    auto* entry = main->findChild<QAction*>(u"MnuCassette"_s);
    if (!entry || !entry->isEnabled() || entry->shortcut() != QKeySequence(Qt::Key_F8))
        return nullptr;
    entry->trigger();
    m_w = MainWindowUnderTest::visible<MCassetteFrm>(main).value(0);
    if (!m_w || !QTest::qWaitForWindowActive(m_w))
        return nullptr;
    m_f->fakes.sound.played.clear();
    return m_w;
}

// Bare file names only, so the expected lists do not depend on the temporary resources folder.
QStringList TestMCassetteFrm::heard() const
{
    QStringList names;
    for (const QString& p : m_f->fakes.sound.played)
        names << QFileInfo(p).fileName();
    return names;
}

// Picks an item by its exact caption. An unknown caption makes findText return -1 and fails the
// check before any index is set.
void TestMCassetteFrm::choose(const QString& combo, const QString& text)
{
    auto* c = m_w->findChild<QComboBox*>(combo);
    QVERIFY(c);
    const int i = c->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    c->setCurrentIndex(i);
}

// A hidden or disabled button fails here rather than taking a click that would do nothing.
void TestMCassetteFrm::click(const QString& name)
{
    auto* b = m_w->findChild<QPushButton*>(name);
    QVERIFY2(b && b->isVisible() && b->isEnabled(), qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Ctrl+A then typing goes through the line edit's editing path as a learner's keys do, unlike
// setText. The final comparison catches a completer or validator that changed what was typed.
void TestMCassetteFrm::type(const QString& edit, const QString& text)
{
    auto* e = m_w->findChild<QLineEdit*>(edit);
    QVERIFY(e);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(e, text);
    QCOMPARE(e->text(), text);
}

// Numbers are padded to three digits, e.g. 7 gives FR007.Wav and GB007.Wav. French sounds are 300
// ms and English ones 200 ms. The first file that cannot be written stops the loop with false.
bool TestMCassetteFrm::writeSounds(int premier, int dernier) const
{
    for (int n = premier; n <= dernier; ++n) {
        const QString num = u"%1"_s.arg(n, 3, 10, QChar(u'0'));
        if (!writeFixtureWav(m_f->resources + u"/SonsFr/FR%1.Wav"_s.arg(num), 300)
            || !writeFixtureWav(m_f->resources + u"/SonsGb/GB%1.Wav"_s.arg(num), 200))
            return false;
    }
    return true;
}

QString TestMCassetteFrm::text(const QString& label) const
{
    auto* l = m_w->findChild<QLabel*>(label);
    return l ? l->text() : u"<none>"_s;
}

void TestMCassetteFrm::f8OpensTheWindowOnTheStoredLanguages()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    // Languages are stored as 1-based numbers into the list CHINOIS, ALLEMAND, ESPAGNOL, FRANÇAIS,
    // ANGLAIS, so 2 and 3 must show as ALLEMAND and ESPAGNOL. They are written before opening
    // because the window reads them when it loads.
    main->settings()->EcritGeneral(u"MseLangue1"_s, u"GNum"_s, 2);
    main->settings()->EcritGeneral(u"MseLangue2"_s, u"GNum"_s, 3);
    MCassetteFrm* w = open();
    QVERIFY(w);
    // Maximised and without a close button: leaving goes through "Quitter".
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(text(u"Label1"_s), u"Enregistrement"_s);
    QCOMPARE(text(u"Label2_0"_s), u"Configurer"_s);
    const QStringList captions {u"Configurer"_s, u"Lancer"_s, u"Quitter"_s, u"Arrêter"_s};
    const QList<bool> enabled {false, true, true, false};
    // On the configuration panel only "Lancer" and "Quitter" can be pressed. "Configurer" is the
    // panel already shown, and "Arrêter" has nothing to stop.
    for (int i = 0; i < 4; ++i) {
        auto* b = w->findChild<QPushButton*>(u"MseBt%1"_s.arg(i));
        QVERIFY(b);
        QCOMPARE(b->text(), captions[i]);
        QCOMPARE(b->isEnabled(), enabled[i]);
    }
    QVERIFY(w->findChild<QWidget*>(u"Panneau0"_s)->isVisible());
    QVERIFY(!w->findChild<QWidget*>(u"Panneau1"_s)->isVisible());
    const auto items = [w](const QString& name) {
        QStringList l;
        auto* c = w->findChild<QComboBox*>(name);
        for (int i = 0; c && i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    };
    const QStringList langues {u"CHINOIS"_s, u"ALLEMAND"_s, u"ESPAGNOL"_s, u"FRANÇAIS"_s, u"ANGLAIS"_s};
    QCOMPARE(items(u"Combo1_0"_s), langues);
    QCOMPARE(items(u"Combo1_1"_s), langues);
    QCOMPARE(items(u"Combo1_3"_s), QStringList({u"Descendant"_s, u"Ascendant"_s, u"Aléatoire"_s, u"Révision"_s}));
    QCOMPARE(items(u"Combo1_4"_s), QStringList({u"3 Secondes"_s, u"4 Secondes"_s, u"5 Secondes"_s}));
    QCOMPARE(w->findChild<QComboBox*>(u"Combo1_0"_s)->currentText(), u"ALLEMAND"_s);
    QCOMPARE(w->findChild<QComboBox*>(u"Combo1_1"_s)->currentText(), u"ESPAGNOL"_s);
    QCOMPARE(w->findChild<QComboBox*>(u"Combo1_3"_s)->currentText(), u"Aléatoire"_s);
    QCOMPARE(w->findChild<QComboBox*>(u"Combo1_4"_s)->currentText(), u"4 Secondes"_s);
    // Every control can be found by its name.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Every interactive control must carry an object name, since the tests and the helpers
        // above find controls only by name.
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractSpinBox*>(c)
            || qobject_cast<QLineEdit*>(c) || qobject_cast<QProgressBar*>(c))
            QVERIFY2(!c->objectName().isEmpty(), c->metaObject()->className());
    }
    // The entry again: the same window.
    main->findChild<QAction*>(u"MnuCassette"_s)->trigger();
    // Triggering the entry while the window is open shows the same window, not a second one.
    QCOMPARE(MainWindowUnderTest::visible<MCassetteFrm>(main).size(), 1);
}

void TestMCassetteFrm::playsTheProgrammeAloneAndShowsIt()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    // The game's current text number is kept so the end can show that the programme never moves
    // the game's selection.
    const int cursor = main->corpus()->selection().value(u"Num"_s).toInt();
    QVERIFY(open());
    choose(u"Combo1_0"_s, u"ALLEMAND"_s);
    choose(u"Combo1_3"_s, u"Descendant"_s);
    choose(u"Combo1_4"_s, u"3 Secondes"_s);
    // "Lancer" switches to the viewing panel and leaves only "Arrêter" usable.
    click(u"MseBt1"_s);
    QVERIFY(m_w->findChild<QWidget*>(u"Panneau1"_s)->isVisible());
    QCOMPARE(text(u"Label2_20"_s), u"Visualisation"_s);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!m_w->findChild<QPushButton*>(u"MseBt%1"_s.arg(i))->isEnabled());
    QVERIFY(m_w->findChild<QPushButton*>(u"MseBt3"_s)->isEnabled());
    // The corpus's last text first, looked up by number.
    QCOMPARE(text(u"JouerTxt0"_s), u"das Wort 42"_s);
    QCOMPARE(text(u"JouerTxt1"_s), u"the word 42"_s);
    QCOMPARE(text(u"JouerTxt3"_s), u"1"_s);
    // The learner asks for a sound of the game meanwhile: not heard.
    main->findChild<QAction*>(u"MnuEcouter1"_s)->trigger();
    // At 3 s tempo: DL042 at 0 s, GB042 at 3 s, DL041 at 6 s. The game's sound asked for in
    // between never appears. JouerTxt2 shows the elapsed time as hh:mm:ss.
    m_f->fakes.clock.advance(6s);
    QCOMPARE(heard(), QStringList({u"DL042.Wav"_s, u"GB042.Wav"_s, u"DL041.Wav"_s}));
    QCOMPARE(text(u"JouerTxt0"_s), u"das Wort 41"_s);
    QCOMPARE(text(u"JouerTxt2"_s), u"00:00:06"_s);
    QCOMPARE(text(u"JouerTxt3"_s), u"2"_s);
    // The game's text has not moved.
    QCOMPARE(main->corpus()->selection().value(u"Num"_s).toInt(), cursor);

    // "Arrêter" shows the configuration at once, but the output stays held while text 41 finishes:
    // GB041 at 9 s and its pause to 12 s, which six more seconds reach.
    click(u"MseBt3"_s);
    QVERIFY(m_w->findChild<QWidget*>(u"Panneau0"_s)->isVisible());
    QVERIFY(m_f->fakes.sortie.reservee());
    m_f->fakes.clock.advance(6s);
    QVERIFY(!m_f->fakes.sortie.reservee());
    QCOMPARE(heard(), QStringList({u"DL042.Wav"_s, u"GB042.Wav"_s, u"DL041.Wav"_s, u"GB041.Wav"_s}));
    // Once the output is given back, the game's own sound for its current text is heard again.
    main->findChild<QAction*>(u"MnuEcouter1"_s)->trigger();
    QCOMPARE(heard().last(), u"CH%1.Wav"_s.arg(m_f->session.NumTexte, 3, 10, QChar(u'0')));
}

void TestMCassetteFrm::theAlarmWaitsForTheProgrammeToEnd()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    main->findChild<QAction*>(u"MnuTimeur"_s)->trigger();
    QPointer<TimeurFrm> timeur = MainWindowUnderTest::visible<TimeurFrm>(main).value(0);
    QVERIFY(timeur);
    // One minute on the timer; "OK" closes the timer window and arms it.
    timeur->findChild<QSlider*>(u"MinuteReglage"_s)->setValue(1);
    QTest::mouseClick(timeur->findChild<QPushButton*>(u"TimeurBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!timeur);
    QVERIFY(isTrue(m_f->session.TimeurActif));
    QVERIFY(open());
    // In random order the programme has no end of its own.
    click(u"MseBt1"_s);
    auto* clock = main->findChild<MainClock*>(u"MainClock"_s);
    QVERIFY(clock);
    m_f->fakes.clock.advance(6min);
    // The clock's tick is called by hand after advancing virtual time, so the alarm check runs at
    // a known moment. Six minutes in, with the programme still playing, no alert window and no
    // wake-up sound.
    clock->TimeurTemps_Timer();
    QVERIFY(MainWindowUnderTest::visible<TimeurAlerteFrm>(main).isEmpty());
    QVERIFY(!heard().contains(u"Reveil.wav"_s, Qt::CaseInsensitive));
    click(u"MseBt3"_s);
    // After "Arrêter", eight seconds cover the rest of a text at 4 s tempo. The next tick then
    // shows the alert that waited.
    m_f->fakes.clock.advance(8s);
    clock->TimeurTemps_Timer();
    QCOMPARE(MainWindowUnderTest::visible<TimeurAlerteFrm>(main).size(), 1);
}

void TestMCassetteFrm::quitClosesAndGivesTheOutputBack()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    QVERIFY(open());
    click(u"MseBt1"_s);
    QVERIFY(m_f->fakes.sortie.reservee());
    // The program closing the window meanwhile ends the programme at once.
    m_w->close();
    QTRY_VERIFY(!m_w);
    QVERIFY(!m_f->fakes.sortie.reservee());
    const auto count = m_f->fakes.sound.played.size();
    m_f->fakes.clock.advance(30s);
    // After the close, no sound at all is heard in thirty seconds of virtual time.
    QCOMPARE(m_f->fakes.sound.played.size(), count);

    QVERIFY(open());
    // MseBt2 is "Quitter", which closes and deletes the window.
    click(u"MseBt2"_s);
    QTRY_VERIFY(!m_w);
}

void TestMCassetteFrm::exportWritesTheProgramme_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    // The extension picks the format whatever its case, as the ".FLAC" row shows. The expected
    // value is libsndfile's major type.
    QTest::newRow("ogg") << u"programme.ogg"_s << int(SF_FORMAT_OGG);
    QTest::newRow("flac") << u"programme.FLAC"_s << int(SF_FORMAT_FLAC);
    QTest::newRow("wav") << u"programme.wav"_s << int(SF_FORMAT_WAV);
}

// Texts 2 … 4 ascending, tempo 3: each sound and a silence of 3 s after it. Text 4 in French is at
// 16 kHz and in English stereo at 44.1 kHz, converted.
void TestMCassetteFrm::exportWritesTheProgramme()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    const QString fr = m_f->resources + u"/SonsFr/FR%1.Wav"_s;
    const QString gb = m_f->resources + u"/SonsGb/GB%1.Wav"_s;
    // Most sounds are mono at 22050 Hz. FR004 is at 16 kHz, and GB004 is stereo at 44.1 kHz, so
    // the export must resample and mix down to match the rest.
    QVERIFY(writeFixtureWav(fr.arg(u"002"_s), 400, 330, 22050, 1));
    QVERIFY(writeFixtureWav(fr.arg(u"003"_s), 700, 330, 22050, 1));
    QVERIFY(writeFixtureWav(fr.arg(u"004"_s), 500, 330, 16000, 1));
    QVERIFY(writeFixtureWav(gb.arg(u"002"_s), 600, 330, 22050, 1));
    QVERIFY(writeFixtureWav(gb.arg(u"003"_s), 350, 330, 22050, 1));
    QVERIFY(writeFixtureWav(gb.arg(u"004"_s), 250, 330, 44100, 2));
    VklanguesFrm* main = start();
    QVERIFY(main);
    QVERIFY(open());
    choose(u"Combo1_3"_s, u"Ascendant"_s);
    choose(u"Combo1_4"_s, u"3 Secondes"_s);
    m_w->findChild<QSpinBox*>(u"ExportDu"_s)->setValue(2);
    m_w->findChild<QSpinBox*>(u"ExportAu"_s)->setValue(4);
    const QString out = m_f->dir.filePath(u"export/"_s + name);
    QDir().mkpath(QFileInfo(out).path());
    m_w->findChild<QLineEdit*>(u"ExportFichier"_s)->setText(out);
    QSignalSpy fin(m_w.data(), &MCassetteFrm::exportTermine);
    click(u"ExportBt"_s);
    // The export runs in the background: exporte() is true and the button is disabled until
    // exportTermine, whose arguments are success and message.
    QVERIFY(m_w->exporte());
    QVERIFY(!m_w->findChild<QPushButton*>(u"ExportBt"_s)->isEnabled());
    QVERIFY(fin.wait(20000));
    QVERIFY2(fin.first().at(0).toBool(), qPrintable(fin.first().at(1).toString()));
    // Progress counts texts, so texts 2 … 4 give 3 of 3.
    QCOMPARE(m_w->findChild<QProgressBar*>(u"ExportProgres"_s)->value(), 3);
    QCOMPARE(m_w->findChild<QProgressBar*>(u"ExportProgres"_s)->maximum(), 3);
    // Nothing was heard.
    QVERIFY(m_f->fakes.sound.played.isEmpty());

    const Lu lu = readBack(out);
    QCOMPARE(lu.format, format);
    QCOMPARE(lu.channels, 1);
    QCOMPARE(lu.rate, 22050);
    // 400+700+500+600+350+250 = 2800 ms of sound plus six 3 s silences gives 20800 ms. The 5 ms
    // tolerance allows for rounding in the resampling.
    const double expectedMs = 400 + 700 + 500 + 600 + 350 + 250 + 6 * 3000;
    const double ms = double(lu.frames) * 1000.0 / lu.rate;
    QVERIFY2(std::abs(ms - expectedMs) < 5.0, qPrintable(u"%1 ms for %2"_s.arg(ms).arg(expectedMs)));
    // Only the named file is left in the folder: nothing temporary stays behind.
    QCOMPARE(QDir(QFileInfo(out).path()).entryList(QDir::Files), QStringList({name}));
}

void TestMCassetteFrm::cancelledExportLeavesNoFile()
{
    QVERIFY(writeSounds(1, 2));
    VklanguesFrm* main = start();
    QVERIFY(main);
    QVERIFY(open());
    const QString dir = m_f->dir.filePath(u"export"_s);
    QDir().mkpath(dir);
    const QString out = dir + u"/programme.flac"_s;
    {
        // An older file at the target shows that a cancelled export leaves it exactly as it was.
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    m_w->findChild<QLineEdit*>(u"ExportFichier"_s)->setText(out);
    // A long programme of the first two texts, so that "Annuler" comes while it is written.
    m_w->findChild<QSpinBox*>(u"ExportAu"_s)->setValue(2);
    // 10000 texts of two sounds keep the export running long enough for "Annuler" to arrive
    // mid-way.
    m_w->findChild<QSpinBox*>(u"ExportNombre"_s)->setValue(10000);
    QSignalSpy fin(m_w.data(), &MCassetteFrm::exportTermine);
    click(u"ExportBt"_s);
    QVERIFY(m_w->findChild<QPushButton*>(u"ExportAnnuler"_s)->isEnabled());
    // A few texts are written, then "Annuler".
    QTRY_VERIFY(m_w->findChild<QProgressBar*>(u"ExportProgres"_s)->value() >= 2);
    click(u"ExportAnnuler"_s);
    // Cancelling reports at once: exportTermine has fired by the time the click returns, with
    // failure.
    QCOMPARE(fin.count(), 1);
    QVERIFY(!fin.first().at(0).toBool());
    QVERIFY(!m_w->exporte());
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList({u"programme.flac"_s}));
    QFile old(out);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an older file"));

    // A file the export cannot take: said, nothing written.
    fin.clear();
    m_w->findChild<QLineEdit*>(u"ExportFichier"_s)->setText(dir + u"/programme.mp3"_s);
    // An extension with no supported format is refused at once. The message points to .ogg, and
    // the folder is unchanged.
    click(u"ExportBt"_s);
    QCOMPARE(fin.count(), 1);
    QVERIFY(!fin.first().at(0).toBool());
    QVERIFY(m_w->findChild<QLabel*>(u"ExportEtat"_s)->text().contains(u".ogg"_s));
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList({u"programme.flac"_s}));

    // Closing the window during an export abandons it too.
    m_w->findChild<QLineEdit*>(u"ExportFichier"_s)->setText(dir + u"/autre.wav"_s);
    // Closing during a running export drops it: autre.wav never appears.
    click(u"ExportBt"_s);
    QVERIFY(m_w->exporte());
    m_w->close();
    QTRY_VERIFY(!m_w);
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList({u"programme.flac"_s}));
}

namespace {
// The ways an export can fail, each set up before the window opens.
enum class Echec { SoundMissing, SoundEmpty, FolderMissing, OlderReadOnly, PastWhatWavHolds };
} // namespace
// Lets Echec be a QTest data column.
Q_DECLARE_METATYPE(Echec)

// What cannot be written is told in the window in French, naming the file and why; nothing is written
// and an older file stays.
void TestMCassetteFrm::exportFailuresAreToldInFrench_data()
{
    QTest::addColumn<Echec>("echec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("a text without its sound")
        << Echec::SoundMissing << u"programme.ogg"_s << QStringList {u"/SonsGb/GB003.Wav"_s, u"est introuvable"_s};
    QTest::newRow("an empty sound") << Echec::SoundEmpty << u"programme.ogg"_s
                                    << QStringList {u"/SonsGb/GB003.Wav"_s, u"n'est pas un son WAV lisible"_s};
    QTest::newRow("the folder missing") << Echec::FolderMissing << u"absent/programme.ogg"_s
                                        << QStringList {u"absent/programme.ogg :"_s, u"n'existe pas"_s};
    QTest::newRow("the older file read-only")
        << Echec::OlderReadOnly << u"programme.ogg"_s << QStringList {u"/programme.ogg :"_s, u"lecture seule"_s};
    QTest::newRow("past what a WAV file holds") << Echec::PastWhatWavHolds << u"programme.wav"_s
                                                << QStringList {u"/programme.wav :"_s, u"4 Go"_s, u".ogg ou .flac"_s};
}

void TestMCassetteFrm::exportFailuresAreToldInFrench()
{
    QFETCH(Echec, echec);
    QFETCH(QString, name);
    QFETCH(QStringList, said);
    QVERIFY(writeSounds(2, 4));
    const QString gb3 = m_f->resources + u"/SonsGb/GB003.Wav"_s;
    // GB003 is removed or cut to zero bytes, so text 3's English sound is missing or unreadable.
    if (echec == Echec::SoundMissing)
        QVERIFY(QFile::remove(gb3));
    if (echec == Echec::SoundEmpty)
        QVERIFY(QFile::resize(gb3, 0));
    const QString dir = m_f->dir.filePath(u"export"_s);
    QVERIFY(QDir().mkpath(dir));
    const QString out = dir + u'/' + name;
    const QByteArray older("an older file");
    // The older file is written in every case but FolderMissing, whose target lies in a folder
    // that is never made.
    if (echec != Echec::FolderMissing) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(older) == older.size());
    }
    // Owner-read only, so the older file cannot be replaced.
    if (echec == Echec::OlderReadOnly)
        QVERIFY(QFile::setPermissions(out, QFileDevice::ReadOwner));
    QVERIFY(start());
    QVERIFY(open());
    // In random order, as many texts as asked for, past the range.
    if (echec != Echec::PastWhatWavHolds)
        choose(u"Combo1_3"_s, u"Ascendant"_s);
    m_w->findChild<QSpinBox*>(u"ExportDu"_s)->setValue(2);
    m_w->findChild<QSpinBox*>(u"ExportAu"_s)->setValue(4);
    // Random order with 10000 texts at 5 s tempo makes a programme too long for a WAV file, which
    // the message must say, suggesting .ogg or .flac.
    if (echec == Echec::PastWhatWavHolds) {
        choose(u"Combo1_4"_s, u"5 Secondes"_s);
        m_w->findChild<QSpinBox*>(u"ExportNombre"_s)->setValue(10000);
    }
    type(u"ExportFichier"_s, out);
    QSignalSpy fin(m_w.data(), &MCassetteFrm::exportTermine);
    click(u"ExportBt"_s);
    // Some failures are told during the click and others when the background work ends, so either
    // an immediate signal or a wait is accepted.
    QVERIFY(fin.count() == 1 || fin.wait(20000));
    QVERIFY(!fin.first().at(0).toBool());
    const QString message = text(u"ExportEtat"_s);
    // The message the signal carries is the one shown in ExportEtat.
    QCOMPARE(fin.first().at(1).toString(), message);
    QVERIFY2(message.startsWith(u"Impossible d'"_s), qPrintable(message));
    for (const QString& s : said)
        QVERIFY2(message.contains(s), qPrintable(message));
    QVERIFY(!m_w->exporte());
    QVERIFY(m_w->findChild<QPushButton*>(u"ExportBt"_s)->isEnabled());
    // Hidden entries are listed too, so a leftover temporary file would show.
    const QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QCOMPARE(left, echec == Echec::FolderMissing ? QStringList() : QStringList {name});
    if (echec != Echec::FolderMissing) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), older);
    }
}

// The window, maximised, is no wider than the screen (here the offscreen one, 800 pixels): every button
// and list lies on it.
void TestMCassetteFrm::theWindowFitsTheScreen()
{
    QVERIFY(start());
    QVERIFY(open());
    const QRect ecran = m_w->screen()->availableGeometry();
    // The maximised window can only fit the 800-pixel offscreen screen if its minimum width
    // already does.
    QVERIFY2(m_w->minimumSizeHint().width() <= ecran.width(),
             qPrintable(u"%1 > %2"_s.arg(m_w->minimumSizeHint().width()).arg(ecran.width())));
    // Maximising may resize after the window is shown, hence the retry.
    QTRY_VERIFY(m_w->width() <= ecran.width());
    for (QWidget* w : m_w->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(qobject_cast<QPushButton*>(w) || qobject_cast<QComboBox*>(w)))
            continue;
        // Each visible button and list is mapped into window coordinates and must lie entirely
        // inside the window.
        const QRect place(w->mapTo(m_w, QPoint(0, 0)), w->size());
        QVERIFY2(m_w->rect().contains(place), qPrintable(w->objectName()));
    }
}

// A name without a folder goes to the learner's music folder, or his home folder without one, never to
// the program's resources; the message names the whole path and the count of texts in full.
void TestMCassetteFrm::aBareNameGoesToTheMusicFolder_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("musicFolder");
    QTest::addColumn<QString>("written"); // under the home folder
    // "MUSIC" in the expected path stands for the music folder found at run time, and the rest is
    // relative to the temporary home.
    QTest::newRow("a bare name") << u"cours.ogg"_s << true << u"MUSIC/cours.ogg"_s;
    QTest::newRow("a bare name, no music folder") << u"cours.ogg"_s << false << u"cours.ogg"_s;
    QTest::newRow("a folder of the music folder") << u"anglais/cours.flac"_s << true << u"MUSIC/anglais/cours.flac"_s;
    QTest::newRow("the home folder") << u"~/cours.wav"_s << true << u"cours.wav"_s;
}

void TestMCassetteFrm::aBareNameGoesToTheMusicFolder()
{
    QFETCH(QString, typed);
    QFETCH(bool, musicFolder);
    QFETCH(QString, written);
    const QString home = m_f->dir.filePath(u"home"_s);
    // HOME points to a folder under the test's directory, so the music and home locations resolve
    // there. The scope guard puts the old value back even when a check returns early.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    const auto restore = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });
    QVERIFY(QDir().mkpath(home));
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // The cases only differ if the music folder is distinct from home.
    QVERIFY(!music.isEmpty() && music != home);
    if (musicFolder) {
        QVERIFY(QDir().mkpath(music));
        QVERIFY(QDir().mkpath(music + u"/anglais"_s));
    }
    // For "MUSIC/cours.ogg", mid(5) keeps "/cours.ogg", which is appended to the music folder.
    // Other rows join home and the name with a slash.
    const QString expected = written.startsWith(u"MUSIC/"_s) ? music + written.mid(5) : home + u'/' + written;
    QVERIFY(writeSounds(1, 1));
    QVERIFY(start());
    QVERIFY(open());
    m_w->findChild<QSpinBox*>(u"ExportAu"_s)->setValue(1);
    type(u"ExportFichier"_s, typed);
    QSignalSpy fin(m_w.data(), &MCassetteFrm::exportTermine);
    click(u"ExportBt"_s);
    QVERIFY(fin.count() == 1 || fin.wait(20000));
    const QString message = text(u"ExportEtat"_s);
    QVERIFY2(fin.first().at(0).toBool(), qPrintable(message));
    // The success message names the full resolved path and the count as "1 texte".
    QVERIFY2(message.startsWith(u"Programme de 1 texte enregistré dans %1 ("_s.arg(expected)), qPrintable(message));
    QVERIFY(QFileInfo(expected).isFile());
    // The line edit is rewritten to the full path the export used.
    QCOMPARE(m_w->findChild<QLineEdit*>(u"ExportFichier"_s)->text(), expected);
    // Nothing in the program's own folder.
    QVERIFY(!QFileInfo::exists(m_f->resources + u"/cours.ogg"_s));
}

QTEST_MAIN(TestMCassetteFrm)
#include "TestMCassetteFrm.moc"
