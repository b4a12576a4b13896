/*
 * Builds sound paths from the session's per-language directories and hands them to the one
 * SoundOutput. DureeSon reads a WAV apart from any output to measure it. Every player call first
 * stops, then plays only a non-empty path.
 */
#include "audio/Sons.h"

#include "audio/Wav.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "core/SoundOutput.h"
#include "store/CorpusSource.h"

#include <QDir>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

QString RepertoireSons(const Session& s, const QString& code)
{
    // In the order of CorpusLangues::kCodes.
    static constexpr std::array<QString Session::*, 5> dirs {
        &Session::RepSonsCH, &Session::RepSonsDL, &Session::RepSonsES, &Session::RepSonsFR, &Session::RepSonsGB};
    // index() is negative for an unknown code, which gives an empty directory.
    const int i = CorpusLangues::index(code);
    return i < 0 ? QString() : s.*dirs[std::size_t(i)];
}

QString CheminSonTexte(const Session& s, const QString& code, int num)
{
    const QString dir = RepertoireSons(s, code);
    if (dir.isEmpty())
        return {};
    // Example: code "dl" with num 7 gives DL007.Wav in RepSonsDL; a number such as 1234 keeps all
    // four digits.
    return JoinPath(dir, code.toUpper() + u"%1"_s.arg(num, 3, 10, QChar(u'0')) + u".Wav"_s);
}

void JoueSon(SoundOutput& sound, const QString& path)
{
    sound.stop();
    if (!path.isEmpty())
        sound.play(path);
}

void EcouteLangue(const Session& s, SoundOutput& sound, int langue)
{
    QString path;
    if (langue >= 1 && langue <= 5)
        path = CheminSonTexte(s, QString::fromUtf16(CorpusLangues::kCodes[std::size_t(langue - 1)]), s.NumTexte);
    JoueSon(sound, path);
}

void EcouteSlot(Session& s, SoundOutput& sound, int slot)
{
    bool wanted = false;
    QString path;
    if (slot >= 1 && slot <= 3) {
        // A slot outside 1 … 3 leaves the path empty, so a forced call only stops the sound.
        const qint16 hear = slot == 1 ? s.Langue1Entendre : (slot == 2 ? s.Langue2Entendre : s.Langue3Entendre);
        wanted = hear == 1;
        path = CheminSonTexte(s, s.langueSlot(slot), s.NumTexte);
    }
    const bool forced = isTrue(s.SonForce);
    s.SonForce = kFalse;
    if (wanted || forced)
        JoueSon(sound, path);
}

std::optional<std::chrono::milliseconds> DureeSon(const QString& path)
{
    // The player takes at most kPlusLongSon of sound: ten minutes of 48 kHz stereo 16-bit samples.
    constexpr qint64 kOctetsMax = qint64(kPlusLongSon / std::chrono::seconds(1)) * 48000 * 2 * 2;
    QByteArray bytes;
    WavSound sound;
    if (path.isEmpty() || LitFichierRegulier(path, kOctetsMax, &bytes) != Lecture::Ok || !LitWav(bytes, &sound))
        return std::nullopt;
    // A zero frame size or sample rate is taken as one, which keeps both divisions defined.
    const qint64 frames = sound.samples.size() / std::max(1, sound.format.bytesPerFrame());
    // Example: 96000 frames at 48000 Hz give 2000 ms.
    return std::chrono::milliseconds(frames * 1000 / std::max(1, sound.format.sampleRate()));
}

QString FichierRessource(const QString& name)
{
    // Resolved against the current directory at the time of the call.
    return QDir::current().absoluteFilePath(name);
}
