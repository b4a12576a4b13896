/*
 * Draws the joker pictures: a four-leaf clover, a seahorse and a scallop shell, each in two
 * colourings. joker lays a cream plaque, moves the origin to the plaque's centre and, for the
 * second picture, mirrors it. It then hands the painter to the motif's helper, which draws around
 * the origin in units of the size it is given. The clover builds each of its leaves from
 * heartLeaf.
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

static QPainterPath heartLeaf(double size)
{
    // A heart pointing to the origin, its lobes away from it (along +y).
    QPainterPath path;
    // The path starts and ends at the origin, which is the leaf's point. The notch between the
    // lobes is at 0.8 × size. With size 0.42 × 55 ≈ 23, the lobes end about 24 units from the
    // centre.
    path.moveTo(0, 0);
    path.cubicTo(-size * 0.9, size * 0.35, -size * 0.75, size * 1.15, -size * 0.25, size * 1.05);
    path.cubicTo(-size * 0.08, size * 1.0, 0, size * 0.85, 0, size * 0.8);
    path.cubicTo(0, size * 0.85, size * 0.08, size * 1.0, size * 0.25, size * 1.05);
    path.cubicTo(size * 0.75, size * 1.15, size * 0.9, size * 0.35, 0, 0);
    return path;
}

static void drawClover(QPainter& p, double size, const QColor& leaf)
{
    p.setPen(QPen(leaf.darker(160), size / 40.0, Qt::SolidLine, Qt::RoundCap));
    // Stem.
    QPainterPath stem;
    stem.moveTo(0, 0);
    // The stem curves from the centre down and to the right to (0.28, 0.46) × size. It is drawn
    // before the leaves, so they cover its root.
    stem.quadTo(size * 0.1, size * 0.3, size * 0.28, size * 0.46);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(leaf.darker(140), size / 16.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    for (int i = 0; i < 4; ++i) {
        p.save();
        // The leaves point out at 45°, 135°, 225° and 315° from the +y axis. save and restore keep
        // each turn from adding to the one before.
        p.rotate(45.0 + i * 90.0);
        QRadialGradient g(QPointF(0, size * 0.3), size * 0.6);
        g.setColorAt(0.0, leaf.lighter(140));
        g.setColorAt(1.0, leaf);
        p.setBrush(g);
        p.setPen(QPen(leaf.darker(160), size / 40.0));
        p.drawPath(heartLeaf(size * 0.42));
        // The pale chevron of a clover leaf.
        p.setPen(QPen(QColor(255, 255, 255, 120), size / 35.0));
        p.drawLine(QPointF(-size * 0.09, size * 0.2), QPointF(0, size * 0.13));
        p.drawLine(QPointF(size * 0.09, size * 0.2), QPointF(0, size * 0.13));
        p.restore();
    }
}

static void drawSeahorse(QPainter& p, double s, const QColor& body)
{
    // Drawn in a box of size s centred on the origin, facing right.
    QPainterPath path;
    path.moveTo(0.05 * s, -0.42 * s); // top of the head
    path.cubicTo(0.18 * s, -0.44 * s, 0.24 * s, -0.36 * s, 0.22 * s, -0.28 * s); // forehead
    path.lineTo(0.42 * s, -0.26 * s); // snout, upper edge
    path.lineTo(0.42 * s, -0.19 * s); // snout tip
    path.lineTo(0.20 * s, -0.18 * s); // under the snout
    path.cubicTo(0.12 * s, -0.14 * s, 0.10 * s, -0.08 * s, 0.16 * s, 0.0); // throat
    path.cubicTo(0.24 * s, 0.10 * s, 0.22 * s, 0.24 * s, 0.08 * s, 0.30 * s); // belly
    path.cubicTo(0.00 * s, 0.34 * s, -0.04 * s, 0.40 * s, 0.02 * s, 0.44 * s); // towards the tail
    path.cubicTo(0.10 * s, 0.49 * s, 0.16 * s, 0.40 * s, 0.10 * s, 0.37 * s); // tail curl, outside
    path.cubicTo(0.06 * s, 0.35 * s, 0.05 * s, 0.41 * s, 0.08 * s, 0.41 * s); // tail curl, inside
    path.cubicTo(0.02 * s, 0.44 * s, -0.06 * s, 0.38 * s, -0.07 * s, 0.30 * s);
    path.cubicTo(-0.08 * s, 0.20 * s, -0.02 * s, 0.14 * s, -0.04 * s, 0.04 * s); // back
    path.cubicTo(-0.06 * s, -0.08 * s, -0.10 * s, -0.18 * s, -0.06 * s, -0.30 * s); // neck
    path.cubicTo(-0.04 * s, -0.38 * s, 0.0, -0.42 * s, 0.05 * s, -0.42 * s);
    path.closeSubpath();
    QLinearGradient g(QPointF(-0.1 * s, -0.4 * s), QPointF(0.2 * s, 0.4 * s));
    g.setColorAt(0.0, body.lighter(135));
    g.setColorAt(1.0, body.darker(120));
    p.setBrush(g);
    p.setPen(QPen(body.darker(170), s / 45.0));
    p.drawPath(path);
    // Dorsal fin.
    QPainterPath fin;
    fin.moveTo(-0.05 * s, -0.02 * s);
    fin.quadTo(-0.22 * s, 0.04 * s, -0.06 * s, 0.16 * s);
    fin.closeSubpath();
    p.setBrush(body.lighter(150));
    p.drawPath(fin);
    // Rings of the body.
    p.setPen(QPen(body.darker(150), s / 60.0));
    // Five rings run from y = -0.06 s to 0.22 s in steps of 0.07 s, and each slopes down 0.02 s
    // towards the belly.
    for (int i = 0; i < 5; ++i) {
        const double y = -0.06 * s + i * 0.07 * s;
        p.drawLine(QPointF(0.0, y), QPointF(0.13 * s, y + 0.02 * s));
    }
    // Crown and eye.
    p.setBrush(body.darker(130));
    p.drawEllipse(QPointF(0.04 * s, -0.45 * s), 0.04 * s, 0.03 * s);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0.12 * s, -0.31 * s), 0.045 * s, 0.045 * s);
    p.setBrush(kInk);
    // The pupil sits 0.01 s to the right of the white's centre, towards the snout.
    p.drawEllipse(QPointF(0.13 * s, -0.31 * s), 0.024 * s, 0.024 * s);
}

static void drawShell(QPainter& p, double s, const QColor& shell)
{
    // A scallop: a fan of ribs above a small hinge, centred on the origin.
    const QPointF hinge(0, 0.34 * s);
    QPainterPath fan;
    fan.moveTo(hinge);
    const int ribs = 9;
    for (int i = 0; i <= ribs; ++i) {
        // The edge points run from 1.1π (198°) to 1.9π (342°). With y pointing down, their
        // negative sines put the whole fan above the hinge. At s = 64 × 0.86 ≈ 55, the radius is
        // about 34.
        const double a = kPi * (1.1 + 0.8 * i / ribs);
        const double r = 0.62 * s;
        const QPointF edge(hinge.x() + r * std::cos(a), hinge.y() + r * std::sin(a));
        if (i == 0) {
            fan.lineTo(edge);
        } else {
            // Each scallop between two edge points curves through a control point at the half-way
            // angle, 6 % beyond the radius, so the rim becomes a row of bumps.
            const double mid = kPi * (1.1 + 0.8 * (i - 0.5) / ribs);
            const QPointF bump(hinge.x() + r * 1.06 * std::cos(mid), hinge.y() + r * 1.06 * std::sin(mid));
            fan.quadTo(bump, edge);
        }
    }
    fan.closeSubpath();
    QRadialGradient g(hinge, 0.7 * s);
    g.setColorAt(0.0, shell.darker(115));
    g.setColorAt(0.6, shell);
    g.setColorAt(1.0, shell.lighter(125));
    p.setBrush(g);
    p.setPen(QPen(shell.darker(170), s / 45.0));
    p.drawPath(fan);
    p.setPen(QPen(shell.darker(150), s / 60.0));
    for (int i = 0; i < ribs; ++i) {
        const double a = kPi * (1.1 + 0.8 * (i + 0.5) / ribs);
        // The rib lines follow the nine mid-angles and stop at 0.58 s, short of the 0.62 s rim.
        p.drawLine(hinge, QPointF(hinge.x() + 0.58 * s * std::cos(a), hinge.y() + 0.58 * s * std::sin(a)));
    }
    // The two ears of the hinge.
    p.setBrush(shell.darker(110));
    p.setPen(QPen(shell.darker(170), s / 45.0));
    QPainterPath ears;
    ears.moveTo(hinge + QPointF(-0.16 * s, 0.02 * s));
    ears.lineTo(hinge + QPointF(0.16 * s, 0.02 * s));
    ears.lineTo(hinge + QPointF(0.10 * s, -0.10 * s));
    ears.lineTo(hinge + QPointF(-0.10 * s, -0.10 * s));
    ears.closeSubpath();
    p.drawPath(ears);
}

QImage joker(int set, int which, double scale)
{
    constexpr int kSize = 64;
    QImage image = canvas(kSize, kSize, scale);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kSize, kSize), kCream, QColor(0xE6, 0xDA, 0xBE));
    p.translate(kSize / 2.0, kSize / 2.0);
    // The second picture of a set is the first turned the other way, in a deeper shade.
    if (which == 2)
        p.scale(-1.0, 1.0);
    // Set 1 is the clover, set 2 the seahorse, and any other value the shell. Under the mirror,
    // rotate(8) for picture 2 tilts the shell the same way on screen as rotate(-8) does for
    // picture 1.
    switch (set) {
    case 1:
        p.rotate(-12.0);
        drawClover(p, kSize * 0.86, which == 1 ? QColor(0x3C, 0x9A, 0x3A) : QColor(0x2A, 0x7A, 0x48));
        break;
    case 2:
        drawSeahorse(p, kSize * 0.88, which == 1 ? QColor(0xE8, 0x8A, 0x2C) : QColor(0x2A, 0x9D, 0x9A));
        break;
    default:
        p.rotate(which == 1 ? -8.0 : 8.0);
        drawShell(p, kSize * 0.86, which == 1 ? QColor(0xF2, 0xA7, 0x9A) : QColor(0xE9, 0xC7, 0x8E));
        break;
    }
    return image;
}

} // namespace Pictures::Drawn
