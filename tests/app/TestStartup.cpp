#include "Fixtures.h"
#include "store/SettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// The damaged and hostile inputs, each prepared on a fresh folder.
enum class Input {
    Good,
    SettingsReadOnly,
    SettingsFolderReadOnly,
    DanglingLink,
    SelfLoop,
    LoopOfTwo,
    LinkToGoodSettings,
    SettingsGarbledPage,
    SettingsLocked,
    CorpusGarbledPage,
    CorpusWithoutRows,
    CorpusWithoutColumn,
    CorpusMissing,
    CorpusReadOnlyWithPlantedLink,
    ConfigIsAFile,
    ConfigPathTooLong,
    NoDisplay,
    DisplayOutOfReach,
    FifoLogo,
    FifoSounds,
    DeviceSounds,
};
Q_DECLARE_METATYPE(Input)

namespace {
// Exit codes of the program (the main window's own list).
constexpr int kStarted = 0;
constexpr int kNoDisplay = 1;
constexpr int kSettingsMissing = 2;
constexpr int kSettingsDamaged = 3;
constexpr int kCorpusMissing = 4;
constexpr int kCorpusDamaged = 5;

QByteArray digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Overwrites one page of a database file with garbage, as a bad sector or a stray write would.
bool garblePage(const QString& path, int page)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || f.size() < qint64(page + 1) * 4096)
        return false;
    f.seek(qint64(page) * 4096);
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 37 + 11) & 0xFF);
    return f.write(garbage) == garbage.size();
}

bool sqlOn(const QString& path, const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"startup-test"_s);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& s : statements)
            ok = ok && q.exec(s);
    }
    QSqlDatabase::removeDatabase(u"startup-test"_s);
    return ok;
}

QString modeOf(const QString& path)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return u"absent"_s;
    return QString::number(st.st_mode & 07777, 8);
}
} // namespace

// The program itself, started with --startup-benchmark (it ends once the main window is up) on a
// settings folder and a resource folder prepared with one damaged or hostile input. What the learner
// would see in a message box is written on the terminal (--messages-terminal) and answered "No".
class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void damagedOrHostileInput_data();
    void damagedOrHostileInput();

private:
    void prepare(Input input);
    void lockSettings();
    QString settings() const { return m_config + u"/VKini.mdb"_s; }
    QString corpus() const { return m_resources + u"/VKData.mdb"_s; }

    QString m_program;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_config;
    QString m_resources;
    QString m_tmp;
    QString m_elsewhere;
    QProcessEnvironment m_env;
    QSqlDatabase m_lock;
};

void TestStartup::initTestCase()
{
    m_program = qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle"_s;
    QVERIFY2(QFileInfo(m_program).isExecutable(), qPrintable(m_program));
}

void TestStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_config = m_dir->filePath(u"config"_s);
    m_resources = m_dir->filePath(u"resources"_s);
    m_tmp = m_dir->filePath(u"tmp"_s);
    m_elsewhere = m_dir->filePath(u"elsewhere"_s);
    for (const QString& d : {m_config, m_resources, m_tmp, m_elsewhere})
        QVERIFY(QDir().mkpath(d));
    QVERIFY(SettingsStore::createDefault(settings(), m_resources + u'/'));
    {
        auto store = SettingsStore::open(settings());
        QVERIFY(store);
        store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 1);
    }
    QVERIFY(writeFixtureCorpus(corpus(), 42));
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    m_env.insert(u"TMPDIR"_s, m_tmp);
}

void TestStartup::cleanup()
{
    if (m_lock.isOpen()) {
        m_lock.rollback();
        m_lock.close();
    }
    m_lock = QSqlDatabase();
    QSqlDatabase::removeDatabase(u"startup-lock"_s);
    // Folders made read-only by a case must be removable again.
    for (const QString& d : {m_config, m_resources})
        QFile::setPermissions(d, QFile::permissions(d) | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_dir.reset();
}

void TestStartup::prepare(Input input)
{
    switch (input) {
    case Input::Good:
        break;
    case Input::SettingsReadOnly:
        QVERIFY(QFile::setPermissions(settings(),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        break;
    case Input::SettingsFolderReadOnly:
        QVERIFY(QFile::setPermissions(m_config, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    case Input::DanglingLink:
        QVERIFY(QFile::remove(settings()));
        QVERIFY(QFile::link(u"/media/usb-non-monte/VKini.mdb"_s, settings()));
        break;
    case Input::SelfLoop:
        QVERIFY(QFile::remove(settings()));
        QVERIFY(QFile::link(settings(), settings()));
        break;
    case Input::LoopOfTwo:
        QVERIFY(QFile::remove(settings()));
        QVERIFY(QFile::link(m_config + u"/autre.mdb"_s, settings()));
        QVERIFY(QFile::link(settings(), m_config + u"/autre.mdb"_s));
        break;
    case Input::LinkToGoodSettings:
        QVERIFY(QFile::rename(settings(), m_elsewhere + u"/VKini.mdb"_s));
        QVERIFY(QFile::link(m_elsewhere + u"/VKini.mdb"_s, settings()));
        break;
    case Input::SettingsGarbledPage:
        QVERIFY(garblePage(settings(), 1));
        break;
    case Input::SettingsLocked:
        // Taken just before the start (lockSettings): SQLite's locks are POSIX locks, which any
        // close of the file in this process, such as reading it for its digest, would release.
        break;
    case Input::CorpusGarbledPage:
        QVERIFY(garblePage(corpus(), 1));
        break;
    case Input::CorpusWithoutRows:
        QVERIFY(QFile::remove(corpus()));
        QVERIFY(writeCorpus(corpus(), {}));
        break;
    case Input::CorpusWithoutColumn:
        QVERIFY(sqlOn(corpus(), {u"DROP VIEW Recherche"_s, u"ALTER TABLE VKTextes DROP COLUMN TFR"_s}));
        break;
    case Input::CorpusMissing:
        QVERIFY(QFile::remove(corpus()));
        break;
    case Input::CorpusReadOnlyWithPlantedLink: {
        QVERIFY(QFile::setPermissions(corpus(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QFile victim(m_elsewhere + u"/victim"_s);
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.close();
        QVERIFY(QFile::setPermissions(victim.fileName(), QFileDevice::ReadOwner));
        QVERIFY(QFile::link(victim.fileName(), m_tmp + u"/VKData.mdb"_s));
        break;
    }
    case Input::ConfigIsAFile: {
        QFile f(m_elsewhere + u"/a-file"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        m_config = f.fileName();
        break;
    }
    case Input::ConfigPathTooLong:
        m_config = m_dir->filePath(QString(300, u'x') + u'/' + QString(300, u'y'));
        break;
    case Input::NoDisplay:
        m_env.remove(u"QT_QPA_PLATFORM"_s);
        m_env.remove(u"DISPLAY"_s);
        m_env.remove(u"WAYLAND_DISPLAY"_s);
        break;
    case Input::DisplayOutOfReach:
        m_env.remove(u"QT_QPA_PLATFORM"_s);
        m_env.remove(u"WAYLAND_DISPLAY"_s);
        m_env.insert(u"DISPLAY"_s, u":97"_s);
        break;
    case Input::FifoLogo:
        for (int n = 0; n <= 9; ++n)
            QCOMPARE(::mkfifo(QFile::encodeName(m_resources + u"/LOGOT%1.BMP"_s.arg(n)).constData(), 0644), 0);
        QCOMPARE(::mkfifo(QFile::encodeName(m_resources + u"/LOGODem1.BMP"_s).constData(), 0644), 0);
        break;
    case Input::FifoSounds:
    case Input::DeviceSounds:
        for (const char16_t* game : {u"PE", u"AN", u"CH", u"FO", u"BR", u"PU", u"OU", u"IM"}) {
            const QString path = m_resources + u"/Aide%1.WAV"_s.arg(QString::fromUtf16(game));
            if (input == Input::FifoSounds)
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            else
                QVERIFY(QFile::link(u"/dev/zero"_s, path));
        }
        break;
    }
}

void TestStartup::lockSettings()
{
    m_lock = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"startup-lock"_s);
    m_lock.setDatabaseName(settings());
    QVERIFY(m_lock.open());
    QVERIFY(QSqlQuery(m_lock).exec(u"BEGIN EXCLUSIVE"_s));
}

void TestStartup::damagedOrHostileInput_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said"); // on the terminal, in place of a message box; empty: nothing
    QTest::newRow("good folders") << Input::Good << kStarted << QString();
    QTest::newRow("settings file made read-only") << Input::SettingsReadOnly << kStarted << u"lecture seule"_s;
    QTest::newRow("settings folder read-only") << Input::SettingsFolderReadOnly << kStarted << u"son dossier"_s;
    QTest::newRow("dangling link for the settings")
        << Input::DanglingLink << kSettingsMissing << u"/media/usb-non-monte/VKini.mdb"_s;
    QTest::newRow("settings link looping on itself") << Input::SelfLoop << kSettingsMissing << u"lien"_s;
    QTest::newRow("two settings links in a loop") << Input::LoopOfTwo << kSettingsMissing << u"autre.mdb"_s;
    QTest::newRow("link to good settings") << Input::LinkToGoodSettings << kStarted << QString();
    QTest::newRow("settings with a garbled page") << Input::SettingsGarbledPage << kSettingsDamaged << u"endommagé"_s;
    QTest::newRow("settings held by another program")
        << Input::SettingsLocked << kSettingsDamaged << u"utilisé par un autre programme"_s;
    QTest::newRow("corpus with a garbled page") << Input::CorpusGarbledPage << kCorpusDamaged << u"endommagé"_s;
    QTest::newRow("corpus without texts") << Input::CorpusWithoutRows << kCorpusDamaged << u"endommagé"_s;
    QTest::newRow("corpus without a column") << Input::CorpusWithoutColumn << kCorpusDamaged << u"endommagé"_s;
    QTest::newRow("corpus missing") << Input::CorpusMissing << kCorpusMissing << u"VKData.mdb est introuvable"_s;
    QTest::newRow("read-only corpus, link planted in the temporary folder")
        << Input::CorpusReadOnlyWithPlantedLink << kStarted << QString();
    QTest::newRow("--config names a file") << Input::ConfigIsAFile << kSettingsMissing << u"pas un dossier"_s;
    QTest::newRow("--config too long") << Input::ConfigPathTooLong << kSettingsMissing << u"trop long"_s;
    QTest::newRow("no display") << Input::NoDisplay << kNoDisplay << u"aucun affichage graphique"_s;
    QTest::newRow("display out of reach") << Input::DisplayOutOfReach << kNoDisplay << u"aucun affichage graphique"_s;
    QTest::newRow("FIFOs for the logo pictures") << Input::FifoLogo << kStarted << QString();
    QTest::newRow("FIFOs for the spoken rules") << Input::FifoSounds << kStarted << QString();
    QTest::newRow("/dev/zero behind the spoken rules") << Input::DeviceSounds << kStarted << QString();
}

void TestStartup::damagedOrHostileInput()
{
    QFETCH(Input, input);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    prepare(input);
    if (QTest::currentTestFailed())
        return;
    const QByteArray settingsBefore = digestOf(settings());
    const QString settingsMode = modeOf(settings());
    const QString configMode = modeOf(m_config);
    const QStringList configBefore = QDir(m_config).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    if (input == Input::SettingsLocked)
        lockSettings();

    QProcess program;
    program.setProcessEnvironment(m_env);
    program.start(
        m_program,
        {u"--config"_s, m_config, u"--resources"_s, m_resources, u"--startup-benchmark"_s, u"--messages-terminal"_s});
    QVERIFY(program.waitForStarted());
    const bool ended = program.waitForFinished(90000);
    if (!ended)
        program.kill();
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    const QString both = u"--- stdout\n%1\n--- stderr\n%2"_s.arg(out, err);
    QVERIFY2(ended, qPrintable(u"the program did not end\n"_s + both));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(u"exit %1\n"_s.arg(program.exitCode()) + both));
    if (exitCode == kStarted)
        QVERIFY2(out.contains(u"startup_ms="_s), qPrintable(both));
    // What the learner is told comes once, and nothing tells of a setup started in the background.
    const QStringList messages = err.split(u'\n').filter(u"vocarelle : "_s);
    if (said.isEmpty()) {
        QVERIFY2(messages.filter(u"réglages"_s, Qt::CaseInsensitive).isEmpty(), qPrintable(both));
    } else {
        QVERIFY2(err.contains(said), qPrintable(both));
        QCOMPARE(messages.filter(said).size(), 1);
    }
    QVERIFY2(!err.contains(u"préparation des réglages lancée"_s), qPrintable(both));
    QVERIFY2(!err.contains(u"does not answer"_s), qPrintable(both));

    // The learner's files are left as they were: content, mode, links, and nothing added beside them.
    QCOMPARE(modeOf(settings()), settingsMode);
    QCOMPARE(modeOf(m_config), configMode);
    // A run that starts writes its settings as it goes; the others, and a read-only file, change nothing.
    if (exitCode != kStarted || input == Input::SettingsReadOnly || input == Input::SettingsFolderReadOnly)
        QCOMPARE(digestOf(settings()), settingsBefore);
    QCOMPARE(QDir(m_config).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), configBefore);
    if (input == Input::DanglingLink || input == Input::SelfLoop || input == Input::LoopOfTwo
        || input == Input::LinkToGoodSettings)
        QVERIFY(QFileInfo(settings()).isSymLink());
    if (input == Input::CorpusReadOnlyWithPlantedLink) {
        QVERIFY(QFileInfo(m_tmp + u"/VKData.mdb"_s).isSymLink());
        QCOMPARE(modeOf(m_elsewhere + u"/victim"_s), u"400"_s);
    }
    // The run's private folder goes with it.
    QCOMPARE(QDir(m_tmp).entryList({u"vocarelle-*"_s}, QDir::AllEntries | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestStartup)
#include "TestStartup.moc"
