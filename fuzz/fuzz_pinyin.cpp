// Pinyin with tone digits turned into letters, tone codes and syllable counts.
#include "text/Pinyin.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    PinyinForms forms;
    QString error;
    if (ConvertitPinyin(text, &forms, &error) && forms.tones.size() != forms.letters.size())
        __builtin_trap(); // the tone codes go letter for letter
    for (const QString& word : text.split(u' ')) {
        QStringList syllables;
        QList<int> tones;
        if (SyllabesPinyin(word, &syllables, &tones)) {
            for (const QString& s : std::as_const(syllables))
                (void)VoyelleTonique(s);
        }
    }
    return 0;
}
