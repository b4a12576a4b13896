// The listening programme written from the command line by the real program, without any display: the
// file read back with libsndfile, the options refused, and every failure told in French with the file's
// name, nothing written and an older file kept.
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Each test runs the built program as a child process and judges it only by its exit status, its
// standard error and what is left on disk. init gives every test function and every data row a
// fresh temporary folder holding a corpus of twelve texts and their sounds.
class TestExportCommande : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void writesTheProgrammeWithoutDisplay_data();
    void writesTheProgrammeWithoutDisplay();
    void wrongOptionsWriteNothing_data();
    void wrongOptionsWriteNothing();
    void theEndTellsTheCountAndTheWholePath_data();
    void theEndTellsTheCountAndTheWholePath();
    void failuresAreToldAndWriteNothing_data();
    void failuresAreToldAndWriteNothing();

private:
    // Passes the fixture resources and a config folder that init never creates, then adds args. It
    // waits up to 60 s and returns -1 on a timeout or an abnormal exit, otherwise the exit code.
    // err is filled only when the program finished in time.
    int run(const QStringList& args, QString* err = nullptr, const QString& workingDir = {});

    // Replaced by each init, which destroys the previous folder, so no row sees files left by
    // another.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_res;
};

void TestExportCommande::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_res = m_dir->filePath(u"res"_s);
    QVERIFY(QDir().mkpath(m_res));
    QVERIFY(writeFixtureCorpus(m_res + u"/VKData.mdb"_s, 12));
    // Text n lasts 100 × n ms in French, 50 × n ms in English; text 12 has no English sound.
    for (int n = 1; n <= 12; ++n) {
        QVERIFY(writeFixtureWav(m_res + u"/SonsFr/FR%1.Wav"_s.arg(n, 3, 10, QChar(u'0')), 100 * n));
        // Leaving GB012 out lets a row that reaches text 12 fail on a missing sound, while rows
        // stopping at --to 11 have every sound.
        if (n < 12)
            QVERIFY(writeFixtureWav(m_res + u"/SonsGb/GB%1.Wav"_s.arg(n, 3, 10, QChar(u'0')), 50 * n));
    }
}

int TestExportCommande::run(const QStringList& args, QString* err, const QString& workingDir)
{
    QProcess p;
    // Empty keeps the test's own current folder, so a relative output path is resolved there.
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    // The child gets a copy of the test's environment, so the only difference is the display
    // variables removed below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display of any kind: the export needs none.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle"_s,
            QStringList {u"--resources"_s, m_res, u"--config"_s, m_dir->filePath(u"config"_s)} + args);
    // A program still running after 60 s gives -1, the same value as a crash, so it never matches
    // an expected 0, 1 or 2.
    if (!p.waitForFinished(60000))
        return -1;
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void TestExportCommande::writesTheProgrammeWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("sonsMs");
    // Each row's expected length is its sounds plus one silence per sound, as long as the tempo in
    // seconds. Three texts in two languages make six silences: 4500 + 18000 = 22500 ms. The second
    // row: French 100 + 200 and English 50 + 100 give 450, plus 4 × 4000, so 16450 ms.
    QTest::addColumn<int>("silencesMs");
    // Texts 9 … 11, tempo 3: French 900 + 1000 + 1100, English 450 + 500 + 550.
    QTest::newRow("range, descending, flac")
        << QStringList {u"--order"_s, u"descendant"_s, u"--tempo"_s, u"3"_s, u"--from"_s, u"9"_s, u"--to"_s, u"11"_s}
        << 4500 << 6 * 3000;
    // The first two texts of the ascending order, tempo 4 by default.
    QTest::newRow("count, ascending") << QStringList {u"--order"_s, u"ascendant"_s, u"--count"_s, u"2"_s} << 450
                                      << 4 * 4000;
}

void TestExportCommande::writesTheProgrammeWithoutDisplay()
{
    QFETCH(QStringList, options);
    QFETCH(int, sonsMs);
    QFETCH(int, silencesMs);
    // No option names a format; the .flac name is the only hint, and the checks below require
    // FLAC.
    const QString out = m_dir->filePath(u"programme.flac"_s);
    QString err;
    QCOMPARE(run(QStringList {u"--export-programme"_s, out, u"--languages"_s, u"fr,GB"_s} + options, &err), 0);
    QVERIFY2(err.contains(u"programme.flac"_s), qPrintable(err));
    SF_INFO info {};
    SNDFILE* f = sf_open(QFile::encodeName(out).constData(), SFM_READ, &info);
    QVERIFY(f);
    sf_close(f);
    QCOMPARE(info.channels, 1);
    QCOMPARE(info.samplerate, 22050);
    QCOMPARE(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_FLAC);
    // Frames are turned into milliseconds: 22500 ms at 22050 Hz is 496125 frames. The 5 ms
    // tolerance allows about 110 frames.
    const double ms = double(info.frames) * 1000.0 / info.samplerate;
    QVERIFY2(std::abs(ms - (sonsMs + silencesMs)) < 5.0, qPrintable(QString::number(ms)));
}

void TestExportCommande::wrongOptionsWriteNothing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    // Every row is refused as a usage error with code 2. The corpus has 12 texts, so --to 13 goes
    // past it, and 10001 is one past the 10000 the WAV row in the failure test gets through.
    QTest::newRow("one language") << QStringList {u"--languages"_s, u"fr"_s} << 2;
    QTest::newRow("unknown language") << QStringList {u"--languages"_s, u"fr,it"_s} << 2;
    QTest::newRow("unknown order") << QStringList {u"--order"_s, u"hasard"_s} << 2;
    QTest::newRow("tempo") << QStringList {u"--tempo"_s, u"7"_s} << 2;
    QTest::newRow("past the corpus") << QStringList {u"--to"_s, u"13"_s} << 2;
    QTest::newRow("too many texts") << QStringList {u"--count"_s, u"10001"_s} << 2;
    QTest::newRow("to before from") << QStringList {u"--from"_s, u"5"_s, u"--to"_s, u"4"_s} << 2;
}

void TestExportCommande::wrongOptionsWriteNothing()
{
    QFETCH(QStringList, options);
    QFETCH(int, code);
    const QString out = m_dir->filePath(u"programme.ogg"_s);
    // A refused option must leave no file at all, not even an empty one.
    QCOMPARE(run(QStringList {u"--export-programme"_s, out} + options), code);
    QVERIFY(!QFile::exists(out));
    // A format the export does not write.
    QCOMPARE(run({u"--export-programme"_s, m_dir->filePath(u"programme.mp3"_s)}), 1);
    QVERIFY(!QFile::exists(m_dir->filePath(u"programme.mp3"_s)));
}

// The count of texts agreed ("1 texte", "2 textes") and the file named by its whole path, whatever the
// working folder.
void TestExportCommande::theEndTellsTheCountAndTheWholePath_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("said");
    QTest::newRow("one text") << u"1"_s << u"programme de 1 texte enregistré dans "_s;
    QTest::newRow("two texts") << u"2"_s << u"programme de 2 textes enregistré dans "_s;
}

void TestExportCommande::theEndTellsTheCountAndTheWholePath()
{
    QFETCH(QString, count);
    QFETCH(QString, said);
    QString err;
    // --to 11 keeps the chosen texts among those with both sounds, so a count of 1 or 2 can
    // succeed.
    QCOMPARE(
        run({u"--export-programme"_s, u"cours.ogg"_s, u"--count"_s, count, u"--to"_s, u"11"_s}, &err, m_dir->path()),
        0);
    // The output was given as a relative name; the message must still carry the absolute path,
    // followed by a newline.
    QVERIFY2(err.contains(said + m_dir->filePath(u"cours.ogg"_s) + u'\n'), qPrintable(err));
    QVERIFY(QFile::exists(m_dir->filePath(u"cours.ogg"_s)));
}

namespace {
// Each value names one setup that failuresAreToldAndWriteNothing prepares before the run; every
// one must end with exit code 1.
enum class Echec {
    SoundMissing,
    NoResources,
    ResourcesMissing,
    SoundDamaged,
    SoundFifo,
    FolderMissing,
    OlderReadOnly,
    AFolderThere,
    PastWhatWavHolds,
};
} // namespace
Q_DECLARE_METATYPE(Echec)

void TestExportCommande::failuresAreToldAndWriteNothing_data()
{
    QTest::addColumn<Echec>("echec");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("said");
    // In ascending order from text 10, the programme reaches text 12, whose English sound init
    // never wrote.
    QTest::newRow("a text without its sound")
        << Echec::SoundMissing << u"programme.ogg"_s << QStringList {u"--from"_s, u"10"_s}
        << QStringList {u"/SonsGb/GB012.Wav"_s, u"est introuvable"_s};
    // An empty resources folder: the message only has to name some FR sound under SonsFr.
    QTest::newRow("no sound at all") << Echec::NoResources << u"programme.ogg"_s << QStringList {}
                                     << QStringList {u"/SonsFr/FR"_s, u"est introuvable"_s};
    QTest::newRow("no resource folder") << Echec::ResourcesMissing << u"programme.ogg"_s << QStringList {}
                                        << QStringList {u"/SonsFr/FR"_s, u"est introuvable"_s};
    // Text 11 alone, so FR011.Wav, cut below, is the only French sound read.
    QTest::newRow("a damaged sound") << Echec::SoundDamaged << u"programme.flac"_s
                                     << QStringList {u"--from"_s, u"11"_s, u"--to"_s, u"11"_s}
                                     << QStringList {u"FR011.Wav"_s, u"n'est pas un son WAV lisible"_s};
    // The program must name the FIFO as not an ordinary file instead of reading it as a sound.
    QTest::newRow("a FIFO for a sound") << Echec::SoundFifo << u"programme.flac"_s
                                        << QStringList {u"--from"_s, u"11"_s, u"--to"_s, u"11"_s}
                                        << QStringList {u"FR011.Wav"_s, u"n'est pas un fichier ordinaire"_s};
    // These rows keep every sound present, so the output path is the only thing that can fail.
    const QStringList sounded {u"--to"_s, u"11"_s};
    QTest::newRow("the folder missing") << Echec::FolderMissing << u"absent/programme.ogg"_s << sounded
                                        << QStringList {u"absent/programme.ogg"_s, u"n'existe pas"_s};
    QTest::newRow("the older file read-only") << Echec::OlderReadOnly << u"programme.ogg"_s << sounded
                                              << QStringList {u"/programme.ogg :"_s, u"lecture seule"_s};
    QTest::newRow("a folder of that name") << Echec::AFolderThere << u"programme.ogg"_s << sounded
                                           << QStringList {u"/programme.ogg :"_s, u"c'est un dossier"_s};
    // Ten thousand texts at 5 s: 28 hours, past the 4 GiB a WAV file can hold.
    QTest::newRow("past what a WAV file holds") << Echec::PastWhatWavHolds << u"programme.wav"_s
                                                << QStringList {u"--count"_s, u"10000"_s, u"--tempo"_s, u"5"_s,
                                                                u"--to"_s,    u"11"_s,    u"--order"_s, u"aleatoire"_s}
                                                << QStringList {u"/programme.wav :"_s, u"4 Go"_s, u".ogg ou .flac"_s};
}

void TestExportCommande::failuresAreToldAndWriteNothing()
{
    QFETCH(Echec, echec);
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(QStringList, said);
    const QString out = m_dir->filePath(u"out/"_s + file);
    const QString folder = QFileInfo(out).path();
    QString resources = m_res;
    const QByteArray older("an older file");
    // FolderMissing leaves out/absent uncreated, so the listings compared at the end are both
    // empty. Every other row creates the folder and, in it, either a directory with the output's
    // name or an older file holding "an older file".
    if (echec != Echec::FolderMissing) {
        QVERIFY(QDir().mkpath(folder));
        if (echec == Echec::AFolderThere) {
            QVERIFY(QDir().mkpath(out));
        } else {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(older) == older.size());
        }
    }
    switch (echec) {
    case Echec::NoResources:
        resources = m_dir->filePath(u"empty"_s);
        QVERIFY(QDir().mkpath(resources));
        break;
    case Echec::ResourcesMissing:
        resources = m_dir->filePath(u"nowhere"_s);
        break;
    case Echec::SoundDamaged:
        // Cut to 30 bytes, the file is still there and ordinary but is shorter than a WAV header.
        QVERIFY(QFile::resize(m_res + u"/SonsFr/FR011.Wav"_s, 30));
        break;
    case Echec::SoundFifo:
        QVERIFY(QFile::remove(m_res + u"/SonsFr/FR011.Wav"_s));
        // The FIFO takes the sound's exact name; mkfifo must return 0, or the row would test a
        // missing file instead.
        QCOMPARE(::mkfifo(QFile::encodeName(m_res + u"/SonsFr/FR011.Wav"_s).constData(), 0644), 0);
        break;
    case Echec::OlderReadOnly:
        // Removes every write bit, so the older file cannot be overwritten in place.
        QVERIFY(QFile::setPermissions(out, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        break;
    default:
        break;
    }
    // Taken after all the setup, so the final listing must match it exactly: no temporary file
    // left behind, none removed.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QProcess p;
    // Started directly rather than through run, because the resources folder changes with the row;
    // the display variables stay as the test has them.
    p.start(qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle"_s,
            QStringList {u"--resources"_s, resources, u"--config"_s, m_dir->filePath(u"config"_s),
                         u"--export-programme"_s, out, u"--order"_s, u"ascendant"_s}
                + options);
    QVERIFY(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // A run ended by a signal fails here instead of passing as an exit code.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY2(p.exitCode() == 1, qPrintable(err));
    // One sentence, in French, naming the file, and why.
    QVERIFY2(err.contains(u"vocarelle : Impossible d'"_s), qPrintable(err));
    QVERIFY2(err.contains(u"programme."_s), qPrintable(err));
    for (const QString& s : said)
        QVERIFY2(err.contains(s), qPrintable(err));
    // Wording from the system's own messages must not leak through: "rror" catches both "Error"
    // and "error".
    for (const char* english : {"No such", "denied", "not writable", "rror", "System"})
        QVERIFY2(!err.contains(QLatin1StringView(english)), qPrintable(err));
    // Nothing written, nothing left behind, the older file as it was.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // Only rows that left a regular file check its bytes; AFolderThere leaves a folder and
    // FolderMissing leaves nothing.
    if (QFileInfo(out).isFile()) {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), older);
    }
}

// Runs the tests without creating a GUI application, in line with run's removal of the display
// variables.
QTEST_GUILESS_MAIN(TestExportCommande)
#include "TestExportCommande.moc"
