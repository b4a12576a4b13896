// A teacher's spreadsheet (CSV, or TSV for an odd first byte) and the check of the numbers, on any text.
#include "store/CorpusSource.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const bool tsv = size > 0 && (data[0] & 1U) != 0;
    const QString content = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CorpusSourceResult result;
    LectureCorpus lecture;
    lecture.plusGrandNumero = kPlusGrandNumero;
    lecture.dossierEnseignant = true;
    lecture.dossier = QStringLiteral("/enseignant");
    LitTableurCorpus(tsv ? QStringLiteral("fuzz.tsv") : QStringLiteral("fuzz.csv"), content, &result, lecture);
    ValideNumerotation(&result);
    for (const CorpusFault& f : result.faults)
        (void)f.toString();
    return 0;
}
