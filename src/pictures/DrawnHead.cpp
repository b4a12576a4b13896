/*
 * Paints one frame of an animated head-and-shoulders portrait on a blue plaque, into an image made
 * by canvas at the requested scale. One painter lays the shapes back to front: shirt, neck,
 * collar, face, ears, hair, then eyes, nose, cheeks and mouth, so each later shape covers the
 * edges of the earlier ones. The frame number alone picks the animated parts: how open the eyes
 * are, the height of the brows, and the mouth shape. Every other stroke is the same in every
 * frame.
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

QImage talkingHead(int frame, double scale)
{
    constexpr int kW = 89;
    constexpr int kH = 169;
    QImage image = canvas(kW, kH, scale);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kW, kH), QColor(0xDC, 0xE8, 0xF5), QColor(0xB4, 0xC9, 0xE2));
    const QColor skin(0xF2, 0xC9, 0xA0);
    const QColor hair(0x6B, 0x3E, 0x26);
    // Centre of the face ellipse; the ears, eyes, hair, cheeks and mouth are all offsets from it,
    // so moving it moves the whole face.
    const QPointF head(kW / 2.0, 60);
    // Shoulders and collar.
    QPainterPath body;
    body.moveTo(6, kH - 3);
    body.cubicTo(8, 120, 24, 112, kW / 2.0, 112);
    body.cubicTo(kW - 24, 112, kW - 8, 120, kW - 6, kH - 3);
    body.closeSubpath();
    QLinearGradient shirt(0, 110, 0, kH);
    shirt.setColorAt(0.0, kNavy.lighter(130));
    shirt.setColorAt(1.0, kNavy);
    p.setPen(QPen(kNavyDark, 1.2));
    p.setBrush(shirt);
    p.drawPath(body);
    // The neck is drawn after the shirt and before the face, so the chin hides its top and the
    // collar lines cross its foot.
    p.setBrush(skin.darker(108));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(head.x() - 8, 92, 16, 22));
    QPainterPath collar;
    collar.moveTo(head.x() - 13, 111);
    collar.lineTo(head.x(), 124);
    collar.lineTo(head.x() + 13, 111);
    p.setPen(QPen(kCream, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(collar);
    // Head.
    QRadialGradient face(head + QPointF(-8, -10), 44);
    face.setColorAt(0.0, skin.lighter(108));
    face.setColorAt(1.0, skin.darker(110));
    p.setPen(QPen(skin.darker(150), 1.0));
    p.setBrush(face);
    p.drawEllipse(head, 31, 36);
    // Ears.
    p.drawEllipse(head + QPointF(-31, 4), 5, 8);
    p.drawEllipse(head + QPointF(31, 4), 5, 8);
    // Hair.
    QPainterPath hairPath;
    hairPath.moveTo(head + QPointF(-32, 0));
    hairPath.cubicTo(head + QPointF(-36, -44), head + QPointF(30, -52), head + QPointF(33, -4));
    hairPath.cubicTo(head + QPointF(26, -22), head + QPointF(6, -26), head + QPointF(-6, -20));
    hairPath.cubicTo(head + QPointF(-16, -16), head + QPointF(-26, -14), head + QPointF(-32, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawPath(hairPath);
    // Eyes: open, or closing for the blink of frames 6 … 9.
    double openness = 1.0;
    // Frames 6 and 8 half-close the eyes (0.45) and frame 7 shuts them; any other frame leaves
    // them fully open.
    if (frame == 6 || frame == 8)
        openness = 0.45;
    else if (frame == 7)
        openness = 0.0;
    for (int side : {-1, 1}) {
        const QPointF eye = head + QPointF(side * 12, -2);
        p.setPen(QPen(hair.darker(120), 2.2, Qt::SolidLine, Qt::RoundCap));
        const double brow = frame == 9 ? -13 : -11;
        // The outer end of each brow sits one unit lower than its inner end: the -6 end for the
        // left eye and the +6 end for the right eye. Frame 9 raises both brows from -11 to -13.
        p.drawLine(eye + QPointF(-6, brow + (side < 0 ? 1 : 0)), eye + QPointF(6, brow + (side > 0 ? 1 : 0)));
        if (openness > 0.0) {
            p.setPen(QPen(kInk, 1.0));
            p.setBrush(Qt::white);
            p.drawEllipse(eye, 6, 5 * openness);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x3A, 0x6E, 0xA5));
            // The iris shrinks less than the white: at openness 0.45 the white is 5 × 0.45 = 2.25
            // high, while the iris is 3.2 × min(1, 0.54) ≈ 1.73.
            p.drawEllipse(eye + QPointF(0.5, 0), 3.2, 3.2 * std::min(1.0, openness * 1.2));
            p.setBrush(kInk);
            p.drawEllipse(eye + QPointF(0.5, 0), 1.6, 1.6 * std::min(1.0, openness * 1.2));
            p.setBrush(Qt::white);
            p.drawEllipse(eye + QPointF(1.6, -1.2), 0.9, 0.9);
        } else {
            p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // Qt arc angles are in sixteenths of a degree; 200° to 340° is the lower part of the
            // ellipse, which draws the shut lid as a downward curve.
            p.drawArc(QRectF(eye.x() - 6, eye.y() - 4, 12, 8), 200 * 16, 140 * 16);
        }
    }
    // Nose and cheeks.
    p.setPen(QPen(skin.darker(135), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head.x() - 4, head.y() + 4, 8, 10), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0x8A, 0x80, 70));
    p.drawEllipse(head + QPointF(-18, 14), 6, 4);
    p.drawEllipse(head + QPointF(18, 14), 6, 4);
    // Mouth: closed smile at rest and during the blink, four shapes while talking.
    const QPointF mouth = head + QPointF(0, 21);
    const QColor lips(0xB0, 0x44, 0x3A);
    if (frame == 1 || frame >= 6) {
        p.setPen(QPen(lips, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(mouth.x() - 9, mouth.y() - 6, 18, 10), 200 * 16, 140 * 16);
    } else {
        // Width and height of the open mouth for frames 2 … 5.
        const std::array<QSizeF, 4> shapes {QSizeF(7, 3), QSizeF(8, 7), QSizeF(5, 5), QSizeF(10, 4)};
        const QSizeF m = shapes[std::size_t(frame - 2)];
        p.setPen(QPen(lips, 1.5));
        p.setBrush(QColor(0x6A, 0x1E, 0x1E));
        p.drawEllipse(mouth, m.width(), m.height());
        // Only the taller shapes, frame 3 (8 × 7) and frame 4 (5 × 5), get a tongue, placed 0.45
        // of the height below the centre. For frame 3 that is 3.15 down, with radii 4.4 × 2.45.
        if (m.height() > 4) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE0, 0x70, 0x70));
            p.drawEllipse(mouth + QPointF(0, m.height() * 0.45), m.width() * 0.55, m.height() * 0.35);
        }
    }
    return image;
}

} // namespace Pictures::Drawn
