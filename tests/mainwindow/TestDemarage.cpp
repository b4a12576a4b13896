/*
 * Tests the program start run by Demarage::Main, over settings and a 42-text corpus in a resource
 * root whose name holds a space. A good start shows the main window, seeds the random source,
 * waits one splash second and draws a first game. A missing or damaged database ends the start
 * with its own exit code and message, and leaves the file byte for byte as it was. VerifieBaseIni
 * chooses between making default settings with the setup program and launching the whole setup.
 * runMain keeps the Demarage, so the main window outlives Main; cleanup destroys it before the
 * fixture.
 */
#include "Fixtures.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestDemarage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startsOnTheMainWindow();
    void theWindowComesUpBeforeTheFirstGameSpeaks();
    void theSplashIsGoneWhenThePresentationAsks();
    void missingSettingsDatabaseEndsWithItsMessage();
    void firstStartMakesTheSettings_data();
    void firstStartMakesTheSettings();
    void damagedDatabaseEndsAndIsLeftUntouched_data();
    void damagedDatabaseEndsAndIsLeftUntouched();
    void missingCorpusEndsWithItsMessage();

private:
    QByteArray digest(const QString& path);
    int runMain();

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestDemarage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestDemarage::init()
{
    // A resource root with a space in its name, which every path the start stores must carry
    // whole.
    m_f = std::make_unique<StartupFixture>(u"Ressources Racine"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
    QVERIFY(writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42));
}

void TestDemarage::cleanup()
{
    m_demarage.reset();
    m_f.reset();
}

int TestDemarage::runMain()
{
    // m_demarage holds the Demarage, so the window it shows can still be checked after Main
    // returns.
    m_demarage = std::make_unique<Demarage>(m_f->session, m_f->fakes.services, m_f->locations);
    return m_demarage->Main();
}

QByteArray TestDemarage::digest(const QString& path)
{
    // Returns an empty array when the file cannot be opened, which never equals a real SHA-256
    // digest.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void TestDemarage::startsOnTheMainWindow()
{
    m_f->fakes.random.push(ScriptedRandom::forDraw(5, 400)); // the random start text
    QCOMPARE(runMain(), 0);
    VklanguesFrm* main = m_demarage->mainWindow();
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(m_f->fakes.random.seeded);
    // The splash waits one second, once.
    QCOMPARE(m_f->fakes.clock.waits.front(), 1000ms);
    QCOMPARE(m_f->session.UtilisateurCourant, u"Utilisateur1"_s);
    QCOMPARE(m_f->session.PathData, m_f->resources + u'/');
    QCOMPARE(m_f->session.RepSonsDL, m_f->resources + u"/SonsDl"_s);
    // The first game is drawn at random among the letter games and laid out on a text of the corpus.
    QVERIFY(!m_f->session.JeuEnCours.isEmpty());
    // NumTexte is drawn from 1 to 42, the number of texts init wrote.
    QVERIFY(m_f->session.NumTexte >= 1 && m_f->session.NumTexte <= 42);
    QCOMPARE(m_f->session.ModeAleatoire, kTrue);
    QCOMPARE(m_f->session.NbResultats, 10);
    // The resource root is written back into the settings as PathLogiciel.
    QCOMPARE(main->settings()->LitGeneral(u"PathLogiciel"_s, u"GTxt"_s).toString(), m_f->resources);
    // A good start shows no message of any kind.
    QVERIFY(m_f->fakes.messages.texts.isEmpty());
}

// A language found from the start (a broken-word game on a French text without a long word) is heard at
// once: the learner hears it in front of the board, not of the splash alone, and the start does not
// wait for it.
void TestDemarage::theWindowComesUpBeforeTheFirstGameSpeaks()
{
    QList<CorpusText> texts;
    for (int num = 1; num <= 42; ++num) {
        // The second argument steps by one every five texts: texts 1–5 get 1, 6–10 get 2, up to 9
        // for text 42. Slots 1 and 4 then get a German and an English line.
        CorpusText t = fixtureText(num, 1 + (num - 1) / 5);
        t.text[1] = u"das wunderbare Wort %1"_s.arg(num);
        t.text[4] = u"the wonderful word %1"_s.arg(num);
        texts << t;
    }
    QVERIFY(writeCorpus(m_f->resources + u"/VKData.mdb"_s, texts));
    m_f->fakes.random.push(ScriptedRandom::forDraw(5, 400));
    m_demarage = std::make_unique<Demarage>(m_f->session, m_f->fakes.services, m_f->locations);
    m_demarage->setFirstGame(5);
    QList<bool> shownWhenHeard;
    // onPlay runs at each play. Only sounds whose file name starts with FR are recorded, each with
    // whether the main window was visible at that moment.
    m_f->fakes.sound.onPlay = [this, &shownWhenHeard](const QString& path) {
        if (path.section(u'/', -1).startsWith(u"FR"_s))
            shownWhenHeard << (m_demarage->mainWindow() && m_demarage->mainWindow()->isVisible());
    };
    const auto before = m_f->fakes.clock.now();
    QCOMPARE(m_demarage->Main(), 0);
    m_f->fakes.sound.onPlay = nullptr;
    // Exactly one such sound was played, and the main window was up when it was.
    QCOMPARE(shownWhenHeard, QList<bool> {true});
    QVERIFY(m_demarage->mainWindow()->isMaximized());
    // Only the splash's second passed: nothing of the game held the start.
    QCOMPARE(m_f->fakes.clock.now() - before, 1000ms);
}

// On a first start the presentation asks for the loudspeakers over the main window: the splash is gone by
// then, so that nothing of it stays behind the windows the learner answers.
void TestDemarage::theSplashIsGoneWhenThePresentationAsks()
{
    // GNum 0 makes the start open the presentation. The store is released before Main opens the
    // settings itself.
    auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
    QVERIFY(store);
    QVERIFY(store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 0));
    store.reset();
    QStringList visibleWhenAsked;
    // whileShown runs while a message is up, and records the class name of every visible top-level
    // widget.
    m_f->fakes.messages.whileShown = [&visibleWhenAsked] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                visibleWhenAsked << QString::fromLatin1(w->metaObject()->className());
        }
    };
    QCOMPARE(runMain(), 0);
    m_f->fakes.messages.whileShown = nullptr;
    QVERIFY2(!m_f->fakes.messages.texts.isEmpty(), "the presentation asked nothing");
    QVERIFY2(visibleWhenAsked.contains(u"PresentationFRM"_s), qPrintable(visibleWhenAsked.join(u", "_s)));
    QVERIFY2(!visibleWhenAsked.contains(u"DemarageFrm"_s), qPrintable(visibleWhenAsked.join(u", "_s)));
}

void TestDemarage::missingSettingsDatabaseEndsWithItsMessage()
{
    QVERIFY(QFile::remove(m_f->config + u"/VKini.mdb"_s));
    QCOMPARE(runMain(), ExitCodes::kSettingsMissing);
    QCOMPARE(m_f->fakes.messages.texts,
             QStringList {u"Un problème s'est produit, veuillez insérer le CD Rom, merci"_s});
    QCOMPARE(m_f->fakes.messages.titles, QStringList {u"Erreur fichier setup introuvable"_s});
    // The failed start leaves the settings file missing; it does not create it.
    QVERIFY(!QFile::exists(m_f->config + u"/VKini.mdb"_s));
}

// Without settings: with the whole resource tree (an installed program) the default settings are made
// by the setup program and the start goes on; without it, the whole setup is started and the program
// ends; a failed run of the setup falls back on starting it.
void TestDemarage::firstStartMakesTheSettings_data()
{
    QTest::addColumn<bool>("corpusPresent");
    QTest::addColumn<bool>("runSucceeds");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("calls");
    // calls lists, in order, the commands made: "run" with the first two arguments, or "start"
    // with the first one.
    QTest::newRow("installed tree") << true << true << int(BaseIni::Present) << QStringList {u"run --only settings"_s};
    QTest::newRow("no corpus yet") << false << true << int(BaseIni::SetupLaunched) << QStringList {u"start --config"_s};
    QTest::newRow("settings not made") << true << false << int(BaseIni::SetupLaunched)
                                       << QStringList {u"run --only settings"_s, u"start --config"_s};
}

void TestDemarage::firstStartMakesTheSettings()
{
    QFETCH(bool, corpusPresent);
    QFETCH(bool, runSucceeds);
    QFETCH(int, expected);
    QFETCH(QStringList, calls);
    const QString settings = m_f->config + u"/VKini.mdb"_s;
    QVERIFY(QFile::remove(settings));
    if (!corpusPresent)
        QVERIFY(QFile::remove(m_f->resources + u"/VKData.mdb"_s));
    // A setup program path is set, so the fake run can tell that program from any other.
    m_f->locations.setSetupProgram(u"/opt/vocarelle/bin/vocarelle-setup"_s);

    QStringList seen;
    // The fake run records its call, fails for any other program or when runSucceeds is false, and
    // otherwise makes default settings in the folder that follows --config.
    const auto run = [&](const QString& program, const QStringList& args) {
        seen << u"run "_s + args.mid(0, 2).join(u' ');
        if (program != m_f->locations.setupProgram() || !runSucceeds)
            return false;
        const qsizetype at = args.indexOf(u"--config"_s);
        // Without --config the run fails.
        return at >= 0 && SettingsStore::createDefault(args.value(at + 1) + u"/VKini.mdb"_s, m_f->resources + u'/');
    };
    // The fake start records its first argument and always reports success.
    const auto start = [&](const QString&, const QStringList& args) {
        seen << u"start "_s + args.value(0);
        return true;
    };
    // Present only when the run made the settings; otherwise SetupLaunched after a start,
    // including after a failed run.
    QCOMPARE(int(VerifieBaseIni(m_f->session, m_f->locations, m_f->fakes.services, start, run)), expected);
    QCOMPARE(seen, calls);
    QCOMPARE(QFile::exists(settings), expected == int(BaseIni::Present));
    // Neither path shows a message.
    QVERIFY(m_f->fakes.messages.texts.isEmpty());
}

void TestDemarage::damagedDatabaseEndsAndIsLeftUntouched_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("title");
    QTest::newRow("settings file that is not a database")
        << u"config/VKini.mdb"_s << QByteArray("ceci n'est pas une base\n") << ExitCodes::kSettingsDamaged
        << u"Erreur fichier réglages"_s;
    // The SQLite header string plus two more bytes, 18 in all, far short of a whole database.
    QTest::newRow("settings file truncated") << u"config/VKini.mdb"_s << QByteArray("SQLite format 3\0\x10", 18)
                                             << ExitCodes::kSettingsDamaged << u"Erreur fichier réglages"_s;
    QTest::newRow("corpus file that is not a database") << u"Ressources Racine/VKData.mdb"_s << QByteArray(4096, 'x')
                                                        << ExitCodes::kCorpusDamaged << u"Erreur fichier Data"_s;
}

void TestDemarage::damagedDatabaseEndsAndIsLeftUntouched()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    QFETCH(QString, title);
    // file is relative to the fixture's temporary folder, which holds both config and the resource
    // root.
    const QString path = m_f->dir.filePath(file);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // The digests before and after show that the start left the damaged file unchanged.
    const QByteArray before = digest(path);
    QCOMPARE(runMain(), exitCode);
    QCOMPARE(m_f->fakes.messages.titles, QStringList {title});
    // Each damage message contains the word endommagé.
    QVERIFY(m_f->fakes.messages.texts.constFirst().contains(u"endommagé"_s));
    QCOMPARE(digest(path), before);
}

void TestDemarage::missingCorpusEndsWithItsMessage()
{
    QVERIFY(QFile::remove(m_f->resources + u"/VKData.mdb"_s));
    QCOMPARE(runMain(), ExitCodes::kCorpusMissing);
    QCOMPARE(m_f->fakes.messages.texts.size(), 1);
    // The usual text, then the file and the folder where it was looked for.
    const QString text = m_f->fakes.messages.texts.constFirst();
    QVERIFY(text.startsWith(u"Un problème s'est produit, veuillez insérer le CD Rom, merci\n"_s));
    // The folder appears between French guillemets, « and ».
    QVERIFY2(text.contains(u"VKData.mdb"_s) && text.contains(u"« %1 »"_s.arg(m_f->resources)), qPrintable(text));
    QCOMPARE(m_f->fakes.messages.titles, QStringList {u"Erreur fichier Data introuvable"_s});
}

QTEST_MAIN(TestDemarage)
#include "TestDemarage.moc"
