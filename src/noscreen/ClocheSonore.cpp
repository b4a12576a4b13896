/*
 * Synthesises a short bell as a WAV in memory and plays it on a player of its own. The file is
 * written once, into a temporary folder, at the first ring and reused afterwards. Any failure,
 * whether writing the file or loading the player, switches permanently to QApplication::beep.
 */
#include "noscreen/ClocheSonore.h"

#include "audio/SortieSonChargee.h"

#include <QApplication>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRate = 22050;
constexpr int kDurationMs = 250;

void append16(QByteArray& bytes, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    bytes.append(b, 2);
}
void append32(QByteArray& bytes, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    bytes.append(b, 4);
}
} // namespace

QByteArray WavDeCloche()
{
    // 22050 × 250 / 1000 = 5512 samples, which is 11 024 bytes of 16-bit PCM.
    const int samples = kRate * kDurationMs / 1000;
    QByteArray pcm;
    pcm.reserve(samples * 2);
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / kRate;
        // A struck bell: a quick attack, then the partials fade, the higher one faster.
        const double attack = std::min(1.0, t / 0.004);
        const double value = attack
            * (0.55 * std::exp(-t * 14.0) * std::sin(2.0 * std::numbers::pi * 1318.5 * t)
               + 0.30 * std::exp(-t * 22.0) * std::sin(2.0 * std::numbers::pi * 2637.0 * t));
        // The two amplitudes sum to at most 0.85. Clamped and scaled by 26000, samples stay within
        // the signed 16-bit range, and the cast to quint16 keeps the two's-complement bits for the
        // little-endian write.
        append16(pcm, quint16(qint16(std::lround(std::clamp(value, -1.0, 1.0) * 26000.0))));
    }
    QByteArray wav;
    wav.append("RIFF");
    // The RIFF size counts the 36 header bytes that follow this field, plus the data.
    append32(wav, quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    append32(wav, 16);
    append16(wav, 1); // PCM
    append16(wav, 1); // mono
    append32(wav, quint32(kRate));
    // Byte rate = rate × 2 bytes per mono 16-bit sample; the next two fields are the block align
    // of 2 and the 16 bits per sample.
    append32(wav, quint32(kRate * 2));
    append16(wav, 2);
    append16(wav, 16);
    wav.append("data");
    append32(wav, quint32(pcm.size()));
    return wav + pcm;
}

ClocheSonore::ClocheSonore() = default;

ClocheSonore::~ClocheSonore() = default;

void ClocheSonore::sonne()
{
    // m_failed keeps a failed setup from being retried on every ring.
    if (!m_player && !m_failed) {
        m_dir = std::make_unique<QTemporaryDir>();
        QFile f(m_dir->filePath(u"cloche.wav"_s));
        const QByteArray wav = WavDeCloche();
        if (m_dir->isValid() && f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size()) {
            // f is closed when it leaves this block, so the file is complete before it is played
            // below.
            m_file = f.fileName();
            m_player = std::make_unique<SortieSonChargee>();
            // Without the sound module, the system's bell.
            if (!m_player->charge()) {
                m_player.reset();
                m_failed = true;
            }
        } else {
            m_failed = true;
        }
    }
    if (m_player)
        m_player->play(m_file);
    else
        QApplication::beep();
}
