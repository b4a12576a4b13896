#include "DamagedFiles.h"
#include "Fixtures.h"
#include "store/SettingsStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <csignal>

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
    FifoModule,
};
Q_DECLARE_METATYPE(Input)

// Which files a damage is done to.
enum class Target {
    Settings, // VKini.mdb, the learner's
    Corpus, // VKData.mdb
    Sounds, // the spoken rules of the games, one of which the first game plays
    Pictures, // the pictures of the splash and the main window
    ResourceFolder, // the folder itself
};
Q_DECLARE_METATYPE(Target)

// What is done to them.
enum class Damage {
    Empty,
    RandomBytes,
    CutAt100, // inside the header
    CutAtPage, // after the first page
    CutInHalf,
    TableMissing,
    ColumnMissing,
    Nulls,
    WrongTypes,
    HugeStrings,
    OutOfRangeNumbers,
    ReadOnly,
    Folder,
    Fifo,
    LinkLoop,
    HugeFile, // 300 MB, sparse
    HugeDeclared, // a small file whose header says it is huge
    WavOneHertz,
    WavNoChannels,
    WavDataPastEnd,
    WavUnusual, // 8-bit stereo at 8 kHz: odd, but a sound
    PictureTiny, // one pixel
    PictureOtherFormat, // a PNG under a BMP name
    PictureCutShort, // header and half of its pixels
};
Q_DECLARE_METATYPE(Damage)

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
    void damagedFile_data();
    void damagedFile();
    void markupShownAsText_data();
    void markupShownAsText();

private:
    struct Run
    {
        bool ended {false};
        QProcess::ExitStatus status {QProcess::NormalExit};
        int exitCode {-1};
        QString out;
        QString err;
        QString both() const { return u"--- stdout\n%1\n--- stderr\n%2"_s.arg(out, err); }
        QStringList messages() const { return err.split(u'\n').filter(u"vocarelle : "_s); }
    };
    Run run(const QStringList& extra = {});
    void prepare(Input input);
    void damage(Target target, Damage damage);
    void damageFile(const QString& path, Target target, Damage damage);
    QString resource(const QString& name) const;
    void lockSettings();
    QString settings() const { return m_config + u"/VKini.mdb"_s; }
    QString corpus() const { return m_resources + u"/VKData.mdb"_s; }

    QString m_program;
    QString m_givenProgram;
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
    m_givenProgram = qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle"_s;
    QVERIFY2(QFileInfo(m_givenProgram).isExecutable(), qPrintable(m_givenProgram));
}

void TestStartup::init()
{
    m_program = m_givenProgram;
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
    // Against an installed program, its own tree: every entry a link into it but the corpus, a copy,
    // so that the files damaged here are this folder's own. Otherwise a small corpus and no other file,
    // every picture then drawn and every sound silent.
    const QString installed = qEnvironmentVariable("VOCARELLE_INSTALLED_DATA");
    if (installed.isEmpty()) {
        QVERIFY(writeFixtureCorpus(corpus(), 42));
        // Each text pictured by its key word, so that the picture game can play any of them.
        QVERIFY(DamagedFiles::runSql(corpus(), {u"UPDATE VKTextes SET Image = 1"_s}));
    } else {
        const QDir tree(installed);
        QVERIFY2(tree.exists(u"VKData.mdb"_s), qPrintable(installed));
        for (const QString& name : tree.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString target = m_resources + u'/' + name;
            QVERIFY(name == u"VKData.mdb"_s ? QFile::copy(tree.filePath(name), target)
                                            : QFile::link(tree.filePath(name), target));
        }
        QVERIFY(QFile::setPermissions(corpus(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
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

TestStartup::Run TestStartup::run(const QStringList& extra)
{
    Run result;
    QProcess program;
    program.setProcessEnvironment(m_env);
    program.start(m_program,
                  QStringList {u"--config"_s, m_config, u"--resources"_s, m_resources, u"--startup-benchmark"_s,
                               u"--messages-terminal"_s}
                      + extra);
    if (!program.waitForStarted())
        return result;
    result.ended = program.waitForFinished(90000);
    if (!result.ended) {
        program.kill();
        program.waitForFinished();
    }
    result.status = program.exitStatus();
    result.exitCode = program.exitCode();
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    result.err = QString::fromUtf8(program.readAllStandardError());
    return result;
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
        for (int n = 0; n <= 10; ++n) {
            const QString path = resource(n < 10 ? u"LOGOT%1.BMP"_s.arg(n) : u"LOGODem1.BMP"_s);
            QFile::remove(path);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        }
        break;
    case Input::FifoSounds:
    case Input::DeviceSounds:
        for (const char16_t* game : {u"PE", u"AN", u"CH", u"FO", u"BR", u"PU", u"OU", u"IM"}) {
            const QString path = resource(u"Aide%1.WAV"_s.arg(QString::fromUtf16(game)));
            QFile::remove(path);
            if (input == Input::FifoSounds)
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            else
                QVERIFY(QFile::link(u"/dev/zero"_s, path));
        }
        break;
    case Input::FifoModule: {
        // A copy of the program, whose sound module (lib/vocarelle beside its bin folder) is a FIFO.
        const QString prefix = m_dir->filePath(u"prefix"_s);
        QVERIFY(QDir().mkpath(prefix + u"/bin"_s) && QDir().mkpath(prefix + u"/lib/vocarelle"_s));
        m_program = prefix + u"/bin/vocarelle"_s;
        QVERIFY(QFile::copy(m_givenProgram, m_program));
        QCOMPARE(::mkfifo(QFile::encodeName(prefix + u"/lib/vocarelle/vocarelle-son.so"_s).constData(), 0644), 0);
        break;
    }
    }
}

namespace {
// The spoken rules of the eight games: the first game says its own as it starts.
const QStringList kSounds {u"AidePE.WAV"_s, u"AideAN.WAV"_s, u"AideCH.WAV"_s, u"AideFO.WAV"_s,
                           u"AideBR.WAV"_s, u"AidePU.WAV"_s, u"AideOU.WAV"_s, u"AideIM.WAV"_s};
// The pictures the splash and the main window open as they start.
const QStringList kPictures {u"LOGODem1.BMP"_s, u"LOGODem2.BMP"_s, u"LOGODem3.BMP"_s,    u"LOGODem4.BMP"_s,
                             u"LOGODem5.BMP"_s, u"LOGODem6.BMP"_s, u"LOGOT0.BMP"_s,      u"LOGOT1.BMP"_s,
                             u"LOGOT2.BMP"_s,   u"LOGOT3.BMP"_s,   u"Jocker1.BMP"_s,     u"Jocker2.BMP"_s,
                             u"DFR.BMP"_s,      u"DGB.BMP"_s,      u"DDL.BMP"_s,         u"DES.BMP"_s,
                             u"DCH.BMP"_s,      u"papote1.BMP"_s,  u"Marbre blanc.bmp"_s};
constexpr qint64 kHuge = 300LL * 1024 * 1024;
} // namespace

// The entry of the resource folder named `name` whatever its case, or where it would be made. A folder
// on its way that is a link into an installed tree becomes a folder of links, so that what is damaged
// in it is this folder's own.
QString TestStartup::resource(const QString& name) const
{
    QString dir = m_resources;
    const QStringList parts = name.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringList found = QDir(dir).entryList({parts[i]}, QDir::AllEntries | QDir::System);
        const QString path = dir + u'/' + (found.isEmpty() ? parts[i] : found.first());
        if (i + 1 == parts.size())
            return path;
        const QFileInfo info(path);
        if (info.isSymLink()) {
            const QDir target(info.symLinkTarget());
            QFile::remove(path);
            QDir().mkdir(path);
            for (const QString& entry : target.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                QFile::link(target.filePath(entry), path + u'/' + entry);
        } else if (!info.exists()) {
            QDir().mkdir(path);
        }
        dir = path;
    }
    return dir;
}

void TestStartup::damage(Target target, Damage what)
{
    switch (target) {
    case Target::Settings:
        damageFile(settings(), target, what);
        break;
    case Target::Corpus:
        damageFile(corpus(), target, what);
        break;
    case Target::Sounds:
        for (const QString& name : kSounds)
            damageFile(resource(name), target, what);
        break;
    case Target::Pictures: {
        QStringList names = kPictures;
        // And the pictures of every text, one of which the first game shows.
        for (int num : DamagedFiles::textNumbers(corpus()))
            names << u"Caracteres/CH%1.BMP"_s.arg(num, 3, 10, QChar(u'0'))
                  << u"Images/Img%1.BMP"_s.arg(num, 3, 10, QChar(u'0'));
        for (const QString& name : std::as_const(names))
            damageFile(resource(name), target, what);
        break;
    }
    case Target::ResourceFolder:
        QCOMPARE(what, Damage::ReadOnly);
        QVERIFY(QFile::setPermissions(m_resources, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        break;
    }
}

void TestStartup::damageFile(const QString& path, Target target, Damage what)
{
    using namespace DamagedFiles;
    const bool sound = target == Target::Sounds;
    const QByteArray tone = randomBytes(4000, 3);
    const QByteArray header = sound ? wav(1, 1, 22050, 16, tone) : bmp(640, 480, 100);
    switch (what) {
    case Damage::Empty:
        QVERIFY(writeFile(path, {}));
        break;
    case Damage::RandomBytes:
        QVERIFY(writeFile(path,
                          randomBytes(target == Target::Settings || target == Target::Corpus ? 64 * 1024 : 4096, 11)));
        break;
    case Damage::CutAt100:
    case Damage::CutAtPage:
    case Damage::CutInHalf: {
        const qint64 size = QFileInfo(path).size();
        const qint64 cut = what == Damage::CutAt100 ? 100 : what == Damage::CutAtPage ? 4096 : size / 2;
        QVERIFY2(size > cut, qPrintable(path));
        QVERIFY(truncate(path, cut));
        break;
    }
    case Damage::TableMissing:
        QVERIFY(runSql(path,
                       target == Target::Settings ? QStringList {u"DROP TABLE General"_s}
                                                  : QStringList {u"DROP VIEW Recherche"_s, u"DROP TABLE VKTextes"_s}));
        break;
    case Damage::ColumnMissing:
        QVERIFY(runSql(path, {u"ALTER TABLE General DROP COLUMN GTxt"_s}));
        break;
    case Damage::Nulls:
        QVERIFY(changeRows(path, Rows::Nulls));
        break;
    case Damage::WrongTypes:
        QVERIFY(changeRows(path, Rows::WrongTypes));
        break;
    case Damage::HugeStrings:
        QVERIFY(changeRows(path, Rows::HugeStrings));
        break;
    case Damage::OutOfRangeNumbers:
        QVERIFY(changeRows(path, Rows::OutOfRangeNumbers));
        break;
    case Damage::ReadOnly:
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        break;
    case Damage::Folder:
        QFile::remove(path);
        QVERIFY(QDir().mkdir(path));
        break;
    case Damage::Fifo:
        QFile::remove(path);
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Damage::LinkLoop:
        QFile::remove(path);
        QVERIFY(QFile::link(path, path));
        break;
    case Damage::HugeFile:
        QVERIFY(writeSparse(path, kHuge, header));
        break;
    case Damage::HugeDeclared:
        QVERIFY(writeFile(path, sound ? wav(1, 1, 22050, 16, tone, 0xFFFFFF00) : bmp(60000, 60000, 100)));
        break;
    case Damage::WavOneHertz:
        QVERIFY(writeFile(path, wav(1, 1, 1, 16, tone)));
        break;
    case Damage::WavNoChannels:
        QVERIFY(writeFile(path, wav(1, 0, 22050, 16, tone)));
        break;
    case Damage::WavDataPastEnd:
        QVERIFY(writeFile(path, wav(1, 1, 22050, 16, tone, 10'000'000)));
        break;
    case Damage::WavUnusual:
        QVERIFY(writeFile(path, wav(1, 2, 8000, 8, tone)));
        break;
    case Damage::PictureTiny:
        QVERIFY(writeFile(path, bmp(1, 1, 4)));
        break;
    case Damage::PictureOtherFormat:
        QVERIFY(writeFile(path, png()));
        break;
    case Damage::PictureCutShort:
        QVERIFY(writeFile(path, bmp(64, 48, 64 * 48 * 3 / 2)));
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
    QTest::newRow("a FIFO in place of the sound module") << Input::FifoModule << kStarted << QString();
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

    const Run program = run();
    const QString both = program.both();
    const QString& err = program.err;
    QVERIFY2(program.ended, qPrintable(u"the program did not end\n"_s + both));
    QCOMPARE(program.status, QProcess::NormalExit);
    QVERIFY2(program.exitCode == exitCode, qPrintable(u"exit %1\n"_s.arg(program.exitCode) + both));
    if (exitCode == kStarted)
        QVERIFY2(program.out.contains(u"startup_ms="_s), qPrintable(both));
    // What the learner is told comes once, and nothing tells of a setup started in the background.
    const QStringList messages = program.messages();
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

// Each kind of damage a file can come to, on the learner's settings, the corpus, the sounds and the
// pictures: the program tells it in French and stops, or goes on without the file (a picture drawn in
// its place, a sound not heard); it never crashes nor hangs, and leaves the files as they were.
void TestStartup::damagedFile_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said"); // on the terminal; empty: nothing
    const QString damaged = u"endommagé"_s;
    using D = Damage;
    auto row = [](const char* name, Target target, Damage damage, int exitCode, const QString& said) {
        QTest::newRow(name) << target << damage << exitCode << said;
    };
    const Target S = Target::Settings;
    const Target C = Target::Corpus;
    row("settings: empty", S, D::Empty, kSettingsDamaged, damaged);
    row("settings: random bytes", S, D::RandomBytes, kSettingsDamaged, damaged);
    row("settings: cut at 100 bytes", S, D::CutAt100, kSettingsDamaged, damaged);
    row("settings: cut after a page", S, D::CutAtPage, kSettingsDamaged, damaged);
    row("settings: cut in half", S, D::CutInHalf, kSettingsDamaged, damaged);
    row("settings: a table missing", S, D::TableMissing, kSettingsDamaged, damaged);
    row("settings: a column missing", S, D::ColumnMissing, kStarted, QString());
    row("settings: NULLs everywhere", S, D::Nulls, kStarted, QString());
    row("settings: wrong column types", S, D::WrongTypes, kStarted, QString());
    row("settings: huge strings", S, D::HugeStrings, kStarted, QString());
    row("settings: out-of-range numbers", S, D::OutOfRangeNumbers, kStarted, QString());
    row("settings: a folder", S, D::Folder, kSettingsDamaged, damaged);
    row("settings: a FIFO", S, D::Fifo, kSettingsDamaged, damaged);
    row("corpus: empty", C, D::Empty, kCorpusDamaged, damaged);
    row("corpus: random bytes", C, D::RandomBytes, kCorpusDamaged, damaged);
    row("corpus: cut at 100 bytes", C, D::CutAt100, kCorpusDamaged, damaged);
    row("corpus: cut after a page", C, D::CutAtPage, kCorpusDamaged, damaged);
    row("corpus: cut in half", C, D::CutInHalf, kCorpusDamaged, damaged);
    row("corpus: a table missing", C, D::TableMissing, kCorpusDamaged, damaged);
    // Texts the games cannot use are passed over, as if they were not there.
    const QString noText = u"Aucun texte ne convient"_s;
    row("corpus: NULLs everywhere", C, D::Nulls, kStarted, noText);
    row("corpus: wrong column types", C, D::WrongTypes, kStarted, noText);
    row("corpus: huge strings", C, D::HugeStrings, kStarted, QString());
    row("corpus: out-of-range numbers", C, D::OutOfRangeNumbers, kStarted, noText);
    row("corpus: read-only", C, D::ReadOnly, kStarted, QString());
    row("corpus: a folder", C, D::Folder, kCorpusDamaged, damaged);
    row("corpus: a FIFO", C, D::Fifo, kCorpusDamaged, damaged);
    row("corpus: a link looping on itself", C, D::LinkLoop, kCorpusMissing, u"introuvable"_s);
    row("resource folder read-only", Target::ResourceFolder, D::ReadOnly, kStarted, QString());
    const Target W = Target::Sounds;
    row("sounds: empty", W, D::Empty, kStarted, QString());
    row("sounds: random bytes", W, D::RandomBytes, kStarted, QString());
    row("sounds: huge file", W, D::HugeFile, kStarted, QString());
    row("sounds: huge size in the header", W, D::HugeDeclared, kStarted, QString());
    row("sounds: 1 Hz", W, D::WavOneHertz, kStarted, QString());
    row("sounds: no channels", W, D::WavNoChannels, kStarted, QString());
    row("sounds: samples past the end", W, D::WavDataPastEnd, kStarted, QString());
    row("sounds: 8-bit stereo at 8 kHz", W, D::WavUnusual, kStarted, QString());
    row("sounds: FIFOs", W, D::Fifo, kStarted, QString());
    const Target P = Target::Pictures;
    row("pictures: empty", P, D::Empty, kStarted, QString());
    row("pictures: random bytes", P, D::RandomBytes, kStarted, QString());
    row("pictures: huge file", P, D::HugeFile, kStarted, QString());
    row("pictures: 60000 × 60000 in the header", P, D::HugeDeclared, kStarted, QString());
    row("pictures: one pixel", P, D::PictureTiny, kStarted, QString());
    row("pictures: a PNG under a BMP name", P, D::PictureOtherFormat, kStarted, QString());
    row("pictures: cut short", P, D::PictureCutShort, kStarted, QString());
    row("pictures: folders", P, D::Folder, kStarted, QString());
    row("pictures: FIFOs", P, D::Fifo, kStarted, QString());
    row("pictures: links looping on themselves", P, D::LinkLoop, kStarted, QString());
}

namespace {
QByteArray headDigestOf(const QString& path)
{
    // The whole file, or the first 64 KB of a larger one: the rest of the sparse files of hundreds of
    // megabytes is told by their size and time.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.read(f.size() <= 16 * 1024 * 1024 ? f.size() : 64 * 1024),
                                    QCryptographicHash::Sha256);
}

// The mode and kind of every entry of a folder and its subfolders (links not followed), and the size,
// time and content of every file: what a run must leave as it found it.
QMap<QString, QString> stateOf(const QString& dir)
{
    QMap<QString, QString> state;
    QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString what = modeOf(path);
        if (info.isSymLink())
            what += u" -> "_s + info.symLinkTarget();
        else if (info.isFile())
            what += u" %1 %2 %3"_s.arg(info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch())
                        .arg(QString::fromLatin1(headDigestOf(path).toHex()));
        state.insert(QDir(dir).relativeFilePath(path), what);
    }
    return state;
}
} // namespace

void TestStartup::damagedFile()
{
    QFETCH(Target, target);
    QFETCH(Damage, damage);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    this->damage(target, damage);
    if (QTest::currentTestFailed())
        return;
    const QMap<QString, QString> configBefore = stateOf(m_config);
    const QMap<QString, QString> resourcesBefore = stateOf(m_resources);

    // The picture game: it shows a text's picture and its characters, and says its rules.
    const Run program = run({u"--start-game"_s, u"8"_s});
    const QString both = program.both();
    QVERIFY2(program.ended, qPrintable(u"the program did not end\n"_s + both));
    QCOMPARE(program.status, QProcess::NormalExit);
    QVERIFY2(program.exitCode == exitCode, qPrintable(u"exit %1\n"_s.arg(program.exitCode) + both));
    // Besides what any start may say (the check of the resource files, which a small tree here mostly
    // lacks; the greeting of a first start, when the damage took the settings' values), the learner is
    // told of the damage once, or not at all when the program does without the file.
    QStringList messages = program.messages();
    messages.removeIf([](const QString& m) {
        return m.startsWith(u"vocarelle : [Vérification des fichiers"_s)
            || m.startsWith(u"vocarelle : [Erreur en accès au CD ROM]"_s)
            || m.startsWith(u"vocarelle : [information] Veuillez allumer vos enceintes"_s);
    });
    if (said.isEmpty())
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    else
        QVERIFY2(messages.size() == 1 && messages.first().contains(said), qPrintable(messages.join(u'\n')));

    // The settings of a run that started are its own to write; everything else is left as it was.
    QMap<QString, QString> configAfter = stateOf(m_config);
    if (exitCode == kStarted)
        configAfter[u"VKini.mdb"_s] = configBefore.value(u"VKini.mdb"_s);
    QCOMPARE(configAfter, configBefore);
    QCOMPARE(stateOf(m_resources), resourcesBefore);
    QCOMPARE(QDir(m_tmp).entryList({u"vocarelle-*"_s}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// Learners' names and corpus texts written as markup (a picture that reads a device, a heading, an
// ampersand), shown by the windows that show them: the program shows them as they are written, never
// loads what they name, and is ended by the end of the desktop session as usual.
void TestStartup::markupShownAsText_data()
{
    QTest::addColumn<bool>("names");
    QTest::addColumn<bool>("texts");
    QTest::addColumn<QStringList>("arguments");
    const QStringList view {u"--start-game"_s, u"1"_s, u"--open"_s, u"MnuVoir4"_s};
    QTest::newRow("names: the information window")
        << true << false << QStringList {u"--open"_s, u"MnuInfoUtilisateur"_s};
    QTest::newRow("names: the names window") << true << false << QStringList {u"--open"_s, u"MnuDefinirUtilisateur"_s};
    QTest::newRow("names: the choice of learner")
        << true << false << QStringList {u"--open"_s, u"MnuChangerUtilisateur"_s};
    QTest::newRow("texts: a game and the French view") << false << true << view;
    QTest::newRow("texts: the picture game") << false << true << QStringList {u"--start-game"_s, u"8"_s};
    QTest::newRow("texts: the screen-less mode's window")
        << false << true << QStringList {u"--open"_s, u"MnuSansEcranActivation"_s};
}

void TestStartup::markupShownAsText()
{
    QFETCH(bool, names);
    QFETCH(bool, texts);
    QFETCH(QStringList, arguments);
    const QString markup = u"<img src='/dev/zero'><h1>Léa & Tom</h1>"_s;
    if (names) {
        auto store = SettingsStore::open(settings());
        QVERIFY(store);
        for (int slot = 1; slot <= 2; ++slot)
            QVERIFY(store->Ecrit(Reglage::nomUtilisateur(slot), slot == 1 ? markup : u"<b>Mei</b>"_s));
    }
    // Added at the end of every French text, so that its key words keep their places.
    if (texts)
        QVERIFY(DamagedFiles::runSql(
            corpus(), {u"UPDATE VKTextes SET TFR = TFR || ' <img src=''/dev/zero''> <b>&</b>' WHERE TFR <> ''"_s}));

    QProcess program;
    program.setProcessEnvironment(m_env);
    program.start(m_program,
                  QStringList {u"--config"_s, m_config, u"--resources"_s, m_resources, u"--messages-terminal"_s,
                               u"--announce-ready"_s}
                      + arguments);
    QVERIFY(program.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    QByteArray said;
    while (!said.contains("ready\n") && waited.elapsed() < 90000 && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        said += program.readAllStandardOutput();
    }
    QVERIFY2(said.contains("ready\n"), program.readAllStandardError().constData());
    // The windows opened have drawn themselves (a picture named in markup would be read then).
    const QDeadlineTimer drawn(1500);
    while (!drawn.hasExpired() && program.state() == QProcess::Running)
        program.waitForFinished(100);
    QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(60000));
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::CrashExit && program.exitCode() == SIGTERM,
             qPrintable(u"status %1, code %2\n"_s.arg(int(program.exitStatus())).arg(program.exitCode()) + err));
    QVERIFY2(!err.contains(u"bad_alloc"_s) && !err.contains(u"QImage"_s), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "TestStartup.moc"
