#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <chrono>

// The sample format of a sound: its rate, its channels and the kind of its samples.
class FormatSon
{
public:
    enum SampleFormat { Unknown, UInt8, Int16, Int32, Float };

    SampleFormat sampleFormat() const { return m_echantillon; }
    int channelCount() const { return m_canaux; }
    int sampleRate() const { return m_frequence; }
    void setSampleFormat(SampleFormat f) { m_echantillon = f; }
    void setChannelCount(int n) { m_canaux = n; }
    void setSampleRate(int r) { m_frequence = r; }

    int bytesPerSample() const;
    int bytesPerFrame() const { return bytesPerSample() * m_canaux; }
    // How long `bytes` of samples last, in microseconds.
    qint64 durationForBytes(qint32 bytes) const;

    bool operator==(const FormatSon&) const = default;

private:
    SampleFormat m_echantillon {Unknown};
    int m_canaux {0};
    int m_frequence {0};
};

// A WAV file read into memory: its sample format and its samples.
struct WavSound
{
    FormatSon format;
    QByteArray samples;
};

// Sample rates a sound file may have; anything outside is a damaged file.
inline constexpr quint32 kPlusBasseFrequence = 4000;
inline constexpr quint32 kPlusHauteFrequence = 192000;
// The longest sound the player takes, once converted to its stream's format.
inline constexpr std::chrono::minutes kPlusLongSon {10};

// Reads the bytes of a WAV file (RIFF "WAVE" with a "fmt " chunk of PCM or float samples and a "data"
// chunk). Returns false for anything else, for a file without samples and for a sample rate outside
// kPlusBasseFrequence … kPlusHauteFrequence.
bool LitWav(const QByteArray& bytes, WavSound* sound);

// The one format the player's stream is opened in for the whole run: the format of the program's own
// sounds (16-bit mono at 22050 Hz).
FormatSon FormatDeSortie();

// The samples of `sound` in FormatDeSortie(): channels mixed into one, rate changed by linear
// interpolation. Samples already in that format are returned as they are. Empty when the result would
// last longer than kPlusLongSon.
QByteArray ConvertitPourSortie(const WavSound& sound);
// The number of frames ConvertitPourSortie gives for `sound`, worked out without converting it: 0 when
// it gives nothing.
qint64 ImagesPourSortie(const WavSound& sound);
