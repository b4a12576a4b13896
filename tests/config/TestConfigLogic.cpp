// The configuration rules without a window: the texts selection string, the games' levels and random
// choice, the languages' working copies, the wizard's pages and what it writes, and a save cut short by
// the end of the process.
#include "config/Assistant.h"
#include "config/ConfigJeux.h"
#include "config/ConfigLangues.h"
#include "config/ConfigTextes.h"
#include "config/Reglages.h"
#include "core/Session.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

// Tests the configuration helpers on a real settings file but with no window, except the last
// test, which re-runs this executable as a child process to cut a save short.
class TestConfigLogic : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void textsSelection_data();
    void textsSelection();
    void randomChoice_data();
    void randomChoice();
    void jokerOptions();
    void languagesStayDifferent();
    void languagesWithAnUnknownCode();
    void wizardPages();
    void wizardWritesACompleteConfiguration();
    void aKilledSaveLeavesOldOrNewSettings_data();
    void aKilledSaveLeavesOldOrNewSettings();

private:
    // The temporary folder lives as long as the test object, so every test's settings file sits in
    // the same folder.
    QTemporaryDir m_dir;
    // Named after the running test function, for example VKini-textsSelection.mdb, so each
    // function writes its own file.
    QString m_path;
    std::unique_ptr<SettingsStore> m_store;
};

void TestConfigLogic::init()
{
    // Every row of a data-driven test reuses the same path, so the previous store is dropped
    // before its file is removed and rebuilt with default settings.
    m_store.reset();
    m_path = m_dir.filePath(u"VKini-%1.mdb"_s.arg(QLatin1StringView(QTest::currentTestFunction())));
    QFile::remove(m_path);
    QVERIFY(SettingsStore::createDefault(m_path, m_dir.path()));
    m_store = SettingsStore::open(m_path);
    QVERIFY(m_store);
}

void TestConfigLogic::textsSelection_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("parGenre");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("saved");
    // A stored selection is "Fam" with nine family flags or "Num" with ten group flags; a short
    // string is padded with zeros, any character other than 1 reads as unticked ("Num1x1" saves as
    // "Num1010000000"), and an empty selection is saved as every group.
    QTest::newRow("families 1 and 3") << u"Fam101000000"_s << true << 92 << u"Fam101000000"_s;
    QTest::newRow("group 9 only") << u"Num0000000001"_s << false << 60 << u"Num0000000001"_s;
    QTest::newRow("every family") << u"Fam111111111"_s << true << 510 << u"Fam111111111"_s;
    QTest::newRow("nothing selected") << u"Fam000000000"_s << true << 0 << u"Num1111111111"_s;
    // Family 1 alone counts 42 texts, while families 1 and 3 together count 92.
    QTest::newRow("too short") << u"Fam1"_s << true << 42 << u"Fam100000000"_s;
    QTest::newRow("empty") << QString() << false << 0 << u"Num1111111111"_s;
    QTest::newRow("garbage") << u"Num1x1"_s << false << 100 << u"Num1010000000"_s;
}

void TestConfigLogic::textsSelection()
{
    QFETCH(QString, stored);
    QFETCH(bool, parGenre);
    QFETCH(int, count);
    QFETCH(QString, saved);
    const ConfigTextes::Choix c = ConfigTextes::lit(stored);
    QCOMPARE(c.parGenre, parGenre);
    QCOMPARE(parGenre ? ConfigTextes::compteFamilles(c.familles) : ConfigTextes::compteGroupes(c.groupes), count);
    QCOMPARE(ConfigTextes::chaine(c), saved);
}

void TestConfigLogic::randomChoice_data()
{
    QTest::addColumn<QString>("stored");
    // Each game is one letter in the stored string, O for ticked; missing letters read as N, so
    // "ON" saves as "ONNNNNNN".
    QTest::addColumn<QString>("ticked"); // one letter per game
    QTest::newRow("every game") << u"OOOOOOOO"_s << u"OOOOOOOO"_s;
    QTest::newRow("too short") << u"ON"_s << u"ONNNNNNN"_s;
    QTest::newRow("no O at all") << u"xxxxxxxxxx"_s << u"NNNNNNNN"_s;
}

void TestConfigLogic::randomChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, ticked);
    // Indexed by game number 1 to 8; element 0 is never set.
    std::array<bool, 9> coches {};
    for (int g = 1; g <= 8; ++g)
        coches[std::size_t(g)] = ConfigJeux::aleatoire(stored, g);
    QCOMPARE(ConfigJeux::chaineAleatoire(coches), ticked);
    // The random mode needs at least two ticked games.
    QCOMPARE(ConfigJeux::assezDeJeux(coches), ticked.count(u'O') >= 2);
}

void TestConfigLogic::jokerOptions()
{
    // optionDeJockers maps a joker count to a radio option: 1 to 0, 2 to 1, 0 to 2, and any other
    // count to -1, meaning no option is selected.
    QCOMPARE(ConfigJeux::optionDeJockers(1), 0);
    QCOMPARE(ConfigJeux::optionDeJockers(2), 1);
    QCOMPARE(ConfigJeux::optionDeJockers(0), 2);
    QCOMPARE(ConfigJeux::optionDeJockers(7), -1);
    Session session;
    session.JockerChenille = 7;
    // Element 0 is unused; game 3 has no option and the other games have option 2, which stands
    // for zero jokers. As a result JockerPendu is written as 0, and game 3's write and jockers[3]
    // take the session's JockerChenille value of 7.
    std::array<int, 9> options {-1, 2, 2, -1, 2, 2, 2, 2, 2};
    std::array<int, 9> jockers {};
    const QList<Ecriture> e = ConfigJeux::ecrituresJockers(session, options, &jockers);
    QCOMPARE(e.size(), 8);
    QCOMPARE(e[0].cle(), u"JockerPendu"_s);
    QCOMPARE(e[0].valeur.toInt(), 0);
    // A page without a selected option keeps the session's count.
    QCOMPARE(e[2].valeur.toInt(), 7);
    QCOMPARE(jockers[3], 7);
}

void TestConfigLogic::languagesStayDifferent()
{
    // Each list leaves out the languages of the lists before it: list 1 offers all five, list 2
    // leaves out French, and list 3 leaves out French and English.
    Session session; // FR, GB, DL
    ConfigLangues c(session, *m_store);
    QCOMPARE(c.liste(1).size(), 5);
    QVERIFY(!c.liste(2).contains(u"Français"_s));
    QCOMPARE(c.liste(3), (QStringList {u"Chinois"_s, u"Allemand"_s, u"Espagnol"_s}));
    // The language of list 2 is refused in list 1: the reference stays.
    QVERIFY(!c.choisit(1, u"Anglais"_s));
    QCOMPARE(c.code(1), u"FR"_s);
    QVERIFY(c.choisit(1, u"Chinois"_s));
    QVERIFY(!c.liste(2).contains(u"Chinois"_s));
    QVERIFY(!c.liste(3).contains(u"Anglais"_s));
    // A name matching no language is accepted but changes nothing, so slot 1 stays CH.
    QVERIFY(c.choisit(1, u"n'importe quoi"_s));
    QCOMPARE(c.code(1), u"CH"_s);
    c.setEntendre(2, false); // German, in position 3
    const QList<Ecriture> e = c.ecritures();
    QStringList cles;
    for (const Ecriture& w : e)
        cles << w.cle();
    // Sixteen writes in all, covering both the per-slot hear settings (Langue3Entendre) and the
    // per-language ones (LangueDLEntendre).
    QCOMPARE(cles.size(), 16);
    QCOMPARE(e[cles.indexOf(u"Langue1"_s)].valeur.toString(), u"CH"_s);
    QCOMPARE(e[cles.indexOf(u"LangueDLEntendre"_s)].valeur.toInt(), 0);
    QCOMPARE(e[cles.indexOf(u"Langue3Entendre"_s)].valeur.toInt(), 0);
    QCOMPARE(e[cles.indexOf(u"Langue2Entendre"_s)].valeur.toInt(), 1);
}

void TestConfigLogic::languagesWithAnUnknownCode()
{
    Session session;
    session.Langue2 = u"XX"_s;
    ConfigLangues c(session, *m_store);
    // An unknown code shows no text and excludes nothing, so list 2 lacks only French and list 3
    // also has four entries.
    QCOMPARE(c.texte(2), QString());
    QCOMPARE(c.liste(2).size(), 4);
    QCOMPARE(c.liste(3).size(), 4);
    QVERIFY(c.choisit(2, u"Espagnol"_s));
    QCOMPARE(c.code(2), u"ES"_s);
}

void TestConfigLogic::wizardPages()
{
    // Page 1 offers the five languages in alphabetical order and proposes French; later pages
    // propose French as long as it is not already taken and leave out the languages already
    // chosen.
    QCOMPARE(Assistant::langues(1, {}, {}),
             (QStringList {u"Allemand"_s, u"Anglais"_s, u"Chinois"_s, u"Espagnol"_s, u"Français"_s}));
    QCOMPARE(Assistant::langueProposee(1, {}, {}), u"Français"_s);
    QCOMPARE(Assistant::langueProposee(2, u"Anglais"_s, {}), u"Français"_s);
    QVERIFY(!Assistant::langues(2, u"Anglais"_s, {}).contains(u"Anglais"_s));
    QCOMPARE(Assistant::langueProposee(3, u"Espagnol"_s, u"Anglais"_s), u"Français"_s);
    QCOMPARE(Assistant::langues(3, u"Espagnol"_s, u"Anglais"_s).size(), 3);
    QCOMPARE(Assistant::niveauPropose(2), u"Parlé moyennement"_s);
    QCOMPARE(Assistant::niveaux(3).first(), u"Consulter sans jouer"_s);
    // An unknown language name has no flag file.
    QCOMPARE(Assistant::drapeau(u"Français"_s), u"DrapeauF.BMP"_s);
    QCOMPARE(Assistant::drapeau(u"?"_s), QString());
}

void TestConfigLogic::wizardWritesACompleteConfiguration()
{
    // The earlier values are set in Utilisateur2, the table the wizard's writes go to, so each
    // check below proves the wizard overwrote them.
    QVERIFY(m_store->OuvreBaseUtilisateur(u"Utilisateur2"_s));
    // A configuration that differs everywhere from the wizard's.
    for (const QString& key : {u"JockerPuzzle"_s, u"TypeClavier"_s, u"PauseTempo"_s, u"AideVocaleActif"_s})
        QVERIFY(m_store->EcritUtilisateur(key, u"Num"_s, 3));
    QVERIFY(m_store->EcritUtilisateur(u"ChoixDesTextes"_s, u"Txt"_s, u"Num0100000000"_s));
    QVERIFY(m_store->EcritUtilisateur(u"BarreIconVoir"_s, u"Log"_s, 0));
    // The fields are the first language, the second language and its level, the third language and
    // its level, and whether the third language is used.
    const Assistant::Choix c {u"Anglais"_s, u"Français"_s, u"Débutant"_s, u"Chinois"_s, u"Consulter sans jouer"_s,
                              false};
    QString error;
    // QTime(10, 30) is written to TimeurTempsEnCours as minutes: 10 × 60 + 30 = 630.
    QVERIFY2(EnregistreReglages(*m_store, Assistant::ecritures(c, u"/data/"_s, QTime(10, 30)), &error),
             qPrintable(error));
    const auto num = [this](const QString& k) {
        return m_store->LitUtilisateur(k, u"Num"_s).toInt();
    };
    const auto txt = [this](const QString& k) {
        return m_store->LitUtilisateur(k, u"Txt"_s).toString();
    };
    QCOMPARE(txt(u"Langue1"_s), u"GB"_s);
    QCOMPARE(txt(u"Langue2"_s), u"FR"_s);
    QCOMPARE(txt(u"Langue3"_s), u"CH"_s);
    QCOMPARE(num(u"Langue1Niveau"_s), 3);
    QCOMPARE(num(u"Langue2Niveau"_s), 1);
    QCOMPARE(num(u"Langue3Niveau"_s), 0);
    QCOMPARE(num(u"Langue3Utilise"_s), 0);
    QCOMPARE(num(u"JockerPuzzle"_s), 1);
    QCOMPARE(num(u"TypeClavier"_s), 1);
    QCOMPARE(num(u"PauseTempo"_s), 5);
    QCOMPARE(num(u"AideVocaleActif"_s), 1);
    QCOMPARE(num(u"TimeurTempsEnCours"_s), 630);
    QCOMPARE(txt(u"ChoixDesTextes"_s), u"Fam111111111"_s);
    QCOMPARE(txt(u"AleatoireChoix"_s), u"OOOOOOOO"_s);
    QCOMPARE(txt(u"PathData"_s), u"/data/"_s);
    // -1 is the stored true for a Log setting.
    QCOMPARE(m_store->LitUtilisateur(u"BarreIconVoir"_s, u"Log"_s).toInt(), -1);
    // Another learner's table is untouched.
    QCOMPARE(m_store->LitUtilisateurDe(u"Utilisateur1"_s, u"Langue1"_s, u"Txt"_s).toString(), u"FR"_s);
}

void TestConfigLogic::aKilledSaveLeavesOldOrNewSettings_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("langue1");
    QTest::addColumn<QString>("langue2");
    // Killed inside the transaction after only the first write, the file still holds the old FR
    // and GB; killed after the commit, it holds the new DL and ES.
    QTest::newRow("killed between two writes") << u"between"_s << u"FR"_s << u"GB"_s;
    QTest::newRow("killed once saved") << u"after"_s << u"DL"_s << u"ES"_s;
}

void TestConfigLogic::aKilledSaveLeavesOldOrNewSettings()
{
    QFETCH(QString, moment);
    QFETCH(QString, langue1);
    QFETCH(QString, langue2);
    // The parent drops its store so it holds no handle while the child writes, then reopens the
    // file after the kill to read what was kept.
    m_store.reset();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {u"--save-and-wait"_s, m_path, moment});
    QVERIFY(child.waitForStarted());
    // Waits up to 20 seconds for the child's "ready" line, which is printed only once it has
    // reached the moment asked for.
    QVERIFY(child.waitForReadyRead(20000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    child.kill();
    QVERIFY(child.waitForFinished());
    m_store = SettingsStore::open(m_path);
    QVERIFY(m_store);
    QCOMPARE(m_store->LitUtilisateur(u"Langue1"_s, u"Txt"_s).toString(), langue1);
    QCOMPARE(m_store->LitUtilisateur(u"Langue2"_s, u"Txt"_s).toString(), langue2);
}

namespace {
// The child of the test above: it saves two settings of a confirmation and tells when it is at the
// moment asked for ("between" the writes, or "after" the save), then waits to be killed.
int saveAndWait(const QString& path, const QString& moment)
{
    // Exit code 2 means the settings file could not be opened.
    auto store = SettingsStore::open(path);
    if (!store)
        return 2;
    // Printing and flushing lets the parent's readLine see the signal at once; the 60-second sleep
    // keeps the child alive at that point until it is killed.
    const auto ready = [] {
        std::puts("ready");
        std::fflush(stdout);
        QThread::sleep(60);
    };
    // The transaction's result is that of the second write; the first write's result is not
    // checked.
    store->transaction([&] {
        store->EcritUtilisateur(u"Langue1"_s, u"Txt"_s, u"DL"_s);
        if (moment == u"between"_s)
            ready();
        return store->EcritUtilisateur(u"Langue2"_s, u"Txt"_s, u"ES"_s);
    });
    // Reached only in "after" mode, since in "between" mode the child is killed while it sleeps
    // inside the transaction.
    ready();
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    // Started with the flag and exactly two arguments, the executable acts as the save child;
    // otherwise it runs the test class.
    if (argc == 4 && qstrcmp(argv[1], "--save-and-wait") == 0) {
        QCoreApplication app(argc, argv);
        return saveAndWait(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    TestConfigLogic test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestConfigLogic.moc"
