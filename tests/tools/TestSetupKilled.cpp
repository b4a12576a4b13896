// The resource tree after the setup is killed with SIGKILL at random moments while it draws: a rerun
// completes, and the tree it leaves is byte for byte the tree of a run never interrupted, so that no
// file cut by a kill was counted as done.
#include "Manifest.h"
#include "ResourceBuilder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

namespace {
BuildOptions optionsFor(const QString& root, const QString& sources)
{
    BuildOptions o;
    o.root = root;
    o.corpusSource = sources + u"/corpus"_s;
    o.voiceSource = sources + u"/voices"_s;
    o.requireCompleteCorpus = false;
    o.corpus = o.sounds = o.voices = false; // the pictures: the many files of the tree
    o.threads = 1;
    return o;
}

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

int buildTree(const QString& root, const QString& sources)
{
    std::puts("ready");
    std::fflush(stdout);
    return ResourceBuilder(optionsFor(root, sources)).run().ok() ? 0 : 3;
}
} // namespace

class TestSetupKilled : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rerunAfterKillsMakesTheSameTree();
};

void TestSetupKilled::rerunAfterKillsMakesTheSameTree()
{
    QTemporaryDir dir;
    const QString sources = dir.filePath(u"sources"_s);
    const QString real = qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data"_s;
    QVERIFY(QDir().mkpath(sources + u"/corpus"_s));
    QVERIFY(QDir().mkpath(sources + u"/voices"_s));
    QVERIFY(QFile::copy(real + u"/corpus/01-animaux-sport.txt"_s, sources + u"/corpus/01-animaux-sport.txt"_s));
    for (const QString& name : QDir(real + u"/voices"_s).entryList({u"*.txt"_s}, QDir::Files))
        QVERIFY(QFile::copy(real + u"/voices/"_s + name, sources + u"/voices/"_s + name));

    // The tree of a run left alone, and how long it takes.
    const QString reference = dir.filePath(u"reference"_s);
    QElapsedTimer timer;
    timer.start();
    const BuildReport whole = ResourceBuilder(optionsFor(reference, sources)).run();
    QVERIFY2(whole.ok(), qPrintable((whole.faults + whole.failures).join(u'\n')));
    const int span = int(std::max<qint64>(200, timer.elapsed()));

    const QString killed = dir.filePath(u"killed"_s);
    std::mt19937 random(1213);
    int killedRuns = 0;
    for (int kill = 1; kill <= 6; ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {u"--build"_s, killed, sources});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(20000));
        // Anywhere in the run, the first kills early (the run is shorter once part of it is done).
        QThread::msleep(std::uniform_int_distribution<int>(20, span / 3)(random));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(20000));
        killedRuns += child.exitStatus() == QProcess::CrashExit;
    }
    const BuildReport rerun = ResourceBuilder(optionsFor(killed, sources)).run();
    QVERIFY2(rerun.ok(), qPrintable((rerun.faults + rerun.failures).join(u'\n')));
    QCOMPARE(rerun.made + rerun.upToDate, whole.planned);
    qInfo("%d runs killed; the rerun made %d files, found %d done", killedRuns, rerun.made, rerun.upToDate);
    QVERIFY(killedRuns > 0);

    const QMap<QString, QByteArray> expected = digests(reference);
    const QMap<QString, QByteArray> got = digests(killed);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(got.value(it.key()) == it.value(), qPrintable(it.key()));
    // Nothing left over but the setup's own files being written (*.part) a kill cut short.
    for (auto it = got.cbegin(); it != got.cend(); ++it)
        QVERIFY2(expected.contains(it.key()) || it.key().endsWith(u".part"_s), qPrintable(it.key()));
}

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--build") == 0)
        return buildTree(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestSetupKilled test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestSetupKilled.moc"
