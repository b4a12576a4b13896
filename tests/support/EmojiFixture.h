#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cmath>

// Drawings of emoji as the npm package @twemoji/svg gives them (one SVG file per emoji, a 36 × 36 view
// box), made up for the tests: a red square with a blue bar across it, hard edges everywhere, in the
// middle of its box.
namespace EmojiFixture {

inline const QColor kRed(0xE0, 0x20, 0x20);
inline const QColor kBlue(0x20, 0x40, 0xE0);

inline QByteArray drawing()
{
    return QByteArrayLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">)"
                             R"(<rect x="6" y="8" width="24" height="20" fill="#E02020"/>)"
                             R"(<rect x="6" y="16" width="24" height="4" fill="#2040E0"/></svg>)");
}

// A package folder holding the drawings of `files` ("1f415.svg"), its package.json and its licence.
inline bool writePackage(const QString& dir, const QStringList& files,
                         const QString& version = QStringLiteral("15.0.0"))
{
    if (!QDir().mkpath(dir))
        return false;
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile f(QDir(dir).filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    bool ok
        = write(QStringLiteral("package.json"), R"({"name": "@twemoji/svg", "version": ")" + version.toUtf8() + R"("})")
        && write(QStringLiteral("license"), "MIT License\n\nCopyright (c) 2023 (essai)\n");
    for (const QString& name : files)
        ok = ok && write(name, drawing());
    return ok;
}

// How sharp a picture is: the mean of the squared differences between neighbouring pixels along its
// rows, over the rows of the middle. A blurred edge spreads the same step over more pixels and scores
// less; the score does not depend on the picture's size.
inline double sharpness(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    int edges = 0;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
        for (int x = 1; x < image.width(); ++x) {
            const QRgb a = image.pixel(x - 1, y);
            const QRgb b = image.pixel(x, y);
            const double d
                = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            if (d > 8) {
                sum += d * d;
                ++edges;
            }
        }
    }
    return edges > 0 ? sum / edges : 0.0;
}

} // namespace EmojiFixture
