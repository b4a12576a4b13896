// The sound player's WAV reader and its conversion to the output format.
#include "audio/Wav.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    WavSound sound;
    if (LitWav(bytes, &sound))
        (void)ConvertitPourSortie(sound);
    return 0;
}
