// Key words picked by position, and cut into the letter arrays of every slot and into tone codes.
#include "core/Session.h"
#include "text/Lettres.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first line is the positions, the rest the text.
    const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = all.indexOf(u'\n');
    const QString positions = cut < 0 ? QString() : all.left(cut);
    const QString texte = cut < 0 ? all : all.mid(cut + 1);
    const QString mots = ExtraitMots(texte, positions);
    static Session session;
    EffaceLettres(session);
    for (int mode = 1; mode <= 4; ++mode)
        DecoupeLettres(session, mode == 4 ? texte : mots, mode);
    return 0;
}
