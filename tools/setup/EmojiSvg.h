#pragma once

#include <QByteArray>
#include <QString>

// The drawings of the emoji, one SVG file per emoji, from the npm package @twemoji/svg (Twemoji, its
// drawings under CC-BY 4.0) that scripts/install-npm.sh installs: the pictures of the picture game are
// drawn from them, and each drawing goes into the tree beside its picture ("Img008.svg" beside
// "Img008.BMP") so that the program draws the picture again at the size it shows it.
namespace EmojiSvg {

inline constexpr const char16_t* kPackage = u"@twemoji/svg";
// The version data/traits/package-lock.json pins. The pictures' recipes name it, so that a tree made
// with it is linked to where the package is not installed; another version installed is a fault.
inline constexpr const char16_t* kVersion = u"15.0.0";
// The notice of the drawings' authors and licences, written into the tree beside the pictures.
inline constexpr const char16_t* kNoticeName = u"Twemoji-LICENCE.txt";

// The package's version, from its package.json; empty when the folder holds no such package.
QString packageVersion(const QString& packageDir);
// Why the drawings cannot be taken from `packageDir` (to tell the learner), or an empty string.
QString fault(const QString& packageDir);
// The package's file of an emoji: its code points in lower-case hexadecimal joined by '-' ("1f415.svg"),
// without the emoji presentation selector (U+FE0F) unless the emoji joins pictures with U+200D.
QString fileName(const QString& emoji);
// Reads the drawing of `emoji` from the package into `svg`; why it cannot (the file and the reason),
// or an empty string.
QString read(const QString& packageDir, const QString& emoji, QByteArray* svg);
// The notice: the drawings' authors and licence, then the package's own licence file; empty when that
// file cannot be read.
QByteArray notice(const QString& packageDir);

} // namespace EmojiSvg
