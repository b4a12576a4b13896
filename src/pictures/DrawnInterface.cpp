/*
 * Maps a picture file name onto the drawing that stands in for it. The name is first matched
 * against kMarbleFiles, ignoring case. Otherwise a prefix of the upper-cased name, without its
 * extension, picks the drawing family, and the rest of that name becomes the frame number, flag
 * code or joker variant. A name that matches nothing gives a null image.
 */
#include "pictures/DrawnParts.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace Pictures {

bool isMarble(const QString& name)
{
    return std::any_of(kMarbleFiles.begin(), kMarbleFiles.end(),
                       [&](const char16_t* file) { return name.compare(QStringView(file), Qt::CaseInsensitive) == 0; });
}

QImage interfacePicture(const QString& fileName, const PictureFonts& fonts, double scale)
{
    for (std::size_t i = 0; i < kMarbleFiles.size(); ++i) {
        if (fileName.compare(QStringView(kMarbleFiles[i]), Qt::CaseInsensitive) == 0)
            return Drawn::marble(int(i));
    }
    const QString name = fileName.toLower();
    // For "Papote3.bmp" the base is "PAPOTE3", and mid(6) below leaves "3" as the frame number.
    const QString base = name.left(name.lastIndexOf(u'.')).toUpper();
    if (base.startsWith(u"LOGODEM"_s))
        return Drawn::logoSwing(base.mid(7).toInt(), fonts, scale);
    if (base.startsWith(u"LOGOT"_s))
        return Drawn::logoTurn(base.mid(5).toInt(), fonts, scale);
    if (base.startsWith(u"DRAPEAU"_s)) {
        static const std::map<QString, QString> codes {
            {u"C"_s, u"CH"_s}, {u"D"_s, u"DL"_s}, {u"E"_s, u"ES"_s}, {u"F"_s, u"FR"_s}, {u"G"_s, u"GB"_s}};
        const auto it = codes.find(base.mid(7));
        return it == codes.end() ? QImage() : Drawn::wavingFlag(it->second, scale);
    }
    // Any other three-letter name that starts with D, such as "DFR", becomes a small flag, and its
    // last two letters are the code.
    if (base.size() == 3 && base.startsWith(u'D'))
        return Drawn::smallFlag(base.mid(1), scale);
    if (base.startsWith(u"JOCKER"_s)) {
        // Jocker1/Jocker2: clover; Jocker11/Jocker21: seahorse; Jocker12/Jocker22: shell.
        const QString digits = base.mid(6);
        const int which = digits.left(1).toInt();
        // A single digit means set 1; a second digit n gives set n + 1, so "12" is picture 1 of
        // set 3.
        const int set = digits.size() == 1 ? 1 : digits.mid(1).toInt() + 1;
        return Drawn::joker(set, which, scale);
    }
    if (base.startsWith(u"TIMER"_s))
        return Drawn::timer(base, scale);
    if (base.startsWith(u"PAPOTE"_s))
        return Drawn::talkingHead(base.mid(6).toInt(), scale);
    if (base.startsWith(u"BAR"_s))
        return Drawn::bar(base.mid(3).toInt(), scale);
    return {};
}

} // namespace Pictures
