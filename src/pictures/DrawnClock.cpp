/*
 * Draws the 80 × 80 timer pictures: an alarm clock on a cream plaque. timer() reads the picture's
 * state from its name and turns it into a colour, tilt, lift, ringing and sleeping. It then moves
 * the painter's origin to the plaque centre, and drawAlarmClock() draws everything around that
 * origin, scaled by its size s.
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

// Draws around the painter's current origin, with every length a fraction of s. The face is
// centred at (0, 0.02 s) and the bells sit above it at y = −0.34 s.
static void drawAlarmClock(QPainter& p, double s, const QColor& body, bool ringing, bool asleep)
{
    const QColor metal = body.darker(130);
    // Legs.
    p.setPen(QPen(metal, s / 20.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.22 * s, 0.26 * s), QPointF(-0.32 * s, 0.42 * s));
    p.drawLine(QPointF(0.22 * s, 0.26 * s), QPointF(0.32 * s, 0.42 * s));
    // Bells and hammer.
    for (int side : {-1, 1}) {
        QRadialGradient bell(QPointF(side * 0.22 * s, -0.34 * s), 0.2 * s);
        bell.setColorAt(0.0, kGold.lighter(150));
        bell.setColorAt(1.0, kGoldDark);
        p.setBrush(bell);
        p.setPen(QPen(kGoldDark.darker(130), s / 60.0));
        // Qt angles are in sixteenths of a degree, counterclockwise from three o'clock; a 180°
        // chord from 0 is the upper half of each bell.
        p.drawChord(QRectF(side * 0.24 * s - 0.16 * s, -0.48 * s, 0.32 * s, 0.3 * s), side > 0 ? 0 : 0, 180 * 16);
    }
    p.setPen(QPen(metal, s / 30.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -0.34 * s), QPointF(0, -0.46 * s));
    p.setBrush(metal);
    p.drawEllipse(QPointF(0, -0.47 * s), 0.035 * s, 0.035 * s);
    // Body and face.
    QRadialGradient g(QPointF(-0.12 * s, -0.14 * s), 0.5 * s);
    g.setColorAt(0.0, body.lighter(140));
    g.setColorAt(1.0, body.darker(120));
    p.setBrush(g);
    p.setPen(QPen(body.darker(160), s / 40.0));
    p.drawEllipse(QPointF(0, 0.02 * s), 0.34 * s, 0.34 * s);
    p.setBrush(QColor(0xFF, 0xFC, 0xF2));
    p.setPen(QPen(body.darker(140), s / 60.0));
    p.drawEllipse(QPointF(0, 0.02 * s), 0.26 * s, 0.26 * s);
    p.setPen(QPen(kInk, s / 70.0));
    for (int h = 0; h < 12; ++h) {
        // The 12 ticks are 30° apart. Every third tick starts at 0.19 s instead of 0.215 s, so the
        // marks at 3, 6, 9 and 12 are longer.
        const double a = h * kPi / 6.0;
        const double r1 = (h % 3 == 0) ? 0.19 * s : 0.215 * s;
        p.drawLine(QPointF(r1 * std::cos(a), 0.02 * s + r1 * std::sin(a)),
                   QPointF(0.235 * s * std::cos(a), 0.02 * s + 0.235 * s * std::sin(a)));
    }
    // Hands at ten past ten.
    p.setPen(QPen(kInk, s / 35.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0.02 * s), QPointF(-0.11 * s, -0.05 * s));
    p.drawLine(QPointF(0, 0.02 * s), QPointF(0.15 * s, -0.09 * s));
    p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), s / 70.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0.02 * s), QPointF(0.0, 0.22 * s));
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0.02 * s), 0.025 * s, 0.025 * s);
    if (ringing) {
        p.setPen(QPen(QColor(0xC8, 0x10, 0x2E), s / 35.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (int side : {-1, 1}) {
            for (int k = 0; k < 2; ++k) {
                const double r = (0.44 + k * 0.08) * s;
                // Two concentric arcs a side, of radius 0.44 s and 0.52 s around the bells'
                // height. The right-hand arcs cover 20°–50° and the left-hand arcs 130°–160°.
                p.drawArc(QRectF(-r, -0.3 * s - r, 2 * r, 2 * r), side > 0 ? 20 * 16 : 130 * 16, 30 * 16);
            }
        }
    }
    if (asleep) {
        // Two "z"s, the second smaller and higher, are drawn to the upper right of the face.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(int(s * 0.16));
        font.setWeight(QFont::Bold);
        p.setFont(font);
        p.setPen(kNavy);
        p.drawText(QPointF(0.26 * s, -0.28 * s), u"z"_s);
        font.setPixelSize(int(s * 0.12));
        p.setFont(font);
        p.drawText(QPointF(0.36 * s, -0.38 * s), u"z"_s);
    }
}

QImage timer(const QString& name, double scale)
{
    constexpr int kSize = 80;
    QImage image = canvas(kSize, kSize, scale);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kSize, kSize), kCream, QColor(0xE6, 0xDA, 0xBE));
    // The name must have at least six characters: a final 'D' means disarmed, and the character at
    // index 5 is the frame number n.
    const bool armed = !name.endsWith(u'D');
    const int n = name.at(5).digitValue();
    const QColor body = armed ? QColor(0xC8, 0x2A, 0x2A) : QColor(0x7A, 0x8A, 0x9C);
    double tilt = 0.0;
    double lift = 0.0;
    bool ringing = false;
    // Armed and red: n = 1 is still and silent, n = 2 and n = 3 ring tilted −12° and +12°, and n =
    // 4 rings raised 3 points. Disarmed and grey: n = 2 tilts −5°, and n = 3 is asleep.
    if (armed) {
        tilt = n == 2 ? -12.0 : (n == 3 ? 12.0 : 0.0);
        ringing = n != 1;
        lift = n == 4 ? -3.0 : 0.0;
    } else {
        tilt = n == 2 ? -5.0 : 0.0;
    }
    // Moves the origin to the plaque centre, 2 points lower and then by the lift, so that the
    // rotation turns the clock about its own middle.
    p.translate(kSize / 2.0, kSize / 2.0 + 2 + lift);
    p.rotate(tilt);
    // s = 80 × 0.86 = 68.8 points.
    drawAlarmClock(p, kSize * 0.86, body, ringing, !armed && n == 3);
    return image;
}

} // namespace Pictures::Drawn
