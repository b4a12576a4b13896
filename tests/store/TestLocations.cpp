/*
 * Tests how the program finds its files and folders: case-insensitive lookup through FileLookup,
 * removable mount points read from a mounts table, resource folders derived into a Session, the
 * search for the medium and the setup program, and the choice of the learner's resource tree.
 * Locations takes a configuration folder and a resource folder, plus a drive lister that each test
 * replaces with a lambda, so the search sees only the folders the test builds.
 * ScriptedMessageBoxes supplies the answers a user would give and records each message shown, so
 * the search can be followed step by step. Each test builds its own tree in a QTemporaryDir.
 */
#include "ScriptedMessageBoxes.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "store/Locations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestLocations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void binaryDigits_data();
    void binaryDigits();
    void removableMediaFromMountsTable();
    void namesMatchWithoutCase();
    void aFolderListsWhatExists();
    void resourceDirectoriesFollowTheCurrentDirectory();
    void mediumFoundOnTheSecondDrive();
    void noMediumAndAnswerNoSearchesOnce();
    void noMediumAndAnswerYesSearchesTwice();
    void switchToMediumForOneGroupOnly();
    void setupStartedFromTheMedium();
    void setupNotFoundGoesBackToTheProgram();
    void learnersTreeIsTakenOnlyWhenComplete_data();
    void learnersTreeIsTakenOnlyWhenComplete();

private:
    // Creates an empty file, making its parent folders first, and returns the path; whether the
    // open succeeded is not checked.
    QString touch(const QString& path);
};

QString TestLocations::touch(const QString& path)
{
    // QFile does not create missing folders, so the parent path must exist before the open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

void TestLocations::binaryDigits_data()
{
    QTest::addColumn<quint64>("n");
    QTest::addColumn<QString>("digits");
    QTest::newRow("zero") << quint64(0) << u"0"_s;
    QTest::newRow("one") << quint64(1) << u"1"_s;
    // Bits 0, 2, 3 and 4 are set; the digits run from the highest bit down, giving "11101".
    QTest::newRow("drives A C D E") << quint64(0b11101) << u"11101"_s;
}

void TestLocations::binaryDigits()
{
    QFETCH(quint64, n);
    QFETCH(QString, digits);
    QCOMPARE(EnBinaire(n), digits);
}

void TestLocations::removableMediaFromMountsTable()
{
    // Each line gives device, mount point, file system and options; the root and /proc mounts are
    // left out of the result, and "\040" is the mounts table's escape for a space.
    const QString table = u"/dev/sda1 / ext4 rw 0 0\n"
                          "/dev/sr0 /media/cdrom0 iso9660 ro 0 0\n"
                          "/dev/sdb1 /run/media/lea/CLE\\040USB vfat rw 0 0\n"
                          "/dev/sdc1 /mnt/disque ext4 rw 0 0\n"
                          "proc /proc proc rw 0 0\n"_s;
    // The expected list is in name order, not in table order.
    QCOMPARE(Locations::mediaMountPoints(table),
             (QStringList {u"/media/cdrom0"_s, u"/mnt/disque"_s, u"/run/media/lea/CLE USB"_s}));
}

void TestLocations::namesMatchWithoutCase()
{
    QTemporaryDir dir;
    const QString real = touch(dir.filePath(u"x25/test.wav"_s));
    FileLookup files;
    // The file exists only as x25/test.wav; a path in another case returns the name as stored on
    // disk.
    QCOMPARE(files.find(dir.filePath(u"X25/Test.WAV"_s)), real);
    QVERIFY(files.find(dir.filePath(u"X25/Autre.WAV"_s)).isEmpty());
    // A file created after the directory was listed is still found.
    const QString later = touch(dir.filePath(u"x25/Plus.Tard"_s));
    QCOMPARE(files.find(dir.filePath(u"X25/plus.tard"_s)), later);
}

// A folder read whole (as the start-up check reads each folder of sounds) holds what QFileInfo::exists()
// would find there under any case: a FIFO and a link to a file count, a link that leads nowhere does not.
void TestLocations::aFolderListsWhatExists()
{
    QTemporaryDir dir;
    touch(dir.filePath(u"SonsDl/DL001.Wav"_s));
    const QString sons = dir.filePath(u"SonsDl"_s);
    QVERIFY(QDir(sons).mkdir(u"Dossier"_s));
    // mkfifo returns 0 on success; the FIFO must be listed even though it is not a regular file.
    QVERIFY(::mkfifo(QFile::encodeName(sons + u"/DL002.Wav"_s).constData(), 0600) == 0);
    QVERIFY(QFile::link(sons + u"/DL001.Wav"_s, sons + u"/DL003.Wav"_s));
    // The target does not exist, so this link leads nowhere and is left out.
    QVERIFY(QFile::link(u"/media/non-monte/DL004.Wav"_s, sons + u"/DL004.Wav"_s));
    FileLookup files;
    // The folder is named in upper case and still read; keys are lowercase names, values are the
    // names as stored.
    const QHash<QString, QString> names = files.names(dir.filePath(u"SONSDL"_s));
    QCOMPARE(names.value(u"dl001.wav"_s), u"DL001.Wav"_s);
    QVERIFY(names.contains(u"dl002.wav"_s));
    QVERIFY(names.contains(u"dl003.wav"_s));
    QVERIFY(names.contains(u"dossier"_s));
    QVERIFY(!names.contains(u"dl004.wav"_s));
    // Four entries: the file, the FIFO, the link to the file and the subfolder.
    QCOMPARE(names.size(), 4);
    QVERIFY(files.find(dir.filePath(u"sonsdl/dl004.wav"_s)).isEmpty());
    // A missing folder and a plain file both give an empty list.
    QVERIFY(files.names(dir.filePath(u"Absent"_s)).isEmpty());
    QVERIFY(files.names(sons + u"/DL001.Wav"_s).isEmpty());
}

void TestLocations::resourceDirectoriesFollowTheCurrentDirectory()
{
    Session s;
    ChargementDesChemins(s, u"/opt/vocarelle"_s);
    QCOMPARE(s.RepSonsCH, u"/opt/vocarelle/SonsCh"_s);
    QCOMPARE(s.RepSonsGB, u"/opt/vocarelle/SonsGb"_s);
    QCOMPARE(s.RepCaracteres, u"/opt/vocarelle/Caracteres"_s);
    // With a trailing slash the base gives the same folders, without a doubled separator.
    ChargementDesChemins(s, u"/opt/vocarelle/"_s);
    QCOMPARE(s.RepAide, u"/opt/vocarelle/Aide"_s);
    QCOMPARE(s.RepRessources, u"/opt/vocarelle/Ressources"_s);
}

void TestLocations::mediumFoundOnTheSecondDrive()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"d"_s));
    touch(dir.filePath(u"e/x25/TEST.wav"_s));
    // The first path is the configuration folder, the second the resource folder; neither holds
    // the medium.
    Locations locations({dir.filePath(u"cfg"_s), dir.path()});
    // Folder d is empty and only e holds x25/TEST.wav, so the search must go past the first drive;
    // the root found ends with a slash.
    locations.setDriveLister([&dir] { return QStringList {dir.filePath(u"d"_s), dir.filePath(u"e"_s)}; });
    Session s;
    ScriptedMessageBoxes messages;
    QVERIFY(ChercheCDRom(s, locations, messages));
    QCOMPARE(s.RacineCDRom, dir.filePath(u"e/"_s));
    QVERIFY(messages.texts.isEmpty());
}

void TestLocations::noMediumAndAnswerNoSearchesOnce()
{
    int listings = 0;
    Locations locations({u"/nonexistent/cfg"_s, u"/nonexistent"_s});
    locations.setDriveLister([&listings] {
        ++listings;
        return QStringList {u"/nonexistent/media"_s};
    });
    Session s;
    ScriptedMessageBoxes messages;
    // A No answer stops after one listing and one message, and leaves no medium root.
    messages.answers = {MessageBoxes::Answer::No};
    QVERIFY(!ChercheCDRom(s, locations, messages));
    QCOMPARE(listings, 1);
    QCOMPARE(messages.texts,
             QStringList {u"Veuillez insérer le CD ROM dans votre lecteur pour accéder à toutes les options."_s});
    QCOMPARE(messages.titles, QStringList {u"Erreur en accès au CD ROM"_s});
    QVERIFY(s.RacineCDRom.isEmpty());
}

void TestLocations::noMediumAndAnswerYesSearchesTwice()
{
    int listings = 0;
    Locations locations({u"/nonexistent/cfg"_s, u"/nonexistent"_s});
    locations.setDriveLister([&listings] {
        ++listings;
        return QStringList();
    });
    Session s;
    ScriptedMessageBoxes messages;
    // A Yes answer lists the drives again; when the second search also fails, a second message
    // says the program goes on without the medium.
    messages.answers = {MessageBoxes::Answer::Yes};
    QVERIFY(!ChercheCDRom(s, locations, messages));
    QCOMPARE(listings, 2);
    QCOMPARE(messages.texts.size(), 2);
    QCOMPARE(messages.texts.last(), u"CD ROM introuvable, tentative de lancement du logiciel sans le CD Rom."_s);
}

void TestLocations::switchToMediumForOneGroupOnly()
{
    Session s;
    ChargementDesChemins(s, u"/opt/v"_s);
    s.RacineCDRom = u"/media/cdrom/"_s;
    // Only the DL sounds move to the medium; the other sound groups and Caracteres stay in the
    // program folder, while Images, Aide and Ressources move too.
    BasculeSurCDRom(s, u"DL"_s);
    QCOMPARE(s.RepSonsDL, u"/media/cdrom/SonsDL"_s);
    QCOMPARE(s.RepSonsFR, u"/opt/v/SonsFr"_s);
    QCOMPARE(s.RepCaracteres, u"/opt/v/Caracteres"_s);
    QCOMPARE(s.RepImages, u"/media/cdrom/Images"_s);
    QCOMPARE(s.RepAide, u"/media/cdrom/Aide"_s);
    QCOMPARE(s.RepRessources, u"/media/cdrom/Ressources"_s);
}

void TestLocations::setupStartedFromTheMedium()
{
    QTemporaryDir dir;
    const QString setup = touch(dir.filePath(u"cle/Vocarelle-Setup"_s));
    // The setup file gets the owner's execute bit before the search.
    QFile::setPermissions(setup, QFile::permissions(setup) | QFileDevice::ExeOwner);
    Locations locations({dir.filePath(u"cfg"_s), dir.filePath(u"res"_s)});
    // "vide" is never created, so the search must skip a drive that does not exist and find the
    // setup on the next one.
    locations.setDriveLister([&dir] { return QStringList {dir.filePath(u"vide"_s), dir.filePath(u"cle"_s)}; });
    Session s;
    s.RepWindows = dir.filePath(u"cfg"_s);
    ScriptedMessageBoxes messages;
    QString started;
    QStringList args;
    // The launcher lambda records the path and arguments instead of starting a process and reports
    // success.
    QVERIFY(LanceSetup(s, locations, messages, [&](const QString& p, const QStringList& a) {
        started = p;
        args = a;
        return true;
    }));
    QCOMPARE(started, setup);
    // The setup receives the configuration folder from the Session and the resource folder given
    // to Locations.
    QCOMPARE(args, (QStringList {u"--config"_s, s.RepWindows, u"--resources"_s, dir.filePath(u"res"_s)}));
    QVERIFY(messages.texts.isEmpty());
}

void TestLocations::setupNotFoundGoesBackToTheProgram()
{
    Locations locations({u"/nonexistent/cfg"_s, u"/nonexistent"_s});
    locations.setDriveLister([] { return QStringList(); });
    Session s;
    ScriptedMessageBoxes messages;
    messages.answers = {MessageBoxes::Answer::Yes};
    bool started = false;
    // With no drive and a Yes answer the search runs twice, the launcher is never called and two
    // messages are shown.
    QVERIFY(!LanceSetup(s, locations, messages, [&started](const QString&, const QStringList&) {
        started = true;
        return true;
    }));
    QVERIFY(!started);
    QCOMPARE(messages.texts,
             (QStringList {u"Veuillez insérer le CD ROM dans votre lecteur et essayez à nouveau."_s,
                           u"CD ROM introuvable, retour au logiciel."_s}));
}

void TestLocations::learnersTreeIsTakenOnlyWhenComplete_data()
{
    QTest::addColumn<bool>("made"); // the learner's tree holds files
    QTest::addColumn<bool>("marked"); // and the mark of a complete tree
    QTest::addColumn<bool>("named"); // the program is given a tree
    QTest::addColumn<bool>("taken");
    // The learner's tree is taken only when it holds files and the completion mark, and no other
    // tree is named: only the "complete" row gives true.
    QTest::newRow("none") << false << false << false << false;
    QTest::newRow("half made") << true << false << false << false;
    QTest::newRow("complete") << true << true << false << true;
    QTest::newRow("complete, but another tree named") << true << true << true << false;
}

void TestLocations::learnersTreeIsTakenOnlyWhenComplete()
{
    QFETCH(bool, made);
    QFETCH(bool, marked);
    QFETCH(bool, named);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    // The old value is kept so the variable can be restored, or removed if it was unset, once
    // Locations has been built.
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(u"data"_s)));
    const QString learner = dir.filePath(u"data/vocarelle"_s);
    QCOMPARE(Locations::trees().learner, learner);
    if (made) {
        QVERIFY(QDir().mkpath(learner + u"/SonsFr"_s));
        QFile sound(learner + u"/SonsFr/FR001.Wav"_s);
        QVERIFY(sound.open(QIODevice::WriteOnly));
    }
    if (marked) {
        // The mark's file name comes from Fichiers::kArbreComplet, a UTF-16 constant.
        QFile mark(learner + u'/' + QString::fromUtf16(Fichiers::kArbreComplet));
        QVERIFY(mark.open(QIODevice::WriteOnly));
    }
    const QString other = dir.filePath(u"other"_s);
    // Built while XDG_DATA_HOME still points into the temporary folder, since the choice of tree
    // reads it here.
    const Locations locations(Locations::Options {dir.filePath(u"config"_s), named ? other : QString()});
    // isNull() tells an unset variable from one set to an empty value, so the environment is put
    // back as it was.
    if (before.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", before);
    QCOMPARE(locations.resourceRoot() == learner, taken);
    // A named tree always wins over the learner's, even a complete one.
    if (named)
        QCOMPARE(locations.resourceRoot(), other);
    // A program run from its build tree has no installed tree to prepare the learner's from.
    QVERIFY(locations.treeToPrepare().isEmpty());
}

QTEST_GUILESS_MAIN(TestLocations)
#include "TestLocations.moc"
