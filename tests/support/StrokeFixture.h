#pragma once

#include "writing/StrokeData.h"
#include "writing/StrokeLibrary.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>

// The stroke data of two characters, 一 (one stroke) and 十 (two), as the npm package hanzi-writer-data
// 2.0.1 gives them (derived from Make Me a Hanzi, Arphic Public License), and what the tests make of them.
namespace StrokeFixture {

inline constexpr char32_t kYi = U'一';
inline constexpr char32_t kShi = U'十';

inline const char* const kYiJson
    = R"({"strokes": ["M 518 382 Q 572 385 623 389 Q 758 399 900 383 Q 928 379 935 390 Q 944 405 930 419 Q 896 452 )"
      R"(845 475 Q 829 482 798 473 Q 723 460 480 434 Q 180 409 137 408 Q 130 408 124 408 Q 108 408 106 395 Q 105 )"
      R"(380 127 363 Q 146 348 183 334 Q 195 330 216 338 Q 232 344 306 354 Q 400 373 518 382 Z"], "medians": )"
      R"([[[121, 393], [193, 372], [417, 402], [827, 434], [920, 401]]], "radStrokes": [0]})";

inline const char* const kShiJson
    = R"({"strokes": ["M 541 450 Q 754 474 901 462 Q 935 462 940 467 Q 949 482 935 494 Q 862 560 793 538 Q 745 529 )"
      R"(542 499 L 482 492 Q 355 479 290 469 Q 218 457 112 455 Q 97 455 96 443 Q 95 430 116 414 Q 134 401 168 388 )"
      R"(Q 180 384 199 393 Q 215 399 292 413 Q 377 434 482 444 L 541 450 Z", "M 482 444 Q 482 240 478 171 Q 475 -6 )"
      R"(495 -40 Q 511 -56 521 -34 Q 539 21 540 425 Q 540 438 541 450 L 542 499 Q 543 722 569 763 Q 576 781 555 )"
      R"(798 Q 528 819 482 830 Q 461 836 447 821 Q 437 812 450 799 Q 480 774 482 739 Q 482 651 482 492 L 482 444 )"
      R"(Z"], "medians": [[[109, 442], [177, 422], [373, 456], [819, 505], [869, 499], [932, 476]], [[456, 811], )"
      R"([484, 803], [522, 767], [512, 593], [507, -33]]]})";

inline Traits::CharacterStrokes parsed(char32_t c)
{
    Traits::CharacterStrokes out;
    Traits::parseCharacter(c == kYi ? kYiJson : kShiJson, c, &out);
    return out;
}

// A path moved by `by`, and a path the other way round.
inline QList<QPointF> shifted(QList<QPointF> points, QPointF by)
{
    for (QPointF& p : points)
        p += by;
    return points;
}

inline QList<QPointF> reversed(QList<QPointF> points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

// The extract of the characters given, each written with the strokes of 十 (or 一 for 一 itself): the
// file the setup program would make for them.
inline QByteArray library(const QList<char32_t>& characters)
{
    QByteArray bytes = StrokeLibrary::header(QStringLiteral("hanzi-writer-data 2.0.1 (essai)")) + '\n';
    for (char32_t c : characters) {
        Traits::CharacterStrokes s = parsed(c == kYi ? kYi : kShi);
        s.character = c;
        bytes += StrokeLibrary::line(s) + '\n';
    }
    return bytes;
}

// A folder laid out as the npm package, holding the characters given (each with the strokes of 十, or of
// 一 for 一 itself), its package.json, licence and notice.
inline bool writePackage(const QString& dir, const QList<char32_t>& characters)
{
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile f(QDir(dir).filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    bool ok = QDir().mkpath(dir)
        && write(QStringLiteral("package.json"), R"({"name": "hanzi-writer-data", "version": "2.0.1"})")
        && write(QStringLiteral("ARPHICPL.TXT"), "ARPHIC PUBLIC LICENSE (essai)\n")
        && write(QStringLiteral("README.md"), "# Hanzi Writer Data (essai)\n");
    for (char32_t c : characters)
        ok = ok && write(QString::fromUcs4(&c, 1) + QStringLiteral(".json"), c == kYi ? kYiJson : kShiJson);
    return ok;
}

} // namespace StrokeFixture
