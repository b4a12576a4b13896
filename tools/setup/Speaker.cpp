/*
 * Turns text into sound in memory with the espeak-ng library. The library is started once per
 * process inside engine(), which registers collect as its synthesis callback and records the
 * sample rate. Speaker::start copies that rate, and a rate above zero is what marks a Speaker as
 * usable. speak then selects the voice, rate and word gap, passes its Pcm as the user data of
 * espeak_ng_Synthesize, and waits until collect has appended every chunk of samples.
 */
#include "Speaker.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {
// The first event's user_data is the Pcm given to espeak_ng_Synthesize in speak. Returning 0 lets
// the synthesis continue.
int collect(short* wav, int count, espeak_EVENT* events)
{
    // The events carry the user data given to espeak_Synth: the buffer of this call.
    auto* pcm = events ? static_cast<Pcm*>(events->user_data) : nullptr;
    if (pcm && wav && count > 0)
        pcm->samples.insert(pcm->samples.end(), wav, wav + count);
    return 0;
}

// The buffer starts zeroed, so the text stays terminated even when the library writes nothing.
QString statusText(espeak_ng_STATUS status)
{
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return QString::fromLocal8Bit(text);
}
} // namespace

namespace {
// espeak-ng is started once per process and never terminated: started again after espeak_Terminate,
// its synchronisation waits for ever. Its state is global anyway, whatever Speaker speaks.
struct Engine
{
    espeak_ng_STATUS status {ENS_OK};
    int rate {0};
};

// The static local is initialised by the first caller only, and C++ makes that initialisation
// thread-safe. A failed start is kept in status and reported again by every later start, without
// trying again. rate stays 0 unless every step succeeded.
const Engine& engine()
{
    static const Engine e = [] {
        Engine started;
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        // The error context is freed whether or not initialisation succeeded.
        started.status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (started.status == ENS_OK)
            started.status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (started.status == ENS_OK) {
            espeak_SetSynthCallback(collect);
            started.rate = espeak_ng_GetSampleRate();
        }
        return started;
    }();
    return e;
}
} // namespace

bool Speaker::start(QString* error)
{
    // m_rate is set only after a successful start, so a second call does nothing.
    if (m_rate > 0)
        return true;
    const Engine& e = engine();
    if (e.status != ENS_OK) {
        if (error)
            *error = u"la synthèse vocale espeak-ng ne démarre pas (%1) : installez le paquet Debian %2"_s.arg(
                statusText(e.status), QString::fromUtf16(kSpeechDataPackage));
        return false;
    }
    m_rate = e.rate;
    return true;
}

bool Speaker::hasVoice(const QString& voice)
{
    // The voice stays selected in the library's global state, but speak selects its own voice
    // again before each synthesis.
    return m_rate > 0 && espeak_ng_SetVoiceByName(voice.toUtf8().constData()) == ENS_OK;
}

bool Speaker::speak(const QString& text, const QString& voice, int wordsPerMinute, int wordGapMs, Pcm* out,
                    QString* error)
{
    if (m_rate <= 0) {
        if (error)
            *error = u"synthèse vocale non démarrée"_s;
        return false;
    }
    espeak_ng_STATUS status = espeak_ng_SetVoiceByName(voice.toUtf8().constData());
    if (status != ENS_OK) {
        if (error)
            *error = u"voix espeak-ng « %1 » introuvable : installez le paquet Debian %2"_s.arg(
                voice, QString::fromUtf16(kSpeechDataPackage));
        return false;
    }
    espeak_ng_SetParameter(espeakRATE, wordsPerMinute, 0);
    // espeak-ng counts the word gap in units of 10 ms, so milliseconds are rounded to the nearest
    // unit: 25 ms gives 3 and 24 ms gives 2.
    espeak_ng_SetParameter(espeakWORDGAP, (wordGapMs + 5) / 10, 0);
    out->rate = m_rate;
    // Cleared first so that out holds only this text's samples, which collect appends.
    out->samples.clear();
    const QByteArray utf8 = text.toUtf8();
    // The length counts the terminating NUL as well. out becomes the user data that collect
    // receives.
    status = espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                  nullptr, out);
    if (status == ENS_OK)
        status = espeak_ng_Synchronize();
    if (status != ENS_OK) {
        if (error)
            *error = u"synthèse vocale en échec : %1"_s.arg(statusText(status));
        return false;
    }
    return true;
}
