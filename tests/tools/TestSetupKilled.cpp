// The setup program killed with SIGKILL at random moments while it builds the resource tree, the whole of
// it at once (its process group: the program and anything it started), then run again: each kill leaves
// no file that its manifest counts as done unless it is whole, and the rerun completes with the tree, byte
// for byte, of a run never interrupted.
#include "Manifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <unistd.h>

#include <csignal>
#include <random>

using namespace Qt::StringLiterals;

namespace {
// Digest of every file of a tree but the manifest, by relative path.
QMap<QString, QByteArray> digests(const QString& root)
{
    QMap<QString, QByteArray> result;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (name == QString::fromUtf16(Manifest::kFileName))
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            result.insert(name, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return result;
}

// Whether `bytes` is a whole WAV file: its RIFF size and the size of its last chunk, the samples, end
// where the file ends.
bool wholeWav(const QByteArray& bytes)
{
    auto le32 = [&bytes](qsizetype at) {
        return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
    };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE" || le32(4) + 8 != bytes.size())
        return false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const qint64 end = at + 8 + qint64(le32(at + 4));
        if (bytes.mid(at, 4) == "data")
            return end == bytes.size();
        at = qsizetype(end + (end & 1));
    }
    return false;
}

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether the file `path` of the tree at `root` is whole: the same bytes as in the whole run, or, for the
// speech, whose samples follow what the engine said before in the same run, a whole WAV file.
bool sameAsWholeRun(const QString& root, const QString& path, const QMap<QString, QByteArray>& expected, bool speech)
{
    const QByteArray bytes = contentOf(root + u'/' + path);
    if (speech && path.endsWith(u".wav"_s, Qt::CaseInsensitive))
        return expected.contains(path) && wholeWav(bytes);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == expected.value(path);
}

// Whether any process is left in the process group `group`.
bool groupAlive(pid_t group)
{
    return ::kill(-group, 0) == 0 || errno != ESRCH;
}
} // namespace

class TestSetupKilled : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void rerunAfterKillsMakesTheSameTree_data();
    void rerunAfterKillsMakesTheSameTree();

private:
    QStringList arguments(const QString& root, const QString& parts) const;

    QTemporaryDir m_dir;
    QString m_program;
    QString m_corpus;
    QString m_voices;
};

void TestSetupKilled::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_program = qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle-setup"_s;
    const QString data = qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data"_s;
    m_corpus = data + u"/corpus"_s;
    m_voices = data + u"/voices"_s;
}

QStringList TestSetupKilled::arguments(const QString& root, const QString& parts) const
{
    return {u"--resources"_s,    root,     u"--only"_s,    parts, u"--corpus-source"_s, m_corpus,
            u"--voice-source"_s, m_voices, u"--threads"_s, u"2"_s};
}

void TestSetupKilled::rerunAfterKillsMakesTheSameTree_data()
{
    QTest::addColumn<QString>("parts");
    QTest::addColumn<int>("kills");
    QTest::addColumn<bool>("speech");
    // The corpus database, then the French voices and effects spoken by the speech engine; the
    // pictures, drawn on two threads. A whole run of each takes a few seconds.
    QTest::newRow("corpus and voices") << u"corpus,voices"_s << 8 << true;
    QTest::newRow("pictures") << u"corpus,pictures"_s << 8 << false;
}

void TestSetupKilled::rerunAfterKillsMakesTheSameTree()
{
    QFETCH(QString, parts);
    QFETCH(int, kills);
    QFETCH(bool, speech);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');

    // The tree of a run left alone, and how long it takes.
    const QString reference = m_dir.filePath(name + u"-reference"_s);
    QElapsedTimer timer;
    timer.start();
    QProcess whole;
    whole.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    whole.start(m_program, arguments(reference, parts));
    QVERIFY(whole.waitForFinished(240000));
    QCOMPARE(whole.exitCode(), 0);
    const int span = int(std::max<qint64>(300, timer.elapsed()));
    const QMap<QString, QByteArray> expected = digests(reference);
    QVERIFY(!expected.isEmpty());

    const QString killed = m_dir.filePath(name + u"-killed"_s);
    std::mt19937 random(1213);
    int killedRuns = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        QProcess setup;
        setup.setChildProcessModifier([] { ::setpgid(0, 0); });
        setup.setStandardOutputFile(QProcess::nullDevice());
        setup.setStandardErrorFile(QProcess::nullDevice());
        setup.start(m_program, arguments(killed, parts));
        QVERIFY(setup.waitForStarted());
        const pid_t group = pid_t(setup.processId());
        // Anywhere in what is left of the run: each rerun is shorter, part of the tree being done.
        QThread::msleep(std::uniform_int_distribution<int>(10, std::max(30, span * 2 / (3 * kill)))(random));
        QCOMPARE(::kill(-group, SIGKILL), 0);
        QVERIFY(setup.waitForFinished(20000));
        killedRuns += setup.exitStatus() == QProcess::CrashExit;
        QTRY_VERIFY_WITH_TIMEOUT(!groupAlive(group), 5000);

        // What the manifest of the cut run counts as done is whole.
        const Manifest manifest = Manifest::load(killed);
        for (const QString& path : manifest.paths()) {
            if (!manifest.isUpToDate(killed, path, manifest.recipe(path)))
                continue; // to be made again: a line cut short, or a file made anew since
            QVERIFY2(sameAsWholeRun(killed, path, expected, speech),
                     qPrintable(u"kill %1: %2 counted as done, but not as a whole run makes it"_s.arg(kill).arg(path)));
        }
    }
    QVERIFY(killedRuns > 0);

    QProcess rerun;
    rerun.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    rerun.start(m_program, arguments(killed, parts));
    QVERIFY(rerun.waitForFinished(240000));
    QCOMPARE(rerun.exitCode(), 0);
    qInfo("%d of %d runs killed before their end", killedRuns, kills);

    const QMap<QString, QByteArray> got = digests(killed);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(sameAsWholeRun(killed, it.key(), expected, speech), qPrintable(it.key()));
    // Nothing left over but the setup's own files being written (*.part) a kill cut short.
    for (auto it = got.cbegin(); it != got.cend(); ++it)
        QVERIFY2(expected.contains(it.key()) || it.key().endsWith(u".part"_s), qPrintable(it.key()));
}

QTEST_GUILESS_MAIN(TestSetupKilled)
#include "TestSetupKilled.moc"
