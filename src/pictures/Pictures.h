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
inline constexpr int kVersion = 4;

// The marble backgrounds of the main window, in the order of the "Couleur de fond" entries 1 … 6.
inline constexpr std::array<const char16_t*, 6> kMarbleFiles {
    u"Marbre blanc.bmp", u"Marbre gris.bmp",  u"Marbre gris fonce.bmp",
    u"Marbre rose.bmp",  u"Marbre jaune.bmp", u"Marbre bleu.bmp",
};

// Whether `name` is one of the marble files (without regard to case).
bool isMarble(const QString& name);

// An interface picture by its file name (without regard to case); a null image for an unknown name.
// `scale` draws it with that many pixels for each pixel of the file (a sharp picture on a screen of more
// than one pixel per point): the image is then `scale` times larger, its device pixel ratio `scale`. The
// marbles are textures, drawn at their own size whatever the scale.
QImage interfacePicture(const QString& name, const PictureFonts& fonts, double scale = 1.0);

// The characters of a text in one column, twelve rows to the picture, on squared rice paper; an
// empty text gives the neutral picture.
QImage characters(const QString& hanzi, const PictureFonts& fonts);
// Size of a character picture, and number of character rows it holds.
inline constexpr int kCharacterWidth = 67;
inline constexpr int kCharacterHeight = 610;
inline constexpr int kCharacterRows = 12;

// The picture of the picture game: the emoji centred in a 4 : 3 frame, drawn with the colour emoji font
// (bitmaps of 128 pixels, scaled up).
QImage emojiImage(const QString& emoji, const PictureFonts& fonts);
inline constexpr int kImageWidth = 400;
inline constexpr int kImageHeight = 300;
// The same picture drawn from the emoji's SVG file at `size` (the 400 × 300 frame scaled to it), sharp at
// any size; a null image when `svg` is no drawing.
QImage svgEmojiImage(const QByteArray& svg, QSize size = {kImageWidth, kImageHeight});
// A picture given as a file (a teacher's photograph or drawing) in the same frame, whole, its
// proportions kept.
QImage framedImage(const QImage& picture);

// The BMP file of a picture (24 bits, opaque).
QByteArray toBmp(const QImage& image);
} // namespace Pictures
