#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

class FileLookup;

// The picture of a text in the picture game, sharp at whatever size it is shown. The setup program
// writes the emoji's drawing as an SVG file beside the picture file ("Img008.svg" beside "Img008.BMP"):
// the picture is then drawn from it at the size shown times the screen's device pixel ratio. A picture
// without one (a teacher's photograph, a tree made before) is its BMP file, smoothly scaled.
class TextPicture
{
public:
    // Reads the picture file `path` and the SVG file of the same name beside it, if any; a missing or
    // unreadable picture file leaves the picture null.
    void load(FileLookup& files, const QString& path);
    void clear();
    bool isNull() const { return m_bitmap.isNull(); }
    // Whether the picture is drawn from its vector source.
    bool isVector() const { return !m_svg.isEmpty(); }
    // The picture fitted into `area` (points), its 4 : 3 proportions kept, with `dpr` pixels to the
    // point; kept until another size is asked.
    QPixmap at(QSize area, qreal dpr);

    // The SVG file written beside a picture file.
    static QString svgPath(const QString& path);
    // Far above any emoji drawing.
    static constexpr qint64 kLargestSvg = 1024 * 1024;

private:
    QPixmap m_bitmap;
    QByteArray m_svg;
    QPixmap m_shown;
    QSize m_shownArea;
    qreal m_shownDpr {0.0};
};
