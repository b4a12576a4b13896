// Letter folding, one character and whole words.
#include "text/Lettres.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folded = MotSansAccent(text);
    (void)LettreSansAccent(text);
    for (const QChar c : text)
        (void)LettreSansAccent(c);
    // Folding is stable: a folded word folds to itself.
    if (MotSansAccent(folded) != folded)
        __builtin_trap();
    return 0;
}
