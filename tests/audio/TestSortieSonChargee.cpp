// The program's sound output, loaded from its module: found and made once, or missing and silent.
#include "Fixtures.h"
#include "audio/SortieSonChargee.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class TestSortieSonChargee : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theModuleIsLoadedOnce();
    void aMissingModuleIsSilent();
    void onlyARegularFileIsLoaded_data();
    void onlyARegularFileIsLoaded();
};

void TestSortieSonChargee::theModuleIsLoadedOnce()
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(u"FR001.Wav"_s);
    QVERIFY(writeFixtureWav(wav, 200, 440));
    SortieSonChargee sortie(QStringLiteral(VOCARELLE_MODULE_SON));
    QVERIFY2(sortie.charge(), qPrintable(sortie.erreur()));
    QVERIFY(sortie.charge());
    QVERIFY(sortie.erreur().isEmpty());
    // Heard where there is a sound server, passed over where there is none: never a failure here.
    sortie.play(wav);
    sortie.play(dir.filePath(u"fr001.wav"_s));
    sortie.stop();
}

void TestSortieSonChargee::aMissingModuleIsSilent()
{
    QTemporaryDir dir;
    SortieSonChargee sortie(dir.filePath(u"lib/vocarelle/vocarelle-son"_s));
    sortie.play(dir.filePath(u"FR001.Wav"_s));
    QVERIFY(!sortie.charge());
    QVERIFY(!sortie.erreur().isEmpty());
    sortie.stop();
    // The default is the program's own place, beside its bin folder.
    QVERIFY(SortieSonChargee::cheminDuModule().endsWith(u"/../lib/vocarelle/vocarelle-son"_s));
}

// What may stand in the module's place: none of it is loaded, none holds the program, and the program
// goes on silent.
void TestSortieSonChargee::onlyARegularFileIsLoaded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO") << u"fifo"_s;
    QTest::newRow("a FIFO without the suffix") << u"fifo-bare"_s;
    QTest::newRow("a link to /dev/zero") << u"zero"_s;
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("a link to a FIFO") << u"link-fifo"_s;
}

void TestSortieSonChargee::onlyARegularFileIsLoaded()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString module = dir.filePath(u"vocarelle-son"_s);
    const QString file = kind == u"fifo-bare"_s ? module : module + u".so"_s;
    if (kind.contains(u"fifo"_s)) {
        const QString fifo = kind == u"link-fifo"_s ? dir.filePath(u"fifo"_s) : file;
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        if (kind == u"link-fifo"_s)
            QVERIFY(QFile::link(fifo, file));
    } else if (kind == u"zero"_s) {
        QVERIFY(QFile::link(u"/dev/zero"_s, file));
    } else {
        QVERIFY(QDir().mkpath(file));
    }
    SortieSonChargee sortie(module);
    QVERIFY(!sortie.charge());
    QVERIFY(sortie.erreur().contains(u"n'est pas un fichier ordinaire"_s));
    sortie.play(dir.filePath(u"FR001.Wav"_s));
    sortie.stop();
}

QTEST_GUILESS_MAIN(TestSortieSonChargee)
#include "TestSortieSonChargee.moc"
