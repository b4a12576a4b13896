#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// What the setup program cannot do is told at once, in one French line, and nothing is written: a
// resource folder it cannot write, a settings folder that is a file, a link in place of the settings.
class TestSetupProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unusableFolderStopsAtOnce_data();
    void unusableFolderStopsAtOnce();
};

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
    QTemporaryDir dir;
    QString config = dir.filePath(u"config"_s);
    QString resources = dir.filePath(u"resources"_s);
    QVERIFY(QDir().mkpath(config));
    QVERIFY(QDir().mkpath(resources));
    const QString aFile = dir.filePath(u"a-file"_s);
    {
        QFile f(aFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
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
    QFile::setPermissions(dir.filePath(u"resources"_s),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(setup.exitCode(), 1);
    QVERIFY2(err.contains(said), qPrintable(err));
    QStringList lines = err.split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return l.startsWith(u"QStandardPaths:"_s); }); // Qt's own notes
    QCOMPARE(lines.size(), 1);
    // Nothing was made: no resource, no settings pointing at a folder that holds none.
    QCOMPARE(QDir(dir.filePath(u"resources"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    const QFileInfo settings(dir.filePath(u"config/VKini.mdb"_s));
    if (input == u"settings-dangling-link"_s) {
        QVERIFY(settings.isSymLink());
        QCOMPARE(settings.symLinkTarget(), u"/media/non-monte/VKini.mdb"_s);
    } else {
        QVERIFY(!settings.exists());
    }
    QVERIFY2(out.isEmpty() || !out.contains(u"créé"_s), qPrintable(out));
}

QTEST_GUILESS_MAIN(TestSetupProgram)
#include "TestSetupProgram.moc"
