/*
 * Checks three layers of the sound player: LitWav's parsing of WAVE bytes, ConvertitPourSortie's
 * conversion to the output format, and QtSoundOutput's answers to play and stop requests. The
 * helpers below build RIFF files byte by byte, so each malformed case can be made exactly. Player
 * tests use 3000 ms fixture files that init writes into a fresh temporary directory. They read
 * each request's report through a QSignalSpy on requestHandled and lastOutcome. Where no audio
 * device exists, tests either skip or accept NoOutput in place of Playing.
 */
#include "Fixtures.h"
#include "audio/QtSoundOutput.h"
#include "audio/Sons.h"
#include "audio/Wav.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Lets Outcome live in a QVariant, which both the QFETCH column and the value<>() call on spied
// signal arguments need.
Q_DECLARE_METATYPE(QtSoundOutput::Outcome)

namespace {
// RIFF stores every integer little-endian, so le16 and le32 write the bytes in that order whatever
// the host's byte order is.
QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    // The layout is the four-byte id, then the body size, then the body; the size field counts the
    // body only, without the padding.
    QByteArray c = id + le32(quint32(body.size())) + body;
    // RIFF chunks start on even offsets, so an odd body gets one pad byte: "abc" gives 4 + 4 + 3 +
    // 1 = 12 bytes.
    if (body.size() % 2)
        c += '\0';
    return c;
}
QByteArray fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    // Block align is the bytes per frame, for example 2 channels × 16 bits / 8 = 4, which makes
    // the byte rate 48000 × 4 = 192000.
    const quint16 align = quint16(channels * bits / 8);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits));
}
QByteArray riff(const QByteArray& chunks)
{
    // The RIFF size covers the "WAVE" tag plus the chunks, hence the 4 added to the chunks' size.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
} // namespace

// The real output, on files made in a temporary directory. Requests are handled by the player thread;
// each one is reported by requestHandled. What needs a sound output is skipped at once on a machine
// without one.
class TestQtSoundOutput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void readsWaveFiles_data();
    void readsWaveFiles();
    void refusesWhatIsNotASound_data();
    void refusesWhatIsNotASound();
    void convertsToTheOutputFormat_data();
    void convertsToTheOutputFormat();
    void convertedLengthIsBounded_data();
    void convertedLengthIsBounded();
    void namesMatchWithoutCase();
    void missingOrDamagedFileIsNotHeard_data();
    void missingOrDamagedFileIsNotHeard();
    void nothingIsOpenedBeforeTheFirstSound();
    void requestsFasterThanThePlayerEndOnTheLastOne();
    void newSoundCutsThePreviousOne();
    void sameSoundAgainStartsFromTheBeginning();
    void shortSoundEndsByItself();
    void switchesAMillisecondApartDoNotCrash_data();
    void switchesAMillisecondApartDoNotCrash();

private:
    // The test has to call this before using a QtSoundOutput, because the tests that need real
    // playback skip on it.
    static bool noDevice() { return QMediaDevices::audioOutputs().isEmpty(); }
    // Waits for the report of the last request made and returns its outcome.
    QtSoundOutput::Outcome lastOutcome(QSignalSpy& spy, int expectedReports);

    // Recreated by init before each test, so every test starts from untouched files; the previous
    // directory is deleted, contents included, when the pointer is replaced.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_long1;
    QString m_long2;
};

void TestQtSoundOutput::initTestCase()
{
    // QSignalSpy can only record Outcome arguments of requestHandled once the type is registered
    // at run time.
    qRegisterMetaType<QtSoundOutput::Outcome>();
}

void TestQtSoundOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Directory and file names are deliberately in mixed case, so the tests that ask for other
    // spellings have something to match against.
    m_long1 = m_dir->filePath(u"sonsdl/dl007.WAV"_s);
    m_long2 = m_dir->filePath(u"SONSGB/gb510.wav"_s);
    QVERIFY(writeFixtureWav(m_long1, 3000, 440));
    QVERIFY(writeFixtureWav(m_long2, 3000, 660));
}

QtSoundOutput::Outcome TestQtSoundOutput::lastOutcome(QSignalSpy& spy, int expectedReports)
{
    // qWaitFor spins the event loop, which is what delivers the reports queued from the player
    // thread. On timeout the helper returns Superseded rather than reading a report that never
    // arrived.
    if (!QTest::qWaitFor([&] { return spy.count() >= expectedReports; }, 5000))
        return QtSoundOutput::Outcome::Superseded;
    // Reports arrive in request order; argument 2 of each report is its outcome.
    return spy.at(expectedReports - 1).at(2).value<QtSoundOutput::Outcome>();
}

void TestQtSoundOutput::readsWaveFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("sampleBytes");

    // 400 bytes is 200 frames of 16-bit mono.
    const QByteArray pcm16(400, '\x01');
    QTest::newRow("16-bit mono") << riff(fmt(1, 1, 22050, 16) + chunk("data", pcm16)) << int(FormatSon::Int16) << 1
                                 << 22050 << 400;
    QTest::newRow("8-bit stereo") << riff(fmt(1, 2, 11025, 8) + chunk("data", QByteArray(100, '\x80')))
                                  << int(FormatSon::UInt8) << 2 << 11025 << 100;
    QTest::newRow("float") << riff(fmt(3, 1, 44100, 32) + chunk("data", QByteArray(64, '\0'))) << int(FormatSon::Float)
                           << 1 << 44100 << 64;
    // Builds a plain 16-byte format body first, then reuses it without its 8-byte header as the
    // start of an extensible body.
    QByteArray extensible = fmt(0xFFFE, 2, 48000, 16);
    // The 22 after the plain fields is the size of what follows: 2 + 4 + 2 + 14 bytes, with the
    // sub-format's first two bytes set to 1. The data is expected to read as 16-bit integers.
    extensible = chunk("fmt ", extensible.mid(8) + le16(22) + le16(16) + le32(3) + le16(1) + QByteArray(14, '\x10'));
    QTest::newRow("extensible PCM") << riff(extensible + chunk("data", pcm16)) << int(FormatSon::Int16) << 2 << 48000
                                    << 400;
    // The odd "LIST" chunk is padded to 12 bytes, so the reader must honour the padding or it
    // lands one byte short of "data".
    QTest::newRow("odd-sized chunk before the samples")
        << riff(fmt(1, 1, 22050, 16) + chunk("LIST", "abc") + chunk("data", pcm16)) << int(FormatSon::Int16) << 1
        << 22050 << 400;
    // The header claims 100000 bytes but only 401 follow; the expected 400 is the whole 16-bit
    // frames in the bytes actually present, so the dangling odd byte is dropped.
    QTest::newRow("samples cut short: what is there plays")
        << riff(fmt(1, 1, 22050, 16) + "data" + le32(100000) + pcm16 + '\x01') << int(FormatSon::Int16) << 1 << 22050
        << 400;
}

void TestQtSoundOutput::readsWaveFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, sampleFormat);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, sampleBytes);
    WavSound wav;
    QVERIFY(LitWav(bytes, &wav));
    QCOMPARE(int(wav.format.sampleFormat()), sampleFormat);
    QCOMPARE(wav.format.channelCount(), channels);
    QCOMPARE(wav.format.sampleRate(), rate);
    QCOMPARE(wav.samples.size(), sampleBytes);
}

void TestQtSoundOutput::refusesWhatIsNotASound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // The explicit length 30 is needed because the literal contains zero bytes, which would
    // otherwise end it at "RIFF\x10".
    QTest::newRow("text") << QByteArray("RIFF\x10\0\0\0garbage, not a wave file", 30);
    QTest::newRow("header only") << riff({});
    QTest::newRow("no samples") << riff(fmt(1, 1, 22050, 16) + chunk("data", {}));
    // The data chunk is complete and valid here; only its position ahead of "fmt " makes the file
    // refused.
    QTest::newRow("samples before the format") << riff(chunk("data", QByteArray(8, '\0')) + fmt(1, 1, 22050, 16));
    QTest::newRow("24-bit samples") << riff(fmt(1, 1, 22050, 24) + chunk("data", QByteArray(9, '\0')));
    QTest::newRow("compressed") << riff(fmt(2, 1, 22050, 4) + chunk("data", QByteArray(8, '\0')));
    QTest::newRow("no channel") << riff(fmt(1, 0, 22050, 16) + chunk("data", QByteArray(8, '\0')));
    // A four-byte format body is too small to hold the fields that fmt writes.
    QTest::newRow("format chunk too short") << riff(chunk("fmt ", "abcd") + chunk("data", QByteArray(8, '\0')));
    // A valid file in every other way: the rate alone makes it a damaged one.
    QTest::newRow("1 Hz") << riff(fmt(1, 1, 1, 8) + chunk("data", QByteArray(64, '\x80')));
    QTest::newRow("2 Hz") << riff(fmt(1, 1, 2, 8) + chunk("data", QByteArray(64, '\x80')));
    // These rows sit one hertz outside 4000 and 192000, so they pin both edges of the accepted
    // rate range.
    QTest::newRow("3999 Hz") << riff(fmt(1, 1, 3999, 16) + chunk("data", QByteArray(64, '\0')));
    QTest::newRow("192001 Hz") << riff(fmt(1, 1, 192001, 16) + chunk("data", QByteArray(64, '\0')));
    QTest::newRow("4 GHz") << riff(fmt(1, 2, 0xFFFFFFFFU, 16) + chunk("data", QByteArray(64, '\0')));
}

void TestQtSoundOutput::refusesWhatIsNotASound()
{
    QFETCH(QByteArray, bytes);
    WavSound wav;
    QVERIFY(!LitWav(bytes, &wav));
}

namespace {
// int16s and floats lay samples out as little-endian bytes, matching what LitWav would have stored
// in samples.
QByteArray int16s(std::initializer_list<qint16> values)
{
    QByteArray b;
    for (qint16 v : values)
        b += le16(quint16(v));
    return b;
}
QByteArray floats(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values) {
        QByteArray f(4, '\0');
        qToLittleEndian(v, f.data());
        b += f;
    }
    return b;
}
} // namespace

void TestQtSoundOutput::convertsToTheOutputFormat_data()
{
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("samples");
    QTest::addColumn<QByteArray>("expected");

    const int i16 = int(FormatSon::Int16);
    const QByteArray ramp = int16s({0, 1000, -1000, 32767, -32767});
    // The unchanged row shows that 22050 Hz 16-bit mono is the output format every other row
    // converts to.
    QTest::newRow("already in the output format: unchanged") << i16 << 1 << 22050 << ramp << ramp;
    // The channels are averaged: (1000 + 3000) / 2 = 2000, (-2000 + 2000) / 2 = 0, and two
    // full-scale samples stay at 32767.
    QTest::newRow("stereo: channels mixed")
        << i16 << 2 << 22050 << int16s({1000, 3000, -2000, 2000, 32767, 32767}) << int16s({2000, 0, 32767});
    QTest::newRow("44100 Hz: one sample in two")
        << i16 << 1 << 44100 << int16s({100, 200, 300, 400, 500, 600}) << int16s({100, 300, 500});
    // Going from 11025 to 22050 doubles the frames; each added sample is the midpoint of its
    // neighbours, and the last is repeated because nothing follows it, giving 3 frames in and 6
    // out.
    QTest::newRow("11025 Hz: samples between interpolated")
        << i16 << 1 << 11025 << int16s({0, 1000, 2000}) << int16s({0, 500, 1000, 1500, 2000, 2000});
    // The 8-bit samples are scaled by 32767 / 128 around 128: 0x80 gives 0, 0xff gives 127 × 32767
    // / 128 ≈ 32511, and 0x00 gives -32767.
    QTest::newRow("8-bit: centred on 128")
        << int(FormatSon::UInt8) << 1 << 22050 << QByteArray("\x80\xff\x00", 3) << int16s({0, 32511, -32767});
    // 0.5 × 32767 = 16383.5, which rounds to 16384; -1.0 maps to -32767, not -32768, and 3.0 is
    // clipped to 32767.
    QTest::newRow("float: out-of-range samples clipped")
        << int(FormatSon::Float) << 1 << 22050 << floats({0.5F, -1.0F, 3.0F}) << int16s({16384, -32767, 32767});
}

void TestQtSoundOutput::convertsToTheOutputFormat()
{
    QFETCH(int, sampleFormat);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QByteArray, samples);
    QFETCH(QByteArray, expected);
    WavSound wav;
    wav.format.setSampleFormat(FormatSon::SampleFormat(sampleFormat));
    wav.format.setChannelCount(channels);
    wav.format.setSampleRate(rate);
    wav.samples = samples;
    const QByteArray out = ConvertitPourSortie(wav);
    QCOMPARE(out.size(), expected.size());
    // One step of rounding either way is the same sound.
    for (qsizetype i = 0; i < out.size(); i += 2) {
        const int got = qFromLittleEndian<qint16>(out.constData() + i);
        const int want = qFromLittleEndian<qint16>(expected.constData() + i);
        QVERIFY2(qAbs(got - want) <= 1, qPrintable(u"sample %1: %2, expected %3"_s.arg(i / 2).arg(got).arg(want)));
    }
}

void TestQtSoundOutput::convertedLengthIsBounded_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("frames");
    QTest::addColumn<qsizetype>("expectedBytes");
    // Ten minutes once converted is the longest sound taken; one frame more is refused, as a damaged
    // file is, rather than cut.
    QTest::newRow("ten minutes at 4000 Hz: taken") << 4000 << 4000 * 600 << qsizetype(22050) * 600 * 2;
    // An empty result is how ConvertitPourSortie refuses, and a single frame past ten minutes is
    // enough to trigger it.
    QTest::newRow("one frame more: refused") << 4000 << 4000 * 600 + 1 << qsizetype(0);
    QTest::newRow("ten minutes at 44100 Hz: taken") << 44100 << 44100 * 600 << qsizetype(22050) * 600 * 2;
    QTest::newRow("an hour at 8000 Hz: refused") << 8000 << 8000 * 3600 << qsizetype(0);
    QTest::newRow("ten minutes already in the output format: taken")
        << 22050 << 22050 * 600 << qsizetype(22050) * 600 * 2;
    QTest::newRow("eleven minutes already in the output format: refused") << 22050 << 22050 * 660 << qsizetype(0);
}

void TestQtSoundOutput::convertedLengthIsBounded()
{
    QFETCH(int, rate);
    QFETCH(int, frames);
    QFETCH(qsizetype, expectedBytes);
    WavSound wav;
    wav.format.setSampleFormat(FormatSon::Int16);
    wav.format.setChannelCount(1);
    wav.format.setSampleRate(rate);
    // Silent 16-bit mono frames of 2 bytes each; only the count and the rate matter to the bound.
    wav.samples = QByteArray(qsizetype(frames) * 2, '\0');
    QCOMPARE(ConvertitPourSortie(wav).size(), expectedBytes);
}

void TestQtSoundOutput::namesMatchWithoutCase()
{
    QtSoundOutput out;
    QSignalSpy spy(&out, &QtSoundOutput::requestHandled);
    // Both requested names differ in case from the files on disk in their directories as well as
    // in their file names.
    out.play(m_dir->filePath(u"SonsDl/DL007.Wav"_s));
    out.play(m_dir->filePath(u"SonsGb/GB510.Wav"_s));
    QVERIFY(lastOutcome(spy, 2) != QtSoundOutput::Outcome::Missing);
    // Argument 1 of the report is the path found on disk, with its own spelling, not the spelling
    // that was asked for.
    QCOMPARE(spy.at(1).at(1).toString(), m_long2);
}

void TestQtSoundOutput::missingOrDamagedFileIsNotHeard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QtSoundOutput::Outcome>("outcome");
    // A null content means no file is written, so the name stays missing, whereas the empty file
    // row's "" is non-null and does create a zero-byte file.
    QTest::newRow("missing file") << u"SonsFr/FR001.Wav"_s << QByteArray() << QtSoundOutput::Outcome::Missing;
    QTest::newRow("not a sound") << u"Aide/Damaged.wav"_s << QByteArray("RIFF\x10\0\0\0garbage, not a wave file", 30)
                                 << QtSoundOutput::Outcome::Unreadable;
    QTest::newRow("empty file") << u"Aide/Empty.wav"_s << QByteArray("") << QtSoundOutput::Outcome::Unreadable;
    // Aide itself is created by mkpath in the test body, so this row asks the player to open a
    // directory.
    QTest::newRow("a directory") << u"Aide"_s << QByteArray() << QtSoundOutput::Outcome::Unreadable;
    // 1 MiB of 8-bit samples at 1 Hz would become 46 GB at the stream's rate.
    QTest::newRow("1 Hz, 1 MiB") << u"Aide/Lent.wav"_s
                                 << riff(fmt(1, 1, 1, 8) + chunk("data", QByteArray(1024 * 1024, '\x80')))
                                 << QtSoundOutput::Outcome::Unreadable;
    // 65536 samples at 2 Hz last 32768 seconds, far beyond the ten-minute bound.
    QTest::newRow("2 Hz, 64 KiB") << u"Aide/Lent2.wav"_s
                                  << riff(fmt(1, 1, 2, 8) + chunk("data", QByteArray(64 * 1024, '\x80')))
                                  << QtSoundOutput::Outcome::Unreadable;
    // Special files, made by the test body from these markers.
    QTest::newRow("a device behind the name")
        << u"SonsFr/FR002.Wav"_s << QByteArray("<link to /dev/zero>") << QtSoundOutput::Outcome::Unreadable;
    QTest::newRow("a FIFO") << u"SonsFr/FR003.Wav"_s << QByteArray("<fifo>") << QtSoundOutput::Outcome::Unreadable;
    QTest::newRow("a link to a FIFO") << u"SonsFr/FR004.Wav"_s << QByteArray("<link to a fifo>")
                                      << QtSoundOutput::Outcome::Unreadable;
}

void TestQtSoundOutput::missingOrDamagedFileIsNotHeard()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QtSoundOutput::Outcome, outcome);
    QDir().mkpath(m_dir->filePath(u"Aide"_s));
    QDir().mkpath(m_dir->filePath(u"SonsFr"_s));
    const QString path = m_dir->filePath(name);
    // Shared by the FIFO rows that reach a FIFO through a link; it lies outside both sound
    // directories.
    const QString fifo = m_dir->filePath(u"fifo"_s);
    if (content.startsWith("<link to /dev/zero>")) {
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (content.startsWith("<fifo>")) {
        // Nothing ever writes to this FIFO. If the player blocked on opening it, lastOutcome would
        // time out and return Superseded, and the compare against Unreadable would fail.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (content.startsWith("<link to a fifo>")) {
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QVERIFY(QFile::link(fifo, path));
    } else if (!content.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QtSoundOutput out;
    QSignalSpy spy(&out, &QtSoundOutput::requestHandled);
    // This is the first request on a fresh output, so JoueSon sends only a play, and the failure
    // is report 1.
    JoueSon(out, path);
    QCOMPARE(lastOutcome(spy, 1), outcome);
    QVERIFY(!out.isPlaying());
    QVERIFY(out.currentFile().isEmpty());

    // The next sound is not disturbed by the failed one (its stop, then its play, are answered).
    JoueSon(out, m_long1);
    // Report 2 is the stop and report 3 is the play of m_long1.
    const auto next = lastOutcome(spy, 3);
    QCOMPARE(spy.at(2).at(1).toString(), m_long1);
    if (noDevice()) {
        QCOMPARE(next, QtSoundOutput::Outcome::NoOutput);
    } else {
        QCOMPARE(next, QtSoundOutput::Outcome::Playing);
        QCOMPARE(out.currentFile(), m_long1);
    }
}

void TestQtSoundOutput::nothingIsOpenedBeforeTheFirstSound()
{
    QtSoundOutput out;
    // The output is opened lazily: a stop alone leaves it closed, while a play opens it before
    // returning, since isOpen is checked with no wait.
    QVERIFY(!out.isOpen());
    out.stop();
    QVERIFY(!out.isOpen());
    QVERIFY(!out.isPlaying());
    out.play(m_long1);
    QVERIFY(out.isOpen());
}

void TestQtSoundOutput::requestsFasterThanThePlayerEndOnTheLastOne()
{
    QtSoundOutput out;
    QSignalSpy spy(&out, &QtSoundOutput::requestHandled);
    constexpr int kRequests = 40;
    for (int i = 0; i < kRequests; ++i)
        JoueSon(out, i % 2 ? m_long2 : m_long1);
    // JoueSon is a stop and a play (no stop before the first sound): every request is answered once,
    // the last one by the last sound.
    const auto outcome = lastOutcome(spy, 2 * kRequests - 1);
    // The extra wait shows that no late report follows once the expected count has been reached.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 2 * kRequests - 1);
    QCOMPARE(spy.last().at(0).toString(), m_long2);
    QVERIFY(outcome == QtSoundOutput::Outcome::Playing || outcome == QtSoundOutput::Outcome::NoOutput);
}

void TestQtSoundOutput::newSoundCutsThePreviousOne()
{
    if (noDevice())
        QSKIP("no sound output on this machine");
    QtSoundOutput out;
    QSignalSpy spy(&out, &QtSoundOutput::requestHandled);
    QSignalSpy ended(&out, &QtSoundOutput::finished);
    JoueSon(out, m_long1);
    // Report 1 is the play of m_long1; reports 2 and 3 are the stop and the play sent by the
    // second JoueSon.
    QCOMPARE(lastOutcome(spy, 1), QtSoundOutput::Outcome::Playing);
    QVERIFY(out.isPlaying());
    JoueSon(out, m_long2);
    QCOMPARE(lastOutcome(spy, 3), QtSoundOutput::Outcome::Playing);
    QCOMPARE(out.currentFile(), m_long2);
    // The first sound was cut, not played to its end.
    QVERIFY(ended.isEmpty());
    out.stop();
    QCOMPARE(lastOutcome(spy, 4), QtSoundOutput::Outcome::Stopped);
    QVERIFY(!out.isPlaying());
}

void TestQtSoundOutput::sameSoundAgainStartsFromTheBeginning()
{
    if (noDevice())
        QSKIP("no sound output on this machine");
    QtSoundOutput out;
    QSignalSpy spy(&out, &QtSoundOutput::requestHandled);
    JoueSon(out, m_long1);
    QCOMPARE(lastOutcome(spy, 1), QtSoundOutput::Outcome::Playing);
    JoueSon(out, m_long1);
    QCOMPARE(lastOutcome(spy, 3), QtSoundOutput::Outcome::Playing);
    QVERIFY(out.isPlaying());
    QCOMPARE(out.currentFile(), m_long1);
}

void TestQtSoundOutput::shortSoundEndsByItself()
{
    if (noDevice())
        QSKIP("no sound output on this machine");
    const QString tick = m_dir->filePath(u"clack.WAV"_s);
    // A 300 ms sound; the 250 ms check below leaves 50 ms of slack for the timer.
    QVERIFY(writeFixtureWav(tick, 300, 880));
    QtSoundOutput out;
    QSignalSpy ended(&out, &QtSoundOutput::finished);
    QElapsedTimer heard;
    heard.start();
    JoueSon(out, m_dir->filePath(u"CLACK.wav"_s));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 5000);
    // Not before the sound could have been heard to its end (the sound server plays in real time).
    QVERIFY2(heard.elapsed() >= 250, qPrintable(u"ended after %1 ms"_s.arg(heard.elapsed())));
    // finished carries the path found on disk, in the spelling clack.WAV, although the request
    // used CLACK.wav.
    QCOMPARE(ended.at(0).at(0).toString(), tick);
    QVERIFY(!out.isPlaying());
}

void TestQtSoundOutput::switchesAMillisecondApartDoNotCrash_data()
{
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<bool>("stops");
    QTest::newRow("long sounds cut") << 3000 << false;
    QTest::newRow("sounds ending as the next one starts") << 2 << false;
    QTest::newRow("a stop between sounds") << 3000 << true;
}

// A learner typing fast switches sounds a millisecond or two apart, hundreds of times in a row. With a
// sound server this once crashed the player thread; without one it must stay quick.
void TestQtSoundOutput::switchesAMillisecondApartDoNotCrash()
{
    QFETCH(int, milliseconds);
    QFETCH(bool, stops);
    const QString first = m_dir->filePath(u"fast/a.wav"_s);
    const QString second = m_dir->filePath(u"fast/b.wav"_s);
    QVERIFY(writeFixtureWav(first, milliseconds, 440));
    QVERIFY(writeFixtureWav(second, milliseconds, 880));
    QtSoundOutput out;
    QSignalSpy spy(&out, &QtSoundOutput::requestHandled);
    constexpr int kSwitches = 300;
    int requests = 0;
    for (int i = 0; i < kSwitches; ++i) {
        // With stops, every third request (i = 2, 5, …) is a stop, which is 100 of the 300.
        if (stops && i % 3 == 2) {
            out.stop();
        } else {
            out.play(i % 2 ? second : first);
        }
        ++requests;
        // The requests alternate 1 ms and 2 ms gaps. processEvents then lets the spy receive the
        // reports queued so far, so they do not all pile up until the end.
        QThread::usleep(i % 2 ? 1000 : 2000);
        QCoreApplication::processEvents();
    }
    // A final play after the loop leaves a known last request, so the test can check what the
    // player ends on; requests counts it too.
    out.play(second);
    ++requests;
    const auto outcome = lastOutcome(spy, requests);
    QCOMPARE(spy.last().at(0).toString(), second);
    QVERIFY(outcome == QtSoundOutput::Outcome::Playing || outcome == QtSoundOutput::Outcome::NoOutput);
    if (outcome == QtSoundOutput::Outcome::Playing)
        QCOMPARE(out.currentFile(), second);
}

QTEST_GUILESS_MAIN(TestQtSoundOutput)
#include "TestQtSoundOutput.moc"
