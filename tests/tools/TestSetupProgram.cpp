/*
 * Starts the setup program named by VOCARELLE_BIN_DIR against throwaway folders that are broken on
 * purpose, then checks its exit code, its error output and what it left on disk. Each data row
 * names one breakage in `input`, and the test body builds that breakage in a fresh QTemporaryDir
 * before running the program. runSetup waits for the run to end and collects its exit code and
 * both outputs. errorLines drops Qt's lines so that line counts cover only what the program said.
 * The first test starts its QProcess itself instead of going through runSetup.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// What the setup program cannot do is told at once, in one French line, and nothing is written: a
// resource folder it cannot write, a settings folder that is a file, a link in place of the settings.
// Hostile sources are refused as briefly: whatever stands at a source's name is read only when it is a
// regular file of sane size, a name is printed with its control characters escaped, and a long line is
// quoted by a few words.
class TestSetupProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unusableFolderStopsAtOnce_data();
    void unusableFolderStopsAtOnce();
    void hostileSourcesAreToldBriefly_data();
    void hostileSourcesAreToldBriefly();
};

namespace {
// What one run gave. `ended` is false when the run did not finish within the wait and was killed;
// `code` is still filled from exitCode() then, so callers check `ended` first.
struct Outcome
{
    bool ended {false};
    int code {-1};
    QByteArray out;
    QByteArray err;
};

// Waits up to 60 s. On a timeout it kills the program and waits again, so the process has ended
// before its outputs are read and before the QProcess is destroyed. Both channels are read only
// after the end, from QProcess's buffers.
Outcome runSetup(const QStringList& arguments)
{
    QProcess setup;
    setup.start(qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle-setup"_s, arguments);
    Outcome o;
    o.ended = setup.waitForFinished(60000);
    if (!o.ended) {
        setup.kill();
        setup.waitForFinished();
    }
    o.code = setup.exitCode();
    o.out = setup.readAllStandardOutput();
    o.err = setup.readAllStandardError();
    return o;
}

// The lines a run wrote on its error output, Qt's own notes left out.
QStringList errorLines(const QByteArray& err)
{
    // SkipEmptyParts keeps a trailing newline from adding an empty line, so one message ending in
    // '\n' counts as one line.
    QStringList lines = QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return l.startsWith(u"QStandardPaths:"_s); });
    return lines;
}

// True only when the file opened and every byte was written; a short write counts as failure.
// WriteOnly truncates a file that already exists.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

// Each row gives the breakage to build, the parts passed to --only, and the words expected in the
// French message. Two rows expect the same words, because in both a regular file stands where a
// folder should be.
void TestSetupProgram::unusableFolderStopsAtOnce_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("said");
    QTest::newRow("resource folder read-only")
        << u"resources-read-only"_s << u"corpus,pictures,settings"_s << u"Le dossier des ressources"_s;
    QTest::newRow("resource folder under a file")
        << u"resources-under-a-file"_s << u"corpus,pictures,settings"_s << u"est un fichier, pas un dossier"_s;
    QTest::newRow("dangling link for the settings")
        << u"settings-dangling-link"_s << u"settings"_s << u"ne mène à aucun fichier"_s;
    QTest::newRow("settings folder is a file")
        << u"config-is-a-file"_s << u"settings"_s << u"est un fichier, pas un dossier"_s;
}

void TestSetupProgram::unusableFolderStopsAtOnce()
{
    QFETCH(QString, input);
    QFETCH(QString, parts);
    QFETCH(QString, said);
    // Both folders start out real and empty, so each row changes only one thing.
    QTemporaryDir dir;
    QString config = dir.filePath(u"config"_s);
    QString resources = dir.filePath(u"resources"_s);
    QVERIFY(QDir().mkpath(config));
    QVERIFY(QDir().mkpath(resources));
    // An empty regular file, used either as the parent of the resource folder or as the settings
    // folder itself.
    const QString aFile = dir.filePath(u"a-file"_s);
    {
        QFile f(aFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Read-only keeps owner read and enter rights but drops write. Under-a-file points at a child
    // of a regular file, where no folder can be made. The dangling link puts VKini.mdb in config,
    // pointing at a path that does not exist.
    if (input == u"resources-read-only"_s)
        QVERIFY(QFile::setPermissions(resources, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    else if (input == u"resources-under-a-file"_s)
        resources = aFile + u"/resources"_s;
    else if (input == u"settings-dangling-link"_s)
        QVERIFY(QFile::link(u"/media/non-monte/VKini.mdb"_s, config + u"/VKini.mdb"_s));
    else if (input == u"config-is-a-file"_s)
        config = aFile;

    QProcess setup;
    setup.start(qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle-setup"_s,
                {u"--config"_s, config, u"--resources"_s, resources, u"--only"_s, parts});
    QVERIFY(setup.waitForFinished(60000));
    const QString err = QString::fromUtf8(setup.readAllStandardError());
    const QString out = QString::fromUtf8(setup.readAllStandardOutput());
    // Write permission is given back before any QCOMPARE can return early, so the temporary tree
    // can still be deleted and listed. It uses the original path, because `resources` was changed
    // for the under-a-file row.
    QFile::setPermissions(dir.filePath(u"resources"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(setup.exitCode(), 1);
    QVERIFY2(err.contains(said), qPrintable(err));
    // The refusal must be a single line once Qt's lines are dropped, with no further messages
    // after it.
    QStringList lines = err.split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return l.startsWith(u"QStandardPaths:"_s); }); // Qt's own notes
    QCOMPARE(lines.size(), 1);
    // Nothing was made: no resource, no settings pointing at a folder that holds none.
    QCOMPARE(QDir(dir.filePath(u"resources"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // Checked at the original config path even when the row passed a file as --config. The link
    // row expects its link left untouched, with the same target; every other row expects no
    // settings file at all.
    const QFileInfo settings(dir.filePath(u"config/VKini.mdb"_s));
    if (input == u"settings-dangling-link"_s) {
        QVERIFY(settings.isSymLink());
        QCOMPARE(settings.symLinkTarget(), u"/media/non-monte/VKini.mdb"_s);
    } else {
        QVERIFY(!settings.exists());
    }
    // The output may hold lines, but none saying something was created.
    QVERIFY2(out.isEmpty() || !out.contains(u"créé"_s), qPrintable(out));
}

// `said` is empty for the two manifest rows, which return before any message is checked.
void TestSetupProgram::hostileSourcesAreToldBriefly_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("said");
    QTest::newRow("corpus folder missing") << u"corpus-missing"_s << u"dossier des textes introuvable"_s;
    QTest::newRow("corpus folder is a plain file") << u"corpus-plain"_s << u"est un fichier, pas un dossier"_s;
    QTest::newRow("corpus source linked to /dev/zero") << u"corpus-zero"_s << u"pas un fichier ordinaire"_s;
    QTest::newRow("corpus source a FIFO") << u"corpus-fifo"_s << u"pas un fichier ordinaire"_s;
    QTest::newRow("corpus source a sparse file of 300 MB") << u"corpus-sparse"_s << u"plus de 4 Mo"_s;
    QTest::newRow("corpus source named with an escape sequence") << u"corpus-escape"_s << u"\\x1B]0;"_s;
    QTest::newRow("corpus line of a megabyte") << u"corpus-long-line"_s << u"ligne de"_s;
    QTest::newRow("teacher's spreadsheet linked to /dev/zero") << u"teacher-zero"_s << u"pas un fichier ordinaire"_s;
    QTest::newRow("teacher's picture linked to /dev/zero")
        << u"teacher-picture-zero"_s << u"pas un fichier ordinaire"_s;
    QTest::newRow("voice script linked to /dev/zero") << u"voices-zero"_s << u"pas un fichier ordinaire"_s;
    QTest::newRow("manifest linked to /dev/zero") << u"manifest-zero"_s << QString();
    QTest::newRow("manifest a FIFO") << u"manifest-fifo"_s << QString();
}

void TestSetupProgram::hostileSourcesAreToldBriefly()
{
    QFETCH(QString, input);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString sources = dir.filePath(u"sources"_s);
    QVERIFY(QDir().mkpath(sources));
    const QString realCorpus = qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data/corpus"_s;
    // By default only the corpus is checked, read from the empty `sources` folder; most rows put
    // one hostile entry in it, and some replace the last argument to point the source elsewhere.
    QStringList arguments {u"--check-corpus"_s, u"--corpus-source"_s, sources};
    if (input == u"corpus-missing"_s) {
        arguments.last() = dir.filePath(u"absent"_s);
    } else if (input == u"corpus-plain"_s) {
        QVERIFY(writeBytes(dir.filePath(u"fichier"_s), "= 1\n"));
        arguments.last() = dir.filePath(u"fichier"_s);
    } else if (input == u"corpus-zero"_s) {
        // A link to /dev/zero as 01.txt: following it and reading would give bytes without end.
        QVERIFY(QFile::link(u"/dev/zero"_s, sources + u"/01.txt"_s));
    } else if (input == u"corpus-fifo"_s) {
        // Opening a FIFO for reading blocks until a writer opens it, so this row only ends if the
        // entry is refused without reading it.
        QCOMPARE(::mkfifo(QFile::encodeName(sources + u"/01.txt"_s).constData(), 0600), 0);
    } else if (input == u"corpus-sparse"_s) {
        QFile f(sources + u"/01.txt"_s);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize sets the length to 300 × 1024 × 1024 = 314,572,800 bytes without writing data, so
        // the file is long while taking little disk space.
        QVERIFY(f.resize(300LL * 1024 * 1024));
    } else if (input == u"corpus-escape"_s) {
        // The name would retitle the terminal, and the file holds no text.
        QVERIFY(writeBytes(sources + u"/\u001B]0;titre\u0007.txt"_s, "@famille 1\nrien\n"));
    } else if (input == u"corpus-long-line"_s) {
        // One line of "fr: " followed by 1 << 20 = 1,048,576 'a' characters; the message about it
        // must still fit in 200 characters per line.
        QVERIFY(writeBytes(sources + u"/01.txt"_s, "@famille 1\n= 1\nfr: " + QByteArray(1 << 20, 'a') + "\n"));
    } else if (input == u"teacher-zero"_s || input == u"teacher-picture-zero"_s) {
        // The teacher's rows use --corpus with --replace, the teacher's folder form, instead of
        // --corpus-source.
        arguments = QStringList {u"--check-corpus"_s, u"--corpus"_s, sources, u"--replace"_s};
        if (input == u"teacher-zero"_s) {
            QVERIFY(QFile::link(u"/dev/zero"_s, sources + u"/textes.csv"_s));
        } else {
            // A header of seven columns and one row whose image column names chien.png, which is
            // then linked to /dev/zero, so only the picture is hostile.
            QVERIFY(writeBytes(sources + u"/textes.csv"_s,
                               u"fr,gb,dl,es,ch,hz,image\nle chien | 2,the dog | 2,der Hund | 2,el perro | 2,gou3 | 1,"
                               u"狗,1 chien.png\n"_s.toUtf8()));
            QVERIFY(QFile::link(u"/dev/zero"_s, sources + u"/chien.png"_s));
        }
    } else if (input == u"manifest-zero"_s || input == u"manifest-fifo"_s) {
        // The corpus made in a tree whose manifest is no file: it is made, and the manifest with it.
        const QString res = dir.filePath(u"res"_s);
        QVERIFY(QDir().mkpath(res));
        if (input == u"manifest-zero"_s)
            QVERIFY(QFile::link(u"/dev/zero"_s, res + u"/manifest.tsv"_s));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(res + u"/manifest.tsv"_s).constData(), 0600), 0);
        // The real corpus gives the run something to make. Success, exit code 0, is expected here,
        // unlike every other row.
        const Outcome o = runSetup({u"--only"_s, u"corpus"_s, u"--corpus-source"_s, realCorpus, u"--resources"_s, res});
        QVERIFY2(o.ended, "the setup program ended");
        QCOMPARE(o.code, 0);
        // isFile alone would follow a link, so !isSymLink is what shows the link or FIFO was
        // replaced rather than followed.
        QVERIFY(QFileInfo(res + u"/manifest.tsv"_s).isFile() && !QFileInfo(res + u"/manifest.tsv"_s).isSymLink());
        QVERIFY(QFileInfo(res + u"/VKData.mdb"_s).isFile());
        // Returns before the refusal checks shared by the other rows.
        return;
    } else if (input == u"voices-zero"_s) {
        QVERIFY(QFile::link(u"/dev/zero"_s, sources + u"/01.txt"_s));
        arguments = QStringList {u"--only"_s,          u"voices"_s, u"--voice-source"_s, sources,
                                 u"--corpus-source"_s, realCorpus,  u"--resources"_s,    dir.filePath(u"res"_s)};
    }
    const Outcome o = runSetup(arguments);
    QVERIFY2(o.ended, "the setup program ended");
    // Every remaining row is a refusal, with exit code 1.
    QCOMPARE(o.code, 1);
    // Nothing raw reaches the terminal, and a few words of a long line at most.
    QVERIFY(!o.err.contains('\x1b') && !o.err.contains('\x07'));
    const QStringList lines = errorLines(o.err);
    // A line over 200 characters is shown cut to 300 in the failure message.
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 200, qPrintable(line.left(300)));
    QVERIFY2(QString::fromUtf8(o.err).contains(said), o.err.constData());
    // One line says it all, but where a long text is also missing its other lines.
    if (input != u"voices-zero"_s && input != u"corpus-long-line"_s)
        QCOMPARE(lines.size(), 1);
}

QTEST_GUILESS_MAIN(TestSetupProgram)
#include "TestSetupProgram.moc"
