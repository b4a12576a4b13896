// The corpus source parser and the whole-corpus check, on any text.
#include "store/CorpusSource.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CorpusSourceResult result;
    LitSourceCorpus(QStringLiteral("fuzz.txt"), content, &result);
    ValideCorpusComplet(&result);
    for (const CorpusFault& f : result.faults)
        (void)f.toString();
    for (const CorpusText& t : result.texts)
        (void)BandeDuTexte(t.num);
    return 0;
}
