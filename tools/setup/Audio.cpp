/*
 * Edits and stores mono 16-bit sound held as a `Pcm`, which is a sample rate and a vector of
 * samples. The edits append silence, trim the quiet edges down to chosen margins and scale the
 * samples to a peak. `toWav` writes a fixed 44-byte RIFF header followed by the samples. `fromWav`
 * accepts only that same layout: one channel of 16-bit PCM with its chunk tags at fixed offsets.
 */
#include "Audio.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

void Pcm::appendSilence(int ms)
{
    // The silence is `ms * rate / 1000` samples, truncated: 250 ms at 22050 Hz gives 5512 samples,
    // and a negative duration adds nothing.
    samples.insert(samples.end(), std::size_t(std::max(0, ms) * rate / 1000), std::int16_t(0));
}

void Pcm::trimSilence(int leadMs, int tailMs)
{
    // About -50 dBFS: below the breath of a voice, above the dither of the synthesiser.
    constexpr int kThreshold = 100;
    const auto loud = [](std::int16_t s) {
        return std::abs(int(s)) > kThreshold;
    };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    // A clip with no sample above the threshold is emptied entirely and gets no margins.
    if (first == samples.end()) {
        samples.clear();
        return;
    }
    // `base()` of the reverse iterator points one past the last loud sample.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const std::ptrdiff_t lead = std::ptrdiff_t(leadMs) * rate / 1000;
    const std::ptrdiff_t tail = std::ptrdiff_t(tailMs) * rate / 1000;
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, (first - samples.begin()) - lead);
    const std::ptrdiff_t to = std::min<std::ptrdiff_t>(std::ptrdiff_t(samples.size()), (last - samples.begin()) + tail);
    std::vector<std::int16_t> kept(samples.begin() + from, samples.begin() + to);
    // Pad with silence when the sound started or ended closer to the edge than asked.
    const std::ptrdiff_t padFront = lead - ((first - samples.begin()) - from);
    const std::ptrdiff_t padBack = tail - (to - (last - samples.begin()));
    kept.insert(kept.begin(), std::size_t(std::max<std::ptrdiff_t>(0, padFront)), std::int16_t(0));
    kept.insert(kept.end(), std::size_t(std::max<std::ptrdiff_t>(0, padBack)), std::int16_t(0));
    samples = std::move(kept);
}

void Pcm::normalise(double peak)
{
    int loudest = 0;
    for (std::int16_t s : samples)
        loudest = std::max(loudest, std::abs(int(s)));
    if (loudest == 0)
        return;
    // The gain maps the loudest sample to `peak * 32767`: with a peak of 0.9 and a loudest sample
    // of 16000, the gain is about 1.84.
    const double gain = peak * 32767.0 / loudest;
    for (std::int16_t& s : samples)
        s = std::int16_t(std::clamp(std::lround(s * gain), -32768L, 32767L));
}

QByteArray toWav(const Pcm& pcm)
{
    const auto dataSize = quint32(pcm.samples.size() * 2);
    QByteArray bytes;
    bytes.reserve(int(44 + dataSize));
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its own field: the 36 header bytes that follow plus
    // the data.
    out << quint32(36U + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // These are the fmt chunk's fields: size 16, format 1 (PCM), one channel, the rate, a byte
    // rate of two bytes a sample, a block align of 2 and 16 bits.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(pcm.rate) << quint32(pcm.rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (std::int16_t s : pcm.samples)
        out << qint16(s);
    return bytes;
}

bool fromWav(const QByteArray& wav, Pcm* pcm)
{
    if (wav.size() < 44 || std::memcmp(wav.constData(), "RIFF", 4) != 0
        || std::memcmp(wav.constData() + 8, "WAVEfmt ", 8) != 0 || std::memcmp(wav.constData() + 36, "data", 4) != 0)
        return false;
    QDataStream in(wav);
    in.setByteOrder(QDataStream::LittleEndian);
    // Skipping 20 bytes passes the RIFF tag, its size, "WAVE", "fmt " and the chunk size, landing
    // on the format field.
    in.skipRawData(20);
    quint16 format = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint32 byteRate = 0;
    quint16 align = 0;
    quint16 bits = 0;
    quint32 dataSize = 0;
    in >> format >> channels >> rate >> byteRate >> align >> bits;
    in.skipRawData(4);
    in >> dataSize;
    // The data size must fit in the bytes after the header, and an odd size loses its last byte
    // when halved.
    if (format != 1 || channels != 1 || bits != 16 || qsizetype(dataSize) > wav.size() - 44)
        return false;
    pcm->rate = int(rate);
    pcm->samples.resize(dataSize / 2);
    for (std::int16_t& s : pcm->samples) {
        qint16 v = 0;
        in >> v;
        s = v;
    }
    // A read past the end sets the stream status, so a short buffer returns false.
    return in.status() == QDataStream::Ok;
}
