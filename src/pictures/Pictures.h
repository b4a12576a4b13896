#pragma once

#include <QImage>
#include <QString>

#include <array>

// The pictures of the resource tree, drawn in code with one palette so that they look good together
// on the marble backgrounds: deep blue, gold and cream, with the flags' own colours.

// Fonts the pictures are drawn with, and the Debian packages that hold them.
struct PictureFonts
{
    QString cjk {QStringLiteral("Noto Serif CJK SC")}; // fonts-noto-cjk
    QString emoji {QStringLiteral("Noto Color Emoji")}; // fonts-noto-color-emoji
    QString latin {QStringLiteral("DejaVu Serif")}; // fonts-dejavu-core
};

namespace Pictures {
// Bumped whenever a drawing changes, so that the pictures are made again.
inline constexpr int kVersion = 3;

// The marble backgrounds of the main window, in the order of the "Couleur de fond" entries 1 … 6.
inline constexpr std::array<const char16_t*, 6> kMarbleFiles {
    u"Marbre blanc.bmp", u"Marbre gris.bmp",  u"Marbre gris fonce.bmp",
    u"Marbre rose.bmp",  u"Marbre jaune.bmp", u"Marbre bleu.bmp",
};

// An interface picture by its file name (without regard to case); a null image for an unknown name.
QImage interfacePicture(const QString& name, const PictureFonts& fonts);

// The characters of a text in one column, twelve rows to the picture, on squared rice paper; an
// empty text gives the neutral picture.
QImage characters(const QString& hanzi, const PictureFonts& fonts);
// Size of a character picture, and number of character rows it holds.
inline constexpr int kCharacterWidth = 67;
inline constexpr int kCharacterHeight = 610;
inline constexpr int kCharacterRows = 12;

// The picture of the picture game: the emoji centred in a 4 : 3 frame.
QImage emojiImage(const QString& emoji, const PictureFonts& fonts);
inline constexpr int kImageWidth = 400;
inline constexpr int kImageHeight = 300;
// A picture given as a file (a teacher's photograph or drawing) in the same frame, whole, its
// proportions kept.
QImage framedImage(const QImage& picture);

// The BMP file of a picture (24 bits, opaque).
QByteArray toBmp(const QImage& image);
} // namespace Pictures
