#include "audio/QtSoundOutput.h"
#include "audio/Sons.h"

#include "Fixtures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The real output, on files made in a temporary directory. What needs a sound device is skipped when
// the machine has none.
class TestQtSoundOutput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void namesMatchWithoutCase();
    void missingOrDamagedFileIsNotHeard_data();
    void missingOrDamagedFileIsNotHeard();
    void nothingIsOpenedBeforeTheFirstSound();
    void newSoundCutsThePreviousOne();
    void sameSoundAgainStartsFromTheBeginning();

private:
    void requireDevice();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_long1;
    QString m_long2;
};

void TestQtSoundOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_long1 = m_dir->filePath(u"sonsdl/dl007.WAV"_s);
    m_long2 = m_dir->filePath(u"SONSGB/gb510.wav"_s);
    QVERIFY(writeFixtureWav(m_long1, 3000, 440));
    QVERIFY(writeFixtureWav(m_long2, 3000, 660));
}

void TestQtSoundOutput::requireDevice()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("no sound output on this machine");
}

void TestQtSoundOutput::namesMatchWithoutCase()
{
    QtSoundOutput out;
    out.play(m_dir->filePath(u"SonsDl/DL007.Wav"_s));
    QCOMPARE(out.currentFile(), m_long1);
    out.play(m_dir->filePath(u"SonsGb/GB510.Wav"_s));
    QCOMPARE(out.currentFile(), m_long2);
}

void TestQtSoundOutput::missingOrDamagedFileIsNotHeard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << u"SonsFr/FR001.Wav"_s << QByteArray();
    QTest::newRow("not a sound") << u"Aide/Damaged.wav"_s << QByteArray("RIFF\x10\0\0\0garbage, not a wave file", 30);
    QTest::newRow("empty file") << u"Aide/Empty.wav"_s << QByteArray("");
}

void TestQtSoundOutput::missingOrDamagedFileIsNotHeard()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = m_dir->filePath(name);
    if (!content.isNull()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QtSoundOutput out;
    QElapsedTimer timer;
    timer.start();
    JoueSon(out, path);
    QVERIFY(timer.elapsed() < 1000);
    // Let the background load fail, if it is going to.
    QTest::qWait(200);
    QVERIFY(!out.isPlaying());
    // The next sound is not disturbed by the failed one.
    JoueSon(out, m_long1);
    QCOMPARE(out.currentFile(), m_long1);
    if (!QMediaDevices::audioOutputs().isEmpty())
        QTRY_VERIFY(out.isPlaying());
}

void TestQtSoundOutput::nothingIsOpenedBeforeTheFirstSound()
{
    QtSoundOutput out;
    QVERIFY(out.findChildren<QObject*>().isEmpty());
    out.stop();
    QVERIFY(out.findChildren<QObject*>().isEmpty());
    out.play(m_long1);
    // The player belongs to the output and goes with it.
    QCOMPARE(out.findChildren<QObject*>().size(), 1);
}

void TestQtSoundOutput::newSoundCutsThePreviousOne()
{
    requireDevice();
    QtSoundOutput out;
    JoueSon(out, m_long1);
    QTRY_VERIFY(out.isPlaying());
    QElapsedTimer timer;
    timer.start();
    JoueSon(out, m_long2);
    // The call returns long before the three-second sound could end.
    QVERIFY(timer.elapsed() < 500);
    QCOMPARE(out.currentFile(), m_long2);
    QTRY_VERIFY(out.isPlaying());
    out.stop();
    QVERIFY(!out.isPlaying());
}

void TestQtSoundOutput::sameSoundAgainStartsFromTheBeginning()
{
    requireDevice();
    QtSoundOutput out;
    JoueSon(out, m_long1);
    QTRY_VERIFY(out.isPlaying());
    QTest::qWait(300);
    JoueSon(out, m_long1);
    QTRY_VERIFY(out.isPlaying());
    QCOMPARE(out.currentFile(), m_long1);
}

QTEST_GUILESS_MAIN(TestQtSoundOutput)
#include "TestQtSoundOutput.moc"
