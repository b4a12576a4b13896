/*
 * Builds test data on disk: synthetic corpus texts compiled through CompileCorpus, and a short
 * sine-tone WAV written byte by byte.
 */
#include "Fixtures.h"

#include "store/CorpusCompiler.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

CorpusText fixtureText(int num, int famille)
{
    CorpusText t;
    t.num = num;
    t.famille = famille;
    // The first language text is the same for every number, while the other four carry `num`, so
    // texts differ only there.
    t.text = {u"shu1 %1"_s.arg(u"ma3"_s), u"das Wort %1"_s.arg(num), u"la palabra %1"_s.arg(num),
              u"le mot %1"_s.arg(num), u"the word %1"_s.arg(num)};
    // Every language gets key "2", with the two other key fields left empty.
    for (auto& k : t.keys)
        k = {u"2"_s, QString(), QString()};
    t.hanzi = u"书 马"_s;
    t.phrase = {true, true, true, true, true};
    return t;
}

CorpusText blueHouseText(int num, int famille)
{
    CorpusText t = fixtureText(num, famille);
    t.text[1] = u"das blaue Haus %1"_s.arg(num);
    t.text[2] = u"la casa azul %1"_s.arg(num);
    t.text[3] = u"la maison bleue %1"_s.arg(num);
    t.text[4] = u"the blue house %1"_s.arg(num);
    t.keys[1] = {u"3"_s, QString(), QString()};
    t.keys[2] = {u"2"_s, QString(), QString()};
    t.keys[3] = {u"2"_s, QString(), QString()};
    t.keys[4] = {u"3"_s, QString(), QString()};
    t.image = 1;
    return t;
}

bool writeCorpus(const QString& path, const QList<CorpusText>& texts)
{
    return CompileCorpus(texts, path);
}

bool writeFixtureCorpus(const QString& path, int count)
{
    QList<CorpusText> texts;
    int num = 1;
    // With the full count, each family takes its real size. Otherwise families 1 to 8 take count/9
    // each and family 9 takes the rest. For count 20: 2 × 8 = 16, and family 9 gets 20 − 17 + 1 =
    // 4.
    for (int f = 0; f < 9 && num <= count; ++f) {
        const int size
            = count == kNombreTextes ? kTailleFamilles[std::size_t(f)] : (f == 8 ? count - num + 1 : count / 9);
        for (int i = 0; i < size && num <= count; ++i)
            texts << fixtureText(num++, f + 1);
    }
    // Any texts still unplaced after the loop also go to family 9.
    while (num <= count)
        texts << fixtureText(num++, 9);
    return writeCorpus(path, texts);
}

bool writeFixtureWav(const QString& path, int milliseconds, int frequency, int rate, int channels)
{
    // For example, 22050 Hz × 100 ms / 1000 gives 2205 frames, and dataSize is 2205 × 2 × 1 = 4410
    // bytes for mono 16-bit audio.
    const quint32 frames = quint32(rate) * quint32(milliseconds) / 1000U;
    const quint32 dataSize = frames * 2U * quint32(channels);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts the 36 header bytes after this field plus the sample data.
    out << quint32(36U + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk is 16 bytes long, with format 1 (PCM) and a byte rate and block align computed
    // for 16-bit samples.
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(rate) << quint32(rate * 2 * channels)
        << quint16(2 * channels) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (quint32 i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            out << qint16(std::lround(8000.0 * std::sin(2.0 * M_PI * frequency * i / rate)));
    }
    return out.status() == QDataStream::Ok;
}
