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

// The coin of the logo: a blue globe with a gold rim and a white V on its face; the five language
// colours on its back. `turn` is the angle of the coin around its vertical axis, in degrees.
static void drawCoin(QPainter& p, QPointF centre, double radius, double turn, const PictureFonts& fonts)
{
    const double c = std::cos(turn * kPi / 180.0);
    const bool face = c >= 0;
    const double squeeze = std::max(0.08, std::abs(c));
    // The rim's thickness shows beside the coin when it is turned.
    const double thickness = radius * 0.14 * std::sqrt(std::max(0.0, 1.0 - c * c));
    const double side = (std::sin(turn * kPi / 180.0) >= 0) ? 1.0 : -1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldDark);
    for (int i = 4; i >= 1; --i) {
        p.drawEllipse(QPointF(centre.x() + side * thickness * i / 4.0, centre.y()), radius * squeeze, radius);
    }
    p.save();
    p.translate(centre);
    p.scale(squeeze, 1.0);
    QRadialGradient rim(QPointF(-radius * 0.3, -radius * 0.3), radius * 1.4);
    rim.setColorAt(0.0, kGold.lighter(150));
    rim.setColorAt(0.6, kGold);
    rim.setColorAt(1.0, kGoldDark);
    p.setBrush(rim);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    const double inner = radius * 0.84;
    if (face) {
        QRadialGradient globe(QPointF(-inner * 0.35, -inner * 0.4), inner * 1.5);
        globe.setColorAt(0.0, QColor(0x6F, 0xA8, 0xE8));
        globe.setColorAt(0.5, QColor(0x2C, 0x62, 0xB0));
        globe.setColorAt(1.0, kNavyDark);
        p.setBrush(globe);
        p.drawEllipse(QPointF(0, 0), inner, inner);
        // Meridians and parallels.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 70), radius / 40.0));
        for (int m = 1; m <= 2; ++m)
            p.drawEllipse(QPointF(0, 0), inner * m / 3.0, inner);
        p.drawLine(QPointF(0, -inner), QPointF(0, inner));
        for (int k = -2; k <= 2; ++k) {
            const double y = inner * k / 3.0;
            const double half = std::sqrt(std::max(0.0, inner * inner - y * y));
            p.drawLine(QPointF(-half, y), QPointF(half, y));
        }
        QFont font(fonts.latin);
        font.setPixelSize(int(inner * 1.45));
        font.setWeight(QFont::Bold);
        p.setFont(font);
        const QRectF box(-inner, -inner * 1.05, inner * 2, inner * 2);
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(box.translated(radius * 0.05, radius * 0.06), Qt::AlignCenter, u"V"_s);
        p.setPen(QColor(0xFF, 0xF8, 0xE6));
        p.drawText(box, Qt::AlignCenter, u"V"_s);
    } else {
        p.setBrush(kCream);
        p.drawEllipse(QPointF(0, 0), inner, inner);
        // Five petals, one per language: Chinese red, German black, Spanish yellow, French blue, English red.
        const std::array<QColor, 5> petals {QColor(0xDE, 0x29, 0x10), QColor(0x22, 0x22, 0x22),
                                            QColor(0xF1, 0xBF, 0x00), QColor(0x00, 0x55, 0xA4),
                                            QColor(0xC8, 0x10, 0x2E)};
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.rotate(-90.0 + i * 72.0);
            p.setBrush(petals[std::size_t(i)]);
            p.setPen(QPen(kCream, radius / 30.0));
            p.drawEllipse(QPointF(inner * 0.5, 0), inner * 0.4, inner * 0.22);
            p.restore();
        }
        p.setBrush(kGold);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(0, 0), inner * 0.16, inner * 0.16);
    }
    // Gloss.
    QRadialGradient gloss(QPointF(-radius * 0.35, -radius * 0.45), radius * 0.9);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.restore();
}

QImage logoTurn(int frame, const PictureFonts& fonts, double scale)
{
    constexpr int kSize = 96;
    QImage image = canvas(kSize, kSize, scale);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kSize, kSize), kNavy, kNavyDark);
    // One turn in six frames: frame 0 faces the learner, frame 3 shows the back.
    drawCoin(p, QPointF(kSize / 2.0, kSize / 2.0), kSize * 0.4, frame * 60.0, fonts);
    return image;
}

QImage logoSwing(int frame, const PictureFonts& fonts, double scale)
{
    constexpr int kSize = 160;
    QImage image = canvas(kSize, kSize, scale);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kSize, kSize), kNavy, kNavyDark);
    // Frames 1 … 6 swing from the left to the right, hanging from a point above the coin.
    const double angle = -18.0 + (frame - 1) * 36.0 / 5.0;
    const QPointF pivot(kSize / 2.0, 12);
    // Short enough a string and small enough a coin that the widest swing stays on the plaque.
    constexpr double kString = 34.0;
    constexpr double kRadius = kSize * 0.28;
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    p.setPen(QPen(kGold, 2.0));
    p.drawLine(QPointF(0, 0), QPointF(0, kString));
    drawCoin(p, QPointF(0, kString + kRadius), kRadius, angle * 0.8, fonts);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(pivot, 4, 4);
    return image;
}

} // namespace Pictures::Drawn
