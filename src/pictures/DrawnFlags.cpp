/*
 * Draws the five language flags (CH, DL, ES, FR, GB), either small and flat or waving on a pole.
 * drawFlag() paints a flag flat in a w × h rectangle, and any other code leaves the rectangle
 * untouched. smallFlag() adds a gloss and an edge on top of it. wavingFlag() renders the flat flag
 * into its own image first, then copies it pixel column by column onto the canvas, displaced and
 * shaded by a wave, with a shadow underneath.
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

// Builds a five-pointed star from 10 vertices, 36° apart, alternating between the full radius and
// 0.382 of it. Vertex 0 is a tip, so the star points along towardsAngle.
static QPainterPath star(QPointF centre, double radius, double towardsAngle)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? radius : radius * 0.382;
        const double a = towardsAngle + i * kPi / 5.0;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Draws a flag flat in the rectangle (0, 0, w, h).
static void drawFlag(QPainter& p, const QString& code, double w, double h)
{
    if (code == u"CH"_s) {
        p.fillRect(QRectF(0, 0, w, h), QColor(0xDE, 0x29, 0x10));
        const double u = w / 30.0; // the flag is drawn on a 30 × 20 grid
        const QColor yellow(0xFF, 0xDE, 0x00);
        p.setPen(Qt::NoPen);
        p.setBrush(yellow);
        // Horizontal units are w / 30 and vertical units h / 20, so the grid fits even when the
        // flag is not exactly 3 : 2.
        p.drawPath(star(QPointF(5 * u, 5 * (h / 20.0)), 3 * u, -kPi / 2));
        const std::array<QPointF, 4> small {QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9)};
        for (const QPointF& s : small) {
            const QPointF c(s.x() * u, s.y() * h / 20.0);
            // Each small star's first tip is aimed at the centre of the large star at grid (5, 5).
            const double towards = std::atan2(5 * h / 20.0 - c.y(), 5 * u - c.x());
            p.drawPath(star(c, 1 * u, towards));
        }
    } else if (code == u"DL"_s) {
        p.fillRect(QRectF(0, 0, w, h / 3), QColor(0, 0, 0));
        // The extra half point overlaps each band onto the next, so antialiasing leaves no light
        // seam between them.
        p.fillRect(QRectF(0, h / 3, w, h / 3 + 0.5), QColor(0xDD, 0x00, 0x00));
        p.fillRect(QRectF(0, 2 * h / 3, w, h / 3 + 0.5), QColor(0xFF, 0xCE, 0x00));
    } else if (code == u"ES"_s) {
        p.fillRect(QRectF(0, 0, w, h), QColor(0xAA, 0x15, 0x1B));
        p.fillRect(QRectF(0, h / 4, w, h / 2), QColor(0xF1, 0xBF, 0x00));
        // A plain shield in place of the coat of arms, which would not read at this size.
        const double s = h / 4.0;
        // The shield is h / 4 wide and 1.2 times as tall, centred vertically at 28 % of the width.
        // Its sides run straight for 60 % of its height and then curve to a point.
        const QRectF shield(w * 0.28 - s / 2, h / 2 - s * 0.6, s, s * 1.2);
        QPainterPath path;
        path.moveTo(shield.topLeft());
        path.lineTo(shield.topRight());
        path.lineTo(shield.right(), shield.top() + shield.height() * 0.6);
        path.quadTo(shield.right(), shield.bottom(), shield.center().x(), shield.bottom());
        path.quadTo(shield.left(), shield.bottom(), shield.left(), shield.top() + shield.height() * 0.6);
        path.closeSubpath();
        p.setPen(QPen(QColor(0x8A, 0x10, 0x15), std::max(0.6, w / 120.0)));
        p.setBrush(QColor(0xC6, 0x0B, 0x1E));
        p.drawPath(path);
    } else if (code == u"FR"_s) {
        p.fillRect(QRectF(0, 0, w / 3, h), QColor(0x00, 0x55, 0xA4));
        p.fillRect(QRectF(w / 3, 0, w / 3 + 0.5, h), QColor(0xFF, 0xFF, 0xFF));
        p.fillRect(QRectF(2 * w / 3, 0, w / 3 + 0.5, h), QColor(0xEF, 0x41, 0x35));
    } else if (code == u"GB"_s) {
        const QColor blue(0x01, 0x21, 0x69);
        const QColor red(0xC8, 0x10, 0x2E);
        p.fillRect(QRectF(0, 0, w, h), blue);
        const double unit = h / 30.0; // widths of the union flag, in thirtieths of its height
        // The diagonal lines and the red arms run past the flag's edges, so drawing is clipped to
        // the rectangle until the end of this branch.
        p.setClipRect(QRectF(0, 0, w, h));
        // White saltire.
        p.setPen(QPen(Qt::white, 6 * unit, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(w, 0), QPointF(0, h));
        // Red saltire, offset in each quarter so that the arms turn like a pinwheel.
        const QPointF c(w / 2, h / 2);
        // Each arm runs from the centre for the full diagonal length, so it always reaches past a
        // corner.
        const double len = std::hypot(w, h);
        const QPointF d1(w / len, h / len);
        const QPointF d2(-w / len, h / len);
        const auto arm = [&](QPointF dir, double side) {
            // The normal turns with the direction, so giving every arm side 1.0 shifts each red
            // arm 1 unit to the same relative side of its own line. That gives the turning offset.
            const QPointF normal(-dir.y() * side, dir.x() * side);
            const QPointF shift = normal * (1.0 * unit);
            p.setPen(QPen(red, 2 * unit, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(c + shift, c + shift + dir * len);
        };
        arm(d1, 1.0);
        arm(-d1, 1.0);
        arm(d2, 1.0);
        arm(-d2, 1.0);
        // White cross, then red cross.
        p.fillRect(QRectF(w / 2 - 5 * unit, 0, 10 * unit, h), Qt::white);
        p.fillRect(QRectF(0, h / 2 - 5 * unit, w, 10 * unit), Qt::white);
        p.fillRect(QRectF(w / 2 - 3 * unit, 0, 6 * unit, h), red);
        p.fillRect(QRectF(0, h / 2 - 3 * unit, w, 6 * unit), red);
        p.setClipping(false);
    }
}

// A small flat flag with a thin dark edge and a light gloss (beside the game rows).
QImage smallFlag(const QString& code, double scale)
{
    constexpr int kW = 60;
    constexpr int kH = 40;
    QImage image = canvas(kW, kH, scale);
    QPainter p(&image);
    antialias(p);
    drawFlag(p, code, kW, kH);
    QLinearGradient gloss(0, 0, 0, kH);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 10));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 40));
    // The gloss lightens the top and darkens the bottom, over flag pixels that are already drawn.
    p.fillRect(QRectF(0, 0, kW, kH), gloss);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
    return image;
}

// A larger flag waving on a gold pole, on the cream field of the plaques.
QImage wavingFlag(const QString& code, double scale)
{
    constexpr int kW = 120;
    constexpr int kH = 84;
    constexpr int kFlagW = 100;
    constexpr int kFlagH = 64;
    // The flat flag, then its cloth, in pixels of the scale; the painters draw in points.
    QImage flat(int(std::ceil(kFlagW * scale)), int(std::ceil(kFlagH * scale)), QImage::Format_ARGB32_Premultiplied);
    flat.setDevicePixelRatio(scale);
    flat.fill(Qt::transparent);
    {
        // The painter is ended at the close of this block, before the flag's pixels are read.
        QPainter f(&flat);
        antialias(f);
        drawFlag(f, code, kFlagW, kFlagH);
    }
    QImage image = canvas(kW, kH, scale);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kW, kH), kCream, kCream.darker(110));
    // Pole.
    QLinearGradient pole(7, 0, 12, 0);
    pole.setColorAt(0.0, kGold.lighter(140));
    pole.setColorAt(1.0, kGoldDark);
    p.fillRect(QRectF(8, 6, 4, kH - 12), pole);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(QPointF(10, 7), 3.5, 3.5);
    // The cloth: columns of the flat flag shifted by a wave and shaded by its slope.
    QImage cloth(image.size(), QImage::Format_ARGB32_Premultiplied);
    cloth.setDevicePixelRatio(scale);
    cloth.fill(Qt::transparent);
    constexpr int kLeft = 12;
    constexpr int kTop = 10;
    // The cloth's top-left corner, converted to pixels; for example, at scale 2 it is (24, 20).
    const int left = int(std::lround(kLeft * scale));
    const int top = int(std::lround(kTop * scale));
    for (int x = 0; x < flat.width(); ++x) {
        // t runs from 0 at the pole to almost 1 at the free edge.
        const double t = double(x) / flat.width();
        // Gives 1.25 waves across the cloth, with an amplitude that grows linearly from 0 at the
        // pole to 3.5 points. For example, at t = 0.2 the sine is 1 and the offset is 0.7 points.
        const double wave = std::sin(t * 2.0 * kPi * 1.25) * 3.5 * t * scale;
        const double slope = std::cos(t * 2.0 * kPi * 1.25);
        // Slopes brighten or darken colours by up to 18 %, fading in over the first third. At t =
        // 0.2 the cosine is 0, so the shade is exactly 1.
        const double shade = 1.0 + 0.18 * slope * std::min(1.0, t * 3);
        for (int y = 0; y < flat.height(); ++y) {
            const int ty = top + y + int(std::lround(wave));
            // Pixels pushed outside the cloth image are dropped.
            if (ty < 0 || ty >= cloth.height() || left + x >= cloth.width())
                continue;
            const QRgb c = flat.pixel(x, y);
            cloth.setPixel(left + x, ty,
                           qRgba(std::min(255, int(qRed(c) * shade)), std::min(255, int(qGreen(c) * shade)),
                                 std::min(255, int(qBlue(c) * shade)), qAlpha(c)));
        }
    }
    // A soft shadow of the cloth, then the cloth.
    p.setOpacity(0.25);
    QImage shadow = cloth;
    shadow.fill(Qt::transparent);
    {
        // Keeps the cloth's alpha and paints it black, giving a silhouette. The painter ends
        // before the shadow is drawn.
        QPainter s(&shadow);
        s.drawImage(0, 0, cloth);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), Qt::black);
    }
    // The shadow sits 2 points right and 3 points down, at 25 % opacity, beneath the cloth drawn
    // next.
    p.drawImage(QPointF(2, 3), shadow);
    p.setOpacity(1.0);
    p.drawImage(0, 0, cloth);
    return image;
}

} // namespace Pictures::Drawn
