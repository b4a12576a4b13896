// The listening programme written from the command line by the real program, without any display: the
// file read back with libsndfile, and the options refused.
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

using namespace Qt::StringLiterals;

class TestExportCommande : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void writesTheProgrammeWithoutDisplay_data();
    void writesTheProgrammeWithoutDisplay();
    void wrongOptionsWriteNothing_data();
    void wrongOptionsWriteNothing();

private:
    int run(const QStringList& args, QString* err = nullptr);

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
        if (n < 12)
            QVERIFY(writeFixtureWav(m_res + u"/SonsGb/GB%1.Wav"_s.arg(n, 3, 10, QChar(u'0')), 50 * n));
    }
}

int TestExportCommande::run(const QStringList& args, QString* err)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display of any kind: the export needs none.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(v));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle"_s,
            QStringList {u"--resources"_s, m_res, u"--config"_s, m_dir->filePath(u"config"_s)} + args);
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
    QTest::addColumn<int>("silencesMs");
    // Texts 10 … 12, tempo 3: French 1000 + 1100 + 1200, English 500 + 550, text 12 silent in English.
    QTest::newRow("range, descending, flac")
        << QStringList {u"--order"_s, u"descendant"_s, u"--tempo"_s, u"3"_s, u"--from"_s, u"10"_s} << 4350 << 6 * 3000;
    // The first two texts of the ascending order, tempo 4 by default.
    QTest::newRow("count, ascending") << QStringList {u"--order"_s, u"ascendant"_s, u"--count"_s, u"2"_s} << 450
                                      << 4 * 4000;
}

void TestExportCommande::writesTheProgrammeWithoutDisplay()
{
    QFETCH(QStringList, options);
    QFETCH(int, sonsMs);
    QFETCH(int, silencesMs);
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
    const double ms = double(info.frames) * 1000.0 / info.samplerate;
    QVERIFY2(std::abs(ms - (sonsMs + silencesMs)) < 5.0, qPrintable(QString::number(ms)));
}

void TestExportCommande::wrongOptionsWriteNothing_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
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
    QCOMPARE(run(QStringList {u"--export-programme"_s, out} + options), code);
    QVERIFY(!QFile::exists(out));
    // A format the export does not write.
    QCOMPARE(run({u"--export-programme"_s, m_dir->filePath(u"programme.mp3"_s)}), 1);
    QVERIFY(!QFile::exists(m_dir->filePath(u"programme.mp3"_s)));
}

QTEST_GUILESS_MAIN(TestExportCommande)
#include "TestExportCommande.moc"
