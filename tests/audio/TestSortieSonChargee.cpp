// The program's sound output, loaded from its module: found and made once, or missing and silent.
#include "Fixtures.h"
#include "audio/SortieSonChargee.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSortieSonChargee : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theModuleIsLoadedOnce();
    void aMissingModuleIsSilent();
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

QTEST_GUILESS_MAIN(TestSortieSonChargee)
#include "TestSortieSonChargee.moc"
