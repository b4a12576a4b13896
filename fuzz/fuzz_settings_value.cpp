// Stored setting values of any text read as each kind, and kinds of any spelling.
#include "store/SettingsStore.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char16_t* kind : {u"Log", u"Num", u"Txt", u"Tim", u"log", u"TXT"}) {
        (void)ConvertitGenre(QVariant(text), QString::fromUtf16(kind));
        (void)ConvertitGenre(QVariant(text.toUtf8()), QString::fromUtf16(kind));
    }
    (void)ConvertitGenre(QVariant(text), text);
    (void)NormaliseGenre(text);
    return 0;
}
