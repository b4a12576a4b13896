// The real program driven from outside as a terminal, a script or the desktop drive it: file and folder
// names given in another encoding than the system's, and the signals that ask it to end.
#include "Fixtures.h"
#include "store/SettingsStore.h"
#include "users/Statistiques.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {
// The names in a folder, as the bytes the system keeps.
QList<QByteArray> entries(const QByteArray& folder)
{
    QList<QByteArray> names;
    if (DIR* d = ::opendir(folder.constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QByteArray name(e->d_name);
            if (name != "." && name != "..")
                names << name;
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// "caf\351" as the shell's printf reads it: "caf" and the byte 0xE9.
QByteArray bytes(const QString& escaped)
{
    QByteArray out;
    const QByteArray in = escaped.toUtf8();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '\\' && i + 3 < in.size()) {
            out += char(in.mid(i + 1, 3).toInt(nullptr, 8));
            i += 3;
        } else {
            out += in[i];
        }
    }
    return out;
}

// Seconds of sound in a file, -1 when it cannot be read.
double seconds(const QByteArray& path)
{
    SF_INFO info {};
    SNDFILE* f = sf_open(path.constData(), SFM_READ, &info);
    if (!f)
        return -1;
    sf_close(f);
    return double(info.frames) / info.samplerate;
}

enum class Folders { AsMade, ResourcesInLatin1, SettingsInLatin1 };
} // namespace
Q_DECLARE_METATYPE(Folders)

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void namesKeepTheirBytes_data();
    void namesKeepTheirBytes();
    void signalsEndTheProgramAsQuittingDoes_data();
    void signalsEndTheProgramAsQuittingDoes();

private:
    QString program() const { return qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle"_s; }
    // Starts the program through the shell, each argument first read by its printf, in the test's folder.
    void startThroughShell(QProcess& p, const QStringList& arguments);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_res;
    QString m_config;
};

void TestCommandLine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_res = m_dir->filePath(u"res"_s);
    m_config = m_dir->filePath(u"config"_s);
    QVERIFY(QDir().mkpath(m_res) && QDir().mkpath(m_config));
    QVERIFY(writeFixtureCorpus(m_res + u"/VKData.mdb"_s, 12));
    for (int n = 1; n <= 12; ++n) {
        const QString num = u"%1"_s.arg(n, 3, 10, QChar(u'0'));
        QVERIFY(writeFixtureWav(m_res + u"/SonsFr/FR%1.Wav"_s.arg(num), 300));
        QVERIFY(writeFixtureWav(m_res + u"/SonsGb/GB%1.Wav"_s.arg(num), 200));
    }
    QVERIFY(SettingsStore::createDefault(m_config + u"/VKini.mdb"_s, m_res + u'/'));
    auto store = SettingsStore::open(m_config + u"/VKini.mdb"_s);
    QVERIFY(store && store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 1));
}

// QTemporaryDir removes by names read as UTF-8 and leaves the Latin-1 ones behind; remove by bytes.
void TestCommandLine::cleanup()
{
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(m_dir->path()).toStdString(), ignored);
}

void TestCommandLine::startThroughShell(QProcess& p, const QStringList& arguments)
{
    p.setWorkingDirectory(m_dir->path());
    p.start(u"/bin/sh"_s,
            QStringList {u"-c"_s, u"for a; do shift; set -- \"$@\" \"$(printf -- \"$a\")\"; done; exec \"$@\""_s,
                         u"sh"_s, program()}
                + arguments);
}

// Names given in Latin-1 on a UTF-8 system: each keeps its bytes, so that two of them are two files and
// a folder that exists is found.
void TestCommandLine::namesKeepTheirBytes_data()
{
    QTest::addColumn<Folders>("folders");
    QTest::addColumn<QList<QStringList>>("runs"); // the arguments of each run, octal escapes for bytes
    QTest::addColumn<int>("code"); // of the last run
    QTest::addColumn<QString>("said"); // by the last run
    QTest::addColumn<QString>("folder"); // where the files go, escaped
    QTest::addColumn<QStringList>("files"); // what that folder then holds, escaped
    const QStringList from {u"--resources"_s, u"res"_s,     u"--config"_s,
                            u"config"_s,      u"--order"_s, u"ascendant"_s,
                            u"--count"_s,     u"2"_s,       u"--export-programme"_s};
    QTest::newRow("two file names that differ by a Latin-1 letter")
        << Folders::AsMade
        << QList<QStringList> {from + QStringList {u"out/caf\\351.ogg"_s}, from + QStringList {u"out/caf\\350.ogg"_s}}
        << 0 << u"out/caf\\xE8.ogg"_s << u"out"_s << QStringList {u"caf\\350.ogg"_s, u"caf\\351.ogg"_s};
    QTest::newRow("a folder named in Latin-1")
        << Folders::AsMade << QList<QStringList> {from + QStringList {u"out/r\\351p/programme.ogg"_s}} << 0
        << u"out/r\\xE9p/programme.ogg"_s << u"out/r\\351p"_s << QStringList {u"programme.ogg"_s};
    QTest::newRow("the resources in a Latin-1 folder")
        << Folders::ResourcesInLatin1
        << QList<QStringList> {QStringList {u"--resources"_s, u"r\\351s"_s, u"--order"_s, u"ascendant"_s, u"--count"_s,
                                            u"2"_s, u"--export-programme"_s, u"out/programme.ogg"_s}}
        << 0 << u"programme de 2 textes"_s << u"out"_s << QStringList {u"programme.ogg"_s};
    QTest::newRow("a Latin-1 resource folder that is not there")
        << Folders::AsMade
        << QList<QStringList> {QStringList {u"--resources"_s, u"r\\351s"_s, u"--export-programme"_s,
                                            u"out/programme.ogg"_s}}
        << 2 << u"r\\xE9s est inaccessible : il n'existe pas"_s << u"out"_s << QStringList {};
    QTest::newRow("the settings in a Latin-1 folder")
        << Folders::SettingsInLatin1
        << QList<QStringList> {QStringList {u"--config"_s, u"c\\351f"_s, u"--resources"_s, u"res"_s,
                                            u"--startup-benchmark"_s, u"--messages-terminal"_s}}
        << 0 << u"startup_ms="_s << u"out"_s << QStringList {};
}

void TestCommandLine::namesKeepTheirBytes()
{
    QFETCH(Folders, folders);
    QFETCH(QList<QStringList>, runs);
    QFETCH(int, code);
    QFETCH(QString, said);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    const QByteArray here = QFile::encodeName(m_dir->path()) + '/';
    QCOMPARE(::mkdir(here + "out", 0755), 0);
    if (folder == u"out/r\\351p"_s)
        QCOMPARE(::mkdir(here + "out/r\xe9p", 0755), 0);
    if (folders == Folders::ResourcesInLatin1)
        QCOMPARE(::rename(here + "res", here + "r\xe9s"), 0);
    if (folders == Folders::SettingsInLatin1)
        QCOMPARE(::rename(here + "config",
                          here
                              + "c\xe9"
                                "f"),
                 0);
    QString both;
    QProcess p;
    for (const QStringList& arguments : runs) {
        startThroughShell(p, arguments);
        QVERIFY(p.waitForFinished(60000));
        both = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    }
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == code, qPrintable(both));
    QVERIFY2(both.contains(said), qPrintable(both));
    QList<QByteArray> expected;
    for (const QString& f : files)
        expected << bytes(f);
    std::sort(expected.begin(), expected.end());
    const QByteArray into = here + bytes(folder);
    QCOMPARE(entries(into), expected);
    // Each file holds its two texts' sounds, heard: 2 × (0.3 + 0.2) s and four silences of 4 s.
    for (const QByteArray& f : expected)
        QVERIFY2(std::abs(seconds(into + '/' + f) - 17.0) < 0.01, f.constData());
}

namespace {
enum class Moment { Playing, ClosingWindowOpen, LanguagesWindowOpen, Exporting };
} // namespace
Q_DECLARE_METATYPE(Moment)

// SIGTERM (shutdown, logout), SIGINT (Ctrl+C) and SIGHUP (the terminal closed) end the program as
// "Quitter la session" does: the session filed once, the settings kept and sound; then the program ends
// by that signal. An export under way is given up and leaves no file.
void TestCommandLine::signalsEndTheProgramAsQuittingDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("times");
    QTest::newRow("SIGTERM while playing") << SIGTERM << Moment::Playing << 1;
    QTest::newRow("SIGINT while playing") << SIGINT << Moment::Playing << 1;
    QTest::newRow("SIGHUP while playing") << SIGHUP << Moment::Playing << 1;
    QTest::newRow("SIGTERM three times") << SIGTERM << Moment::Playing << 3;
    QTest::newRow("SIGTERM with the closing window open") << SIGTERM << Moment::ClosingWindowOpen << 1;
    QTest::newRow("SIGTERM with the languages window open") << SIGTERM << Moment::LanguagesWindowOpen << 1;
    QTest::newRow("SIGINT during an export") << SIGINT << Moment::Exporting << 1;
    QTest::newRow("SIGTERM during an export") << SIGTERM << Moment::Exporting << 1;
}

void TestCommandLine::signalsEndTheProgramAsQuittingDoes()
{
    QFETCH(int, signal);
    QFETCH(Moment, moment);
    QFETCH(int, times);
    const QString out = m_dir->filePath(u"out"_s);
    QVERIFY(QDir().mkpath(out));
    QProcess p;
    QStringList arguments {u"--config"_s, m_config, u"--resources"_s, m_res};
    if (moment == Moment::Exporting)
        arguments << u"--export-programme"_s << out + u"/programme.flac"_s << u"--count"_s << u"10000"_s;
    else
        arguments << u"--messages-terminal"_s << u"--announce-ready"_s;
    if (moment == Moment::ClosingWindowOpen)
        arguments << u"--open"_s << u"MnuQuitter"_s;
    if (moment == Moment::LanguagesWindowOpen)
        arguments << u"--open"_s << u"MnuConfigLangues"_s;
    p.start(program(), arguments);
    QVERIFY(p.waitForStarted());
    // The moment: the main window up (and the entries opened), or the file being written.
    QElapsedTimer waited;
    waited.start();
    QByteArray said;
    while (waited.elapsed() < 90000) {
        if (moment == Moment::Exporting ? !QDir(out).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                        : said.contains("ready\n"))
            break;
        p.waitForReadyRead(100);
        said += p.readAllStandardOutput();
        QVERIFY2(p.state() == QProcess::Running, p.readAllStandardError().constData());
    }
    QVERIFY2(waited.elapsed() < 90000, "the program never got there");
    const auto pid = pid_t(p.processId());
    QVERIFY(pid > 0);
    for (int i = 0; i < times; ++i) {
        ::kill(pid, signal);
        QTest::qWait(20);
    }
    QVERIFY(p.state() == QProcess::NotRunning || p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Ended by that very signal, once everything was put away.
    QVERIFY2(p.exitStatus() == QProcess::CrashExit && p.exitCode() == signal,
             qPrintable(u"status %1, code %2\n"_s.arg(int(p.exitStatus())).arg(p.exitCode()) + err));
    if (moment == Moment::Exporting) {
        QVERIFY2(err.contains(u"annulé : aucun fichier écrit"_s), qPrintable(err));
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        return;
    }
    QVERIFY2(!err.contains(u"[Enregistrement]"_s), qPrintable(err));
    auto store = SettingsStore::open(m_config + u"/VKini.mdb"_s);
    QVERIFY(store);
    QSqlQuery check(store->database().connection());
    QVERIFY(check.exec(u"PRAGMA integrity_check"_s) && check.next());
    QCOMPARE(check.value(0).toString(), u"ok"_s);
    const QList<EnregistrementSession> records = LitStatistiques(*store);
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].utilisateur, u"Utilisateur1"_s);
    QCOMPARE(records[0].acces, 1);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
