// The stroke data: one character's JSON read, written and read again; a whole extract read, and each
// of its characters matched against its own medians.
#include "writing/StrokeData.h"
#include "writing/StrokeLibrary.h"
#include "writing/TraceMatcher.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Traits::CharacterStrokes c;
    if (Traits::parseCharacter(bytes, U'字', &c)) {
        const QByteArray written = Traits::writeCharacter(c);
        Traits::CharacterStrokes again;
        if (!Traits::parseCharacter(written, U'字', &again) || Traits::writeCharacter(again) != written)
            __builtin_trap(); // what is written reads back, and writes the same
        // Each match compares with every stroke: as many as a character can have, no more.
        for (qsizetype s = 0; s < std::min<qsizetype>(c.strokes.size(), 64); ++s)
            (void)TraceMatcher::match(c.strokes[s].median, c, int(s));
    }
    const StrokeLibrary lib = StrokeLibrary::fromBytes(bytes);
    for (const uint ch : QString::fromUtf8(bytes).toUcs4()) {
        if (lib.contains(char32_t(ch)))
            (void)lib.strokes(char32_t(ch));
    }
    return 0;
}
