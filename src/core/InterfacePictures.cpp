/*
 * Supplies the window's pictures, from files or drawn in code with QPainter. load resolves a bare
 * name against the current directory through FileLookup, ignoring case, and gives a null pixmap
 * when nothing matches. The draw functions paint a new pixmap at the size asked and scale every
 * shape from that size. Marble tiles take their colours from kMarbles and their pattern from a
 * seeded Lcg, so a given choice and size always give the same pixels. Nothing is kept between
 * calls.
 */
#include "core/InterfacePictures.h"

#include "store/FileLookup.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// One background choice: its file name, the colour that fills the whole tile, and the darker vein
// colour, which also tints the clouds.
struct MarbleTone
{
    const char16_t* file;
    QRgb base;
    QRgb vein;
};

constexpr std::array<MarbleTone, 6> kMarbles {{
    {u"Marbre blanc.bmp", 0xfff3f1ec, 0xffc9c3b8},
    {u"Marbre gris.bmp", 0xffdcdad6, 0xff9d9a94},
    {u"Marbre gris fonce.bmp", 0xff8e8c89, 0xff5b5956},
    {u"Marbre rose.bmp", 0xfff1dcd9, 0xffc79c97},
    {u"Marbre jaune.bmp", 0xfff3e8c4, 0xffcdb677},
    {u"Marbre bleu.bmp", 0xffd7e3ef, 0xff8ea6c2},
}};

// A small deterministic generator, so that the drawn marble is the same at every start.
class Lcg
{
public:
    explicit Lcg(quint32 seed)
        : m_state(seed)
    {
    }
    double next()
    {
        // A linear congruential step that unsigned arithmetic wraps modulo 2^32; the top 24 bits
        // divided by 2^24 give a value from 0 up to (2^24 − 1) / 2^24, never 1.
        m_state = m_state * 1664525U + 1013904223U;
        return double(m_state >> 8) / double(1U << 24);
    }

private:
    quint32 m_state;
};

// Linear blend per channel, from a at t = 0 to b at t = 1, rounded half away from zero; the result
// is opaque. Example: 243 and 201 at t = 0.25 give 232.5, rounded to 233.
QColor mix(QRgb a, QRgb b, double t)
{
    const auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(lerp(qRed(a), qRed(b)), lerp(qGreen(a), qGreen(b)), lerp(qBlue(a), qBlue(b)));
}

// Ten vertices alternate between the outer radius and 0.4 of it, π/5 apart; starting at turn − π/2
// puts the first point straight above the centre when turn is 0, since y grows downward. Filled
// yellow, with no outline.
void drawStar(QPainter& p, QPointF centre, double radius, double turn)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? radius : radius * 0.4;
        const double a = turn - std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    p.fillPath(path, QColor(0xff, 0xde, 0x00));
}

} // namespace

namespace InterfacePictures {

QPixmap load(FileLookup& files, const QString& name)
{
    // find gives an empty string when no entry matches in any case; a file that is found but
    // cannot be decoded also gives a null pixmap.
    const QString path = files.find(QDir::current().absoluteFilePath(name));
    if (path.isEmpty())
        return {};
    return QPixmap(path);
}

QString marbleFile(int choix)
{
    if (choix < 1 || choix > 6)
        return {};
    return QString::fromUtf16(kMarbles[std::size_t(choix - 1)].file);
}

QPixmap drawMarble(int choix, QSize size)
{
    // The tone is clamped, so 0 draws white and 9 blue, but the seed below uses choix unclamped,
    // so their pattern differs from that of 1 or 6.
    const MarbleTone tone = kMarbles[std::size_t(std::clamp(choix, 1, 6) - 1)];
    QPixmap pm(size);
    pm.fill(QColor::fromRgb(tone.base));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every rnd.next() call below moves all later draws: each cloud takes 4 values and each vein
    // 45, so adding or reordering a call changes the whole tile.
    Lcg rnd(quint32(0x5eed0000U + quint32(choix)));
    // Soft clouds, then a few thin veins that wander across the slab.
    for (int i = 0; i < 40; ++i) {
        // Clouds are 40 to 200 pixels in radius, tinted 25 % to 55 % of the way to the vein
        // colour, at alpha 40 fading to transparent at the rim; overlapping ones build up.
        const QPointF c(rnd.next() * size.width(), rnd.next() * size.height());
        const double r = 40 + rnd.next() * 160;
        QRadialGradient g(c, r);
        QColor cloud = mix(tone.base, tone.vein, 0.25 + rnd.next() * 0.3);
        cloud.setAlpha(40);
        g.setColorAt(0, cloud);
        g.setColorAt(1, Qt::transparent);
        p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), g);
    }
    for (int v = 0; v < 9; ++v) {
        QPainterPath vein;
        QPointF pt(rnd.next() * size.width(), rnd.next() * size.height());
        vein.moveTo(pt);
        // Each vein is 40 steps of 14 pixels whose heading drifts by at most ±0.35 radian a step;
        // it may run off the tile, where the painter clips it.
        double angle = rnd.next() * 2 * std::numbers::pi;
        for (int s = 0; s < 40; ++s) {
            angle += (rnd.next() - 0.5) * 0.7;
            pt += QPointF(std::cos(angle) * 14, std::sin(angle) * 14);
            vein.lineTo(pt);
        }
        QColor c = QColor::fromRgb(tone.vein);
        c.setAlpha(60 + int(rnd.next() * 80));
        p.setPen(QPen(c, 0.6 + rnd.next() * 1.4));
        p.drawPath(vein);
    }
    return pm;
}

QPixmap drawLogo(int frame, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 3, -3, -3);
    const QPointF c = r.center();
    const double radius = std::min(r.width(), r.height()) / 2;
    QRadialGradient globe(c - QPointF(radius / 3, radius / 3), radius * 1.4);
    globe.setColorAt(0, QColor(0x9f, 0xd0, 0xff));
    globe.setColorAt(1, QColor(0x1f, 0x4e, 0x8c));
    p.setPen(QPen(QColor(0x16, 0x32, 0x5c), 2));
    p.setBrush(globe);
    p.drawEllipse(c, radius, radius);
    // Five coloured petals, one per language, turning a sixth of a turn per frame.
    const std::array<QColor, 5> colours {QColor(0xd6, 0x28, 0x28), QColor(0x22, 0x22, 0x22), QColor(0xf1, 0xbf, 0x00),
                                         QColor(0x00, 0x55, 0xa4), QColor(0x2e, 0x8b, 0x57)};
    const double turn = frame * std::numbers::pi / 3.0 / 5.0 * 2.0;
    for (int i = 0; i < 5; ++i) {
        const double a = turn + i * 2 * std::numbers::pi / 5;
        // Petal centres sit at 0.52 of the radius and petals are 0.26 in radius, so they reach
        // 0.78 of the radius and stay inside the globe.
        const QPointF petal(c.x() + std::cos(a) * radius * 0.52, c.y() + std::sin(a) * radius * 0.52);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(colours[std::size_t(i)]);
        p.drawEllipse(petal, radius * 0.26, radius * 0.26);
    }
    QFont f;
    f.setBold(true);
    // At least 8 pixels: a 20-pixel logo has radius 7, and 0.55 × 7 truncates to 3.
    f.setPixelSize(std::max(8, int(radius * 0.55)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, u"V"_s);
    return pm;
}

QPixmap drawFlag(const QString& code, QSize size)
{
    QPixmap pm(size);
    // The white fill is the middle band of "FR" and the whole picture for any code not listed.
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    if (code == u"CH") {
        p.fillRect(pm.rect(), QColor(0xde, 0x29, 0x10));
        drawStar(p, QPointF(w * 0.17, h * 0.27), h * 0.16, 0);
        drawStar(p, QPointF(w * 0.33, h * 0.1), h * 0.055, 0.4);
        drawStar(p, QPointF(w * 0.4, h * 0.2), h * 0.055, 0.8);
        drawStar(p, QPointF(w * 0.4, h * 0.35), h * 0.055, 0);
        drawStar(p, QPointF(w * 0.33, h * 0.45), h * 0.055, 0.4);
    } else if (code == u"DL") {
        p.fillRect(QRectF(0, 0, w, h / 3), QColor(0, 0, 0));
        p.fillRect(QRectF(0, h / 3, w, h / 3), QColor(0xdd, 0, 0));
        // The last band is one pixel taller, as "FR"'s right band is one pixel wider, so a
        // fractional edge such as h / 3 = 8.33 for h = 25 leaves no unpainted strip.
        p.fillRect(QRectF(0, 2 * h / 3, w, h / 3 + 1), QColor(0xff, 0xce, 0));
    } else if (code == u"ES") {
        p.fillRect(QRectF(0, 0, w, h / 4), QColor(0xaa, 0x15, 0x1b));
        p.fillRect(QRectF(0, h / 4, w, h / 2), QColor(0xf1, 0xbf, 0));
        p.fillRect(QRectF(0, 3 * h / 4, w, h / 4 + 1), QColor(0xaa, 0x15, 0x1b));
    } else if (code == u"FR") {
        p.fillRect(QRectF(0, 0, w / 3, h), QColor(0, 0x23, 0x95));
        p.fillRect(QRectF(2 * w / 3, 0, w / 3 + 1, h), QColor(0xed, 0x29, 0x39));
    } else if (code == u"GB") {
        p.fillRect(pm.rect(), QColor(0x01, 0x21, 0x69));
        // Diagonals first, then the crosses over them: white diagonals t = h / 5 wide with red
        // ones a third as wide, then a white cross 1.7 t wide and a red cross t wide on top.
        const double t = h / 5;
        p.setPen(QPen(Qt::white, t));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(w, 0), QPointF(0, h));
        p.setPen(QPen(QColor(0xc8, 0x10, 0x2e), t / 3));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(w, 0), QPointF(0, h));
        p.fillRect(QRectF(w / 2 - t * 0.85, 0, t * 1.7, h), Qt::white);
        p.fillRect(QRectF(0, h / 2 - t * 0.85, w, t * 1.7), Qt::white);
        p.fillRect(QRectF(w / 2 - t / 2, 0, t, h), QColor(0xc8, 0x10, 0x2e));
        p.fillRect(QRectF(0, h / 2 - t / 2, w, t), QColor(0xc8, 0x10, 0x2e));
    }
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pm;
}

QPixmap drawJoker(int set, int which, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
    const QPointF c = r.center();
    const double u = std::min(r.width(), r.height()) / 2;
    // The second picture of each set is the same motif in a warmer tone.
    const bool second = which == 2;
    if (set == 2) {
        // Seahorse: a curled body, a snout and an eye.
        const QColor body = second ? QColor(0xf0, 0x8a, 0x24) : QColor(0x1f, 0x9e, 0x9a);
        QPainterPath path;
        path.moveTo(c.x() - u * 0.1, c.y() - u * 0.85);
        path.cubicTo(c.x() + u * 0.7, c.y() - u * 0.9, c.x() + u * 0.6, c.y() + u * 0.1, c.x() + u * 0.1,
                     c.y() + u * 0.35);
        path.cubicTo(c.x() - u * 0.3, c.y() + u * 0.6, c.x() + u * 0.2, c.y() + u * 0.95, c.x() + u * 0.45,
                     c.y() + u * 0.7);
        p.setPen(QPen(body, u * 0.34, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(QPen(body.darker(130), u * 0.16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - u * 0.15, c.y() - u * 0.8), QPointF(c.x() - u * 0.75, c.y() - u * 0.55));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(c.x() + u * 0.08, c.y() - u * 0.72), u * 0.1, u * 0.1);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(c.x() + u * 0.1, c.y() - u * 0.72), u * 0.05, u * 0.05);
    } else if (set == 3) {
        // Scallop shell: a fan of ribs over a small hinge.
        const QColor shell = second ? QColor(0xf4, 0x9a, 0x9a) : QColor(0xf3, 0xd2, 0x8c);
        QPainterPath fan;
        fan.moveTo(c.x(), c.y() + u * 0.75);
        // The fan starts at the hinge point, follows the arc from 200° clockwise over the top to
        // −20° and closes back to the hinge; the arc's circle is centred 0.05 u below c, radius
        // 0.95 u.
        fan.arcTo(QRectF(c.x() - u * 0.95, c.y() - u * 0.9, u * 1.9, u * 1.9), 200, -220);
        fan.closeSubpath();
        p.setPen(QPen(shell.darker(150), 1.5));
        p.setBrush(shell);
        p.drawPath(fan);
        // Seven ribs follow the arc's angles in steps of 220 / 6 degrees and end 0.9 u from the
        // arc's centre, just inside its 0.95 u rim.
        for (int i = 0; i <= 6; ++i) {
            const double a = (200 - i * 220.0 / 6) * std::numbers::pi / 180;
            p.drawLine(QPointF(c.x(), c.y() + u * 0.75),
                       QPointF(c.x() + std::cos(a) * u * 0.9, c.y() + u * 0.05 - std::sin(a) * u * 0.9));
        }
        p.drawRect(QRectF(c.x() - u * 0.25, c.y() + u * 0.65, u * 0.5, u * 0.25));
    } else {
        // Four-leaf clover.
        const QColor leaf = second ? QColor(0x7c, 0xb3, 0x42) : QColor(0x2e, 0x8b, 0x3a);
        p.setPen(QPen(leaf.darker(140), 1.5));
        p.setBrush(leaf);
        for (int i = 0; i < 4; ++i) {
            const double a = i * std::numbers::pi / 2 + std::numbers::pi / 4;
            // Leaves at 45°, 135°, 225° and 315°, 0.38 u from a point 0.1 u above c, with radius
            // 0.36 u, so neighbours overlap.
            const QPointF centre(c.x() + std::cos(a) * u * 0.38, c.y() - u * 0.1 + std::sin(a) * u * 0.38);
            p.drawEllipse(centre, u * 0.36, u * 0.36);
        }
        p.setPen(QPen(leaf.darker(160), u * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x(), c.y() - u * 0.1), QPointF(c.x() + u * 0.35, c.y() + u * 0.9));
    }
    return pm;
}

QPixmap drawResultPicture(QSize size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    // A sunrise over the sea: the reward the learner uncovers as the score grows.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0xff, 0x9a, 0x3c));
    sky.setColorAt(0.6, QColor(0xff, 0xe0, 0x8a));
    // Stops at 0.6 and 0.61 turn sky into sea almost at once, a horizon at 60 % of the height.
    sky.setColorAt(0.61, QColor(0x2b, 0x7b, 0xc0));
    sky.setColorAt(1, QColor(0x12, 0x3f, 0x7a));
    p.fillRect(pm.rect(), sky);
    QRadialGradient sun(QPointF(w / 2, h * 0.6), w * 0.3);
    sun.setColorAt(0, QColor(0xff, 0xff, 0xe0));
    sun.setColorAt(0.7, QColor(0xff, 0xd2, 0x3f));
    sun.setColorAt(1, QColor(0xff, 0xb0, 0x30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    // drawPie takes sixteenths of a degree: 0 to 180 × 16 is the upper half of a circle 0.6 w
    // across.
    p.drawPie(QRectF(w * 0.2, h * 0.3, w * 0.6, w * 0.6), 0, 180 * 16);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 120), 1.5));
    // Four reflection lines at 0.70, 0.78, 0.86 and 0.94 of the height, from 0.2 w to 0.8 w
    // across, widening downward.
    for (int i = 1; i <= 4; ++i)
        p.drawLine(QPointF(w * (0.5 - 0.1 * i), h * (0.62 + 0.08 * i)), QPointF(w * (0.5 + 0.1 * i), h * (0.62 + 0.08 * i)));
    return pm;
}

} // namespace InterfacePictures
