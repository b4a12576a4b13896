/*
 * Shared helpers for the drawn pictures. canvas() creates a cream image sized for the display
 * scale, antialias() sets the smoothing hints, and drawPlaque() paints the framed gold plaque that
 * several pictures use as their background.
 */
#include "pictures/DrawnParts.h"

#include <QLinearGradient>

#include <cmath>

namespace Pictures::Drawn {

QImage canvas(int w, int h, double scale)
{
    // Sizes are rounded up to whole pixels; for example, 180 × 1.25 = 225 and 20 × 1.25 = 25. The
    // device pixel ratio lets painters keep working in w × h points.
    QImage image(int(std::ceil(w * scale)), int(std::ceil(h * scale)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(kCream);
    return image;
}

void antialias(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawPlaque(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient frame(r.topLeft(), r.bottomRight());
    frame.setColorAt(0.0, kGold.lighter(130));
    frame.setColorAt(0.5, kGold);
    frame.setColorAt(1.0, kGoldDark);
    p.fillRect(r, frame);
    // The gold frame is 3 points wide; the gradient field inside it runs from `top` to `bottom`.
    const QRectF field = r.adjusted(3, 3, -3, -3);
    QLinearGradient fill(field.topLeft(), field.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    p.fillRect(field, fill);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    // The half-point inset puts the 1-point line on pixel centres, so it stays sharp.
    p.drawRect(field.adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace Pictures::Drawn
