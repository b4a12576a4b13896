/*
 * Reads WAV file bytes into a sample format and a block of raw samples, and converts those samples
 * into the one stream format the player uses, which is 16-bit mono at 22050 Hz. LitWav walks the
 * RIFF chunks in order and needs a "fmt " chunk before the "data" chunk. ImagesPourSortie works
 * out the size of the converted sound from the format and byte count alone. ConvertitPourSortie
 * calls it first, so a sound that is too long is refused before any buffer is allocated, and then
 * mixes the channels and resamples frame by frame.
 */
#include "audio/Wav.h"

#include <QtEndian>

#include <cmath>

namespace {
// WAVE format tags as the "fmt " chunk stores them: integer PCM, IEEE float, and the extensible
// header that carries the real tag in its sub-format.
constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

// Accepts only 8, 16 and 32-bit integer PCM and 32-bit float. 24-bit PCM and 64-bit float map to
// Unknown, so LitWav rejects those files.
FormatSon::SampleFormat sampleFormat(quint16 tag, quint16 bits)
{
    if (tag == kFormatPcm) {
        switch (bits) {
        case 8:
            return FormatSon::UInt8;
        case 16:
            return FormatSon::Int16;
        case 32:
            return FormatSon::Int32;
        default:
            return FormatSon::Unknown;
        }
    }
    if (tag == kFormatFloat && bits == 32)
        return FormatSon::Float;
    return FormatSon::Unknown;
}
// One sample, -1 to 1. 8-bit samples are centred on 128.
float sampleValue(FormatSon::SampleFormat format, const char* p)
{
    switch (format) {
    case FormatSon::UInt8:
        // Byte 0 gives -1, 128 gives 0 and 255 gives 127/128.
        return float(int(quint8(*p)) - 128) / 128.0F;
    case FormatSon::Int16:
        // -32768 maps to exactly -1, and 32767 maps to just under 1.
        return float(qFromLittleEndian<qint16>(p)) / 32768.0F;
    case FormatSon::Int32:
        // The division is done in double, so the full 32-bit value is scaled before it is narrowed
        // to float.
        return float(double(qFromLittleEndian<qint32>(p)) / 2147483648.0);
    case FormatSon::Float:
        // Float samples pass through unchanged and may lie outside -1 to 1 or not be finite.
        // ConvertitPourSortie clamps them and zeroes them later.
        return qFromLittleEndian<float>(p);
    default:
        return 0;
    }
}
} // namespace

// Returns 0 for Unknown. That makes bytesPerFrame 0, which durationForBytes and ImagesPourSortie
// treat as a sound that has no length.
int FormatSon::bytesPerSample() const
{
    switch (m_echantillon) {
    case UInt8:
        return 1;
    case Int16:
        return 2;
    case Int32:
    case Float:
        return 4;
    case Unknown:
        break;
    }
    return 0;
}

qint64 FormatSon::durationForBytes(qint32 bytes) const
{
    const int frame = bytesPerFrame();
    if (frame <= 0 || m_frequence <= 0)
        return 0;
    // The partial frame is dropped first, and the product is taken in 64 bits. Example: 16-bit
    // mono at 22050 Hz with 44100 bytes gives 22050 frames, which is 1000000 µs.
    return qint64(bytes / frame) * 1000000 / m_frequence;
}

bool LitWav(const QByteArray& bytes, WavSound* sound)
{
    const qsizetype size = bytes.size();
    const char* data = bytes.constData();
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    FormatSon format;
    bool haveFormat = false;
    qsizetype pos = 12;
    // Stops as soon as a whole 8-byte chunk header no longer fits. A chunk size that points past
    // the end of the file therefore ends the walk.
    while (pos + 8 <= size) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype chunk = qsizetype(le32(data + pos + 4));
        const qsizetype body = pos + 8;
        // A chunk that claims more than the file holds is cut at the end of the file, as players do
        // with a recording that was not closed properly.
        const qsizetype available = qMin(chunk, size - body);
        if (id == "fmt ") {
            if (available < 16)
                return false;
            quint16 tag = le16(data + body);
            const quint16 channels = le16(data + body + 2);
            const quint32 rate = le32(data + body + 4);
            const quint16 bits = le16(data + body + 14);
            if (tag == kFormatExtensible && available >= 26)
                tag = le16(data + body + 24); // first bytes of the sub-format's identifier
            const FormatSon::SampleFormat sf = sampleFormat(tag, bits);
            // A later "fmt " chunk overwrites the format read from an earlier one.
            if (sf == FormatSon::Unknown || channels == 0 || rate < kPlusBasseFrequence || rate > kPlusHauteFrequence)
                return false;
            format.setSampleFormat(sf);
            format.setChannelCount(channels);
            format.setSampleRate(int(rate));
            haveFormat = true;
        } else if (id == "data") {
            // A "data" chunk found before any "fmt " chunk fails the whole file, because its frame
            // size is not known yet.
            if (!haveFormat || available <= 0)
                return false;
            const qsizetype frame = format.bytesPerFrame();
            // bytesPerFrame is above 0 here, because the format was accepted. Example: stereo
            // 16-bit has 4-byte frames, so 10 available bytes keep 8.
            const qsizetype usable = available - available % frame;
            if (usable <= 0)
                return false;
            sound->format = format;
            // Only the first "data" chunk is used.
            sound->samples = bytes.mid(body, usable);
            return true;
        }
        // Chunks are padded to an even size.
        pos = body + chunk + (chunk & 1);
    }
    return false;
}

FormatSon FormatDeSortie()
{
    FormatSon format;
    format.setSampleFormat(FormatSon::Int16);
    format.setChannelCount(1);
    format.setSampleRate(22050);
    return format;
}

qint64 ImagesPourSortie(const WavSound& sound)
{
    const FormatSon out = FormatDeSortie();
    const FormatSon& in = sound.format;
    // 600 s × 22050 Hz = 13230000 frames, the most a converted sound may have.
    const double longest = double(std::chrono::seconds(kPlusLongSon).count()) * out.sampleRate();
    // The formats are equal only when the sample kind, the channel count and the rate all match.
    // The sound is then counted as it stands, with no resampling.
    if (in == out) {
        const qint64 frames = sound.samples.size() / out.bytesPerFrame();
        return double(frames) > longest ? 0 : frames;
    }
    const qsizetype frameBytes = in.bytesPerFrame();
    if (frameBytes <= 0 || in.sampleRate() <= 0)
        return 0;
    const qsizetype frames = sound.samples.size() / frameBytes;
    // Worked out before anything is allocated: a long enough file at a very low rate would otherwise
    // ask for gigabytes.
    const double wanted = double(frames) * out.sampleRate() / in.sampleRate();
    if (frames == 0 || wanted > longest)
        return 0;
    // At least one frame is returned for a non-empty sound. Example: a single frame at 44100 Hz
    // wants 0.5 frames and gets 1.
    return qMax<qint64>(1, qint64(wanted));
}

QByteArray ConvertitPourSortie(const WavSound& sound)
{
    const FormatSon out = FormatDeSortie();
    const FormatSon& in = sound.format;
    // Called before anything else, so an oversized or empty sound never reaches the allocation
    // below. A non-zero result also guarantees that frameBytes is above 0.
    const qsizetype outFrames = ImagesPourSortie(sound);
    if (outFrames == 0)
        return {};
    if (in == out)
        return sound.samples;
    const qsizetype frameBytes = in.bytesPerFrame();
    const qsizetype sampleBytes = in.bytesPerSample();
    const int channels = in.channelCount();
    const qsizetype frames = sound.samples.size() / frameBytes;
    const char* data = sound.samples.constData();
    // The frame's channels mixed into one value, -1 to 1.
    auto mono = [&](qsizetype frame) {
        const char* p = data + frame * frameBytes;
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += sampleValue(in.sampleFormat(), p + c * sampleBytes);
        // The channels are averaged, not summed, so the result stays within the input's range.
        // Opposite full-scale stereo samples cancel to 0.
        return sum / float(channels);
    };
    // The number of input frames per output frame. At 44100 Hz the step is 2.0, so output i reads
    // input frame 2i; at 11025 Hz it is 0.5, so every other output falls halfway between two input
    // frames.
    const double step = double(in.sampleRate()) / out.sampleRate();
    QByteArray result(outFrames * 2, Qt::Uninitialized);
    char* dest = result.data();
    for (qsizetype i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        // Both neighbours are clamped to the last input frame, so the output frames past the end
        // of the input repeat that frame instead of reading beyond the samples.
        const qsizetype before = qMin(qsizetype(at), frames - 1);
        const qsizetype after = qMin(before + 1, frames - 1);
        const float weight = float(at - double(before));
        float value = mono(before) * (1.0F - weight) + mono(after) * weight;
        if (!std::isfinite(value))
            value = 0;
        // ±1 maps to ±32767, so -32768 is never produced.
        const long scaled = std::lround(double(qBound(-1.0F, value, 1.0F)) * 32767.0);
        qToLittleEndian<qint16>(qint16(scaled), dest + i * 2);
    }
    return result;
}
