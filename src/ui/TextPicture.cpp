/*
 * Loads a text's picture and, when one is found, its SVG drawing, then renders it for an area and
 * pixel ratio, keeping the last rendering for repeated paints at that size.
 */
#include "ui/TextPicture.h"

#include "core/FileLookup.h"
#include "pictures/Pictures.h"
#include "ui/InterfacePictures.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString TextPicture::svgPath(const QString& path)
{
    const QFileInfo info(path);
    return JoinPath(info.path(), info.completeBaseName() + u".svg"_s);
}

void TextPicture::clear()
{
    *this = TextPicture();
}

void TextPicture::load(FileLookup& files, const QString& path)
{
    // Resetting first means a failed load leaves no earlier SVG or cached rendering behind.
    clear();
    m_bitmap = InterfacePictures::loadFile(path);
    if (m_bitmap.isNull())
        return;
    // Only a regular file, of a reasonable size, is read.
    const QString svg = files.find(svgPath(path));
    if (!svg.isEmpty() && LitFichierRegulier(svg, kLargestSvg, &m_svg) != Lecture::Ok)
        m_svg.clear();
}

QPixmap TextPicture::at(QSize area, qreal dpr)
{
    if (isNull() || area.isEmpty())
        return {};
    if (area == m_shownArea && dpr == m_shownDpr && !m_shown.isNull())
        return m_shown;
    // The bitmap's proportions set the fitted size even when drawing from the SVG: a 400×300
    // bitmap in a 200×200 area gives 200×150, rendered as 400×300 pixels at dpr 2.
    const QSize shown = m_bitmap.size().scaled(area, Qt::KeepAspectRatio);
    const QSize pixels = (QSizeF(shown) * dpr).toSize();
    QImage drawn = isVector() ? Pictures::svgEmojiImage(m_svg, pixels) : QImage();
    // A drawing that cannot be read leaves the picture file.
    m_shown = drawn.isNull() ? m_bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             : QPixmap::fromImage(std::move(drawn));
    m_shown.setDevicePixelRatio(dpr);
    m_shownArea = area;
    m_shownDpr = dpr;
    return m_shown;
}
