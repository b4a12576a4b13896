/*
 * Renders one frame of a striped, rounded progress bar, 180 × 20 points, as an image. The stripes
 * are clipped inside the rounded shape, the gloss lies over them, and the gold outline is drawn
 * last. Frames 0 to 5 each move the stripes a further 4 points, so frame 6 looks like frame 0
 * again.
 */
#include "pictures/DrawnParts.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

namespace Pictures::Drawn {

QImage bar(int frame, double scale)
{
    constexpr int kW = 180;
    constexpr int kH = 20;
    constexpr int kPeriod = 24;
    QImage image = canvas(kW, kH, scale);
    QPainter p(&image);
    antialias(p);
    const QRectF r(1, 1, kW - 2, kH - 2);
    QPainterPath shape;
    // A corner radius of kH / 2 − 1 = 9 is half of the 18-point inner height, so both ends are
    // full semicircles.
    shape.addRoundedRect(r, kH / 2.0 - 1, kH / 2.0 - 1);
    p.setClipPath(shape);
    p.fillRect(r, kNavy);
    // Stripes that move a sixth of their period at each frame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4F, 0x86, 0xD0));
    // 24 / 6 = 4 points a frame; for example, frame 3 shifts the stripes by 12 points.
    const double shift = frame * kPeriod / 6.0;
    // Each stripe leans kH = 20 points to the right at the top, so starting two periods left of 0
    // still covers the bottom-left corner at any shift.
    for (double x = -2 * kPeriod + shift; x < kW + kPeriod; x += kPeriod) {
        QPolygonF stripe;
        stripe << QPointF(x, kH) << QPointF(x + kPeriod / 2.0, kH) << QPointF(x + kPeriod / 2.0 + kH, 0)
               << QPointF(x + kH, 0);
        p.drawPolygon(stripe);
    }
    QLinearGradient gloss(0, 0, 0, kH);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 10));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 60));
    p.fillRect(r, gloss);
    // Clipping is turned off so that the outline is not cut in half along the edge of the shape.
    p.setClipping(false);
    p.setPen(QPen(kGoldDark, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return image;
}

} // namespace Pictures::Drawn
