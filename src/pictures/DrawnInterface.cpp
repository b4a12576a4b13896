#include "pictures/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <map>
#include <random>

using namespace Qt::StringLiterals;

namespace {
constexpr double kPi = 3.14159265358979323846;

// The palette every interface picture shares.
const QColor kNavy(0x1F, 0x3B, 0x73);
const QColor kNavyDark(0x0E, 0x22, 0x44);
const QColor kGold(0xD4, 0xA9, 0x3C);
const QColor kGoldDark(0x8E, 0x6A, 0x1C);
const QColor kCream(0xF6, 0xEF, 0xDF);
const QColor kInk(0x22, 0x22, 0x2A);

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(kCream);
    return image;
}

void antialias(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The square plaque that carries small pictures on any background: a bevelled frame in gold around
// a field.
void drawPlaque(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom)
{
    QLinearGradient frame(r.topLeft(), r.bottomRight());
    frame.setColorAt(0.0, kGold.lighter(130));
    frame.setColorAt(0.5, kGold);
    frame.setColorAt(1.0, kGoldDark);
    p.fillRect(r, frame);
    const QRectF field = r.adjusted(3, 3, -3, -3);
    QLinearGradient fill(field.topLeft(), field.bottomLeft());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    p.fillRect(field, fill);
    p.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(field.adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---- Marble -----------------------------------------------------------------------------------

// Value noise that repeats every `period` cells in both directions, so that the marble tiles.
class TileNoise
{
public:
    TileNoise(int period, std::uint32_t seed)
        : m_period(period)
        , m_values(std::size_t(period * period))
    {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        for (double& v : m_values)
            v = u(rng);
    }

    // x, y in cells.
    double at(double x, double y) const
    {
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const int x0 = wrap(int(fx));
        const int y0 = wrap(int(fy));
        const int x1 = wrap(x0 + 1);
        const int y1 = wrap(y0 + 1);
        const double tx = smooth(x - fx);
        const double ty = smooth(y - fy);
        const double a = value(x0, y0) + (value(x1, y0) - value(x0, y0)) * tx;
        const double b = value(x0, y1) + (value(x1, y1) - value(x0, y1)) * tx;
        return a + (b - a) * ty;
    }

private:
    int wrap(int i) const { return ((i % m_period) + m_period) % m_period; }
    double value(int x, int y) const { return m_values[std::size_t(y * m_period + x)]; }
    static double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

    int m_period;
    std::vector<double> m_values;
};

struct MarbleStyle
{
    QColor base;
    QColor vein;
    QColor light; // thin light veins
    std::uint32_t seed;
};

QImage marble(const MarbleStyle& style)
{
    constexpr int kW = 640;
    constexpr int kH = 480;
    // Octaves of noise whose periods divide the picture, so that its edges meet when tiled.
    const std::array<TileNoise, 6> octaves {TileNoise(3, style.seed),      TileNoise(6, style.seed + 1),
                                            TileNoise(12, style.seed + 2), TileNoise(24, style.seed + 3),
                                            TileNoise(48, style.seed + 4), TileNoise(96, style.seed + 5)};
    const TileNoise warpX(4, style.seed + 11);
    const TileNoise warpY(4, style.seed + 12);
    // Signed noise, smooth: the clouds of the stone and the slow bending of its veins.
    const auto fbm = [&](double u, double v, std::size_t from, std::size_t count) {
        double sum = 0.0;
        double amplitude = 1.0;
        for (std::size_t o = from; o < from + count && o < octaves.size(); ++o) {
            const double cells = double(3 << o);
            sum += amplitude * octaves[o].at(u * cells, v * cells);
            amplitude *= 0.5;
        }
        return sum;
    };
    // Unsigned noise: the creases that make a vein branch and fray.
    const auto turbulence = [&](double u, double v) {
        double sum = 0.0;
        double amplitude = 1.0;
        for (std::size_t o = 1; o < octaves.size(); ++o) {
            const double cells = double(3 << o);
            sum += amplitude * std::abs(octaves[o].at(u * cells, v * cells));
            amplitude *= 0.5;
        }
        return sum;
    };
    const auto mix = [](double a, double b, double t) {
        return a + (b - a) * t;
    };
    QImage image(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kW; ++x) {
            double u = double(x) / kW;
            double v = double(y) / kH;
            // Bend the stone slowly so that the veins wander instead of running straight.
            u += 0.06 * warpX.at(u * 4.0, v * 4.0);
            v += 0.06 * warpY.at(u * 4.0, v * 4.0);
            const double t = turbulence(u, v);
            // Main veins run diagonally: whole numbers of waves across the tile keep it seamless. Smooth
            // noise bends them gently (gently enough not to close them into rings), the creases of the
            // turbulence fray their edges.
            const double bend = fbm(u, v, 0, 3);
            const double wave = std::abs(std::sin(kPi * (u + 2.0 * v) + 1.5 * bend + 0.45 * t));
            const double main = 0.75 * std::pow(1.0 - wave, 16.0) + 0.25 * std::pow(1.0 - wave, 3.0);
            // Fine crossing veins, lighter and thinner.
            const double fineWave
                = std::abs(std::sin(kPi * (3.0 * u - 1.0 * v) + 0.8 * fbm(u, v, 1, 3) + 0.5 * t + 1.3));
            const double fine = std::pow(1.0 - fineWave, 40.0);
            // Clouds: a soft mottling of the base colour towards the vein colour.
            const double cloud = fbm(u, v, 0, 4);
            double r = style.base.redF();
            double g = style.base.greenF();
            double b = style.base.blueF();
            const double mottle = std::clamp(0.16 + 0.22 * cloud, 0.0, 0.5);
            r = mix(r, style.vein.redF(), mottle * 0.35);
            g = mix(g, style.vein.greenF(), mottle * 0.35);
            b = mix(b, style.vein.blueF(), mottle * 0.35);
            const double lift = std::clamp(-cloud, 0.0, 1.0) * 0.25;
            r = mix(r, style.light.redF(), lift);
            g = mix(g, style.light.greenF(), lift);
            b = mix(b, style.light.blueF(), lift);
            // Veins fade in and out along their length.
            const double strength = std::clamp(0.55 + 0.6 * fbm(u + 0.37, v + 0.11, 1, 2), 0.15, 1.0);
            const double veinWeight = std::clamp(main * strength * 0.8, 0.0, 1.0);
            r = mix(r, style.vein.redF(), veinWeight);
            g = mix(g, style.vein.greenF(), veinWeight);
            b = mix(b, style.vein.blueF(), veinWeight);
            const double lightWeight = std::clamp(fine * 0.35, 0.0, 1.0);
            r = mix(r, style.light.redF(), lightWeight);
            g = mix(g, style.light.greenF(), lightWeight);
            b = mix(b, style.light.blueF(), lightWeight);
            line[x] = qRgb(int(std::clamp(r, 0.0, 1.0) * 255), int(std::clamp(g, 0.0, 1.0) * 255),
                           int(std::clamp(b, 0.0, 1.0) * 255));
        }
    }
    return image;
}

// ---- Flags ------------------------------------------------------------------------------------

QPainterPath star(QPointF centre, double radius, double towardsAngle)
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
void drawFlag(QPainter& p, const QString& code, double w, double h)
{
    if (code == u"CH"_s) {
        p.fillRect(QRectF(0, 0, w, h), QColor(0xDE, 0x29, 0x10));
        const double u = w / 30.0; // the flag is drawn on a 30 × 20 grid
        const QColor yellow(0xFF, 0xDE, 0x00);
        p.setPen(Qt::NoPen);
        p.setBrush(yellow);
        p.drawPath(star(QPointF(5 * u, 5 * (h / 20.0)), 3 * u, -kPi / 2));
        const std::array<QPointF, 4> small {QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9)};
        for (const QPointF& s : small) {
            const QPointF c(s.x() * u, s.y() * h / 20.0);
            const double towards = std::atan2(5 * h / 20.0 - c.y(), 5 * u - c.x());
            p.drawPath(star(c, 1 * u, towards));
        }
    } else if (code == u"DL"_s) {
        p.fillRect(QRectF(0, 0, w, h / 3), QColor(0, 0, 0));
        p.fillRect(QRectF(0, h / 3, w, h / 3 + 0.5), QColor(0xDD, 0x00, 0x00));
        p.fillRect(QRectF(0, 2 * h / 3, w, h / 3 + 0.5), QColor(0xFF, 0xCE, 0x00));
    } else if (code == u"ES"_s) {
        p.fillRect(QRectF(0, 0, w, h), QColor(0xAA, 0x15, 0x1B));
        p.fillRect(QRectF(0, h / 4, w, h / 2), QColor(0xF1, 0xBF, 0x00));
        // A plain shield in place of the coat of arms, which would not read at this size.
        const double s = h / 4.0;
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
        p.setClipRect(QRectF(0, 0, w, h));
        // White saltire.
        p.setPen(QPen(Qt::white, 6 * unit, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(w, 0), QPointF(0, h));
        // Red saltire, offset in each quarter so that the arms turn like a pinwheel.
        const QPointF c(w / 2, h / 2);
        const double len = std::hypot(w, h);
        const QPointF d1(w / len, h / len);
        const QPointF d2(-w / len, h / len);
        const auto arm = [&](QPointF dir, double side) {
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
QImage smallFlag(const QString& code)
{
    constexpr int kW = 60;
    constexpr int kH = 40;
    QImage image = canvas(kW, kH);
    QPainter p(&image);
    antialias(p);
    drawFlag(p, code, kW, kH);
    QLinearGradient gloss(0, 0, 0, kH);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 10));
    gloss.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(0, 0, kW, kH), gloss);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
    return image;
}

// A larger flag waving on a gold pole, on the cream field of the plaques.
QImage wavingFlag(const QString& code)
{
    constexpr int kW = 120;
    constexpr int kH = 84;
    constexpr int kFlagW = 100;
    constexpr int kFlagH = 64;
    QImage flat(kFlagW, kFlagH, QImage::Format_ARGB32_Premultiplied);
    flat.fill(Qt::transparent);
    {
        QPainter f(&flat);
        antialias(f);
        drawFlag(f, code, kFlagW, kFlagH);
    }
    QImage image = canvas(kW, kH);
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
    QImage cloth(kW, kH, QImage::Format_ARGB32_Premultiplied);
    cloth.fill(Qt::transparent);
    constexpr int kLeft = 12;
    constexpr int kTop = 10;
    for (int x = 0; x < kFlagW; ++x) {
        const double t = double(x) / kFlagW;
        const double wave = std::sin(t * 2.0 * kPi * 1.25) * 3.5 * t;
        const double slope = std::cos(t * 2.0 * kPi * 1.25);
        const double shade = 1.0 + 0.18 * slope * std::min(1.0, t * 3);
        for (int y = 0; y < kFlagH; ++y) {
            const int ty = kTop + y + int(std::lround(wave));
            if (ty < 0 || ty >= kH)
                continue;
            const QRgb c = flat.pixel(x, y);
            cloth.setPixel(kLeft + x, ty,
                           qRgba(std::min(255, int(qRed(c) * shade)), std::min(255, int(qGreen(c) * shade)),
                                 std::min(255, int(qBlue(c) * shade)), qAlpha(c)));
        }
    }
    // A soft shadow of the cloth, then the cloth.
    p.setOpacity(0.25);
    QImage shadow = cloth;
    shadow.fill(Qt::transparent);
    {
        QPainter s(&shadow);
        s.drawImage(0, 0, cloth);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), Qt::black);
    }
    p.drawImage(QPointF(2, 3), shadow);
    p.setOpacity(1.0);
    p.drawImage(0, 0, cloth);
    return image;
}

// ---- Logo -------------------------------------------------------------------------------------

// The coin of the logo: a blue globe with a gold rim and a white V on its face; the five language
// colours on its back. `turn` is the angle of the coin around its vertical axis, in degrees.
void drawCoin(QPainter& p, QPointF centre, double radius, double turn, const PictureFonts& fonts)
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

QImage logoTurn(int frame, const PictureFonts& fonts)
{
    constexpr int kSize = 96;
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kSize, kSize), kNavy, kNavyDark);
    // One turn in six frames: frame 0 faces the learner, frame 3 shows the back.
    drawCoin(p, QPointF(kSize / 2.0, kSize / 2.0), kSize * 0.4, frame * 60.0, fonts);
    return image;
}

QImage logoSwing(int frame, const PictureFonts& fonts)
{
    constexpr int kSize = 160;
    QImage image = canvas(kSize, kSize);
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

// ---- Jokers -----------------------------------------------------------------------------------

QPainterPath heartLeaf(double size)
{
    // A heart pointing to the origin, its lobes away from it (along +y).
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(-size * 0.9, size * 0.35, -size * 0.75, size * 1.15, -size * 0.25, size * 1.05);
    path.cubicTo(-size * 0.08, size * 1.0, 0, size * 0.85, 0, size * 0.8);
    path.cubicTo(0, size * 0.85, size * 0.08, size * 1.0, size * 0.25, size * 1.05);
    path.cubicTo(size * 0.75, size * 1.15, size * 0.9, size * 0.35, 0, 0);
    return path;
}

void drawClover(QPainter& p, double size, const QColor& leaf)
{
    p.setPen(QPen(leaf.darker(160), size / 40.0, Qt::SolidLine, Qt::RoundCap));
    // Stem.
    QPainterPath stem;
    stem.moveTo(0, 0);
    stem.quadTo(size * 0.1, size * 0.3, size * 0.28, size * 0.46);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(leaf.darker(140), size / 16.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    for (int i = 0; i < 4; ++i) {
        p.save();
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

void drawSeahorse(QPainter& p, double s, const QColor& body)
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
    p.drawEllipse(QPointF(0.13 * s, -0.31 * s), 0.024 * s, 0.024 * s);
}

void drawShell(QPainter& p, double s, const QColor& shell)
{
    // A scallop: a fan of ribs above a small hinge, centred on the origin.
    const QPointF hinge(0, 0.34 * s);
    QPainterPath fan;
    fan.moveTo(hinge);
    const int ribs = 9;
    for (int i = 0; i <= ribs; ++i) {
        const double a = kPi * (1.1 + 0.8 * i / ribs);
        const double r = 0.62 * s;
        const QPointF edge(hinge.x() + r * std::cos(a), hinge.y() + r * std::sin(a));
        if (i == 0) {
            fan.lineTo(edge);
        } else {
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

QImage joker(int set, int which)
{
    constexpr int kSize = 64;
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kSize, kSize), kCream, QColor(0xE6, 0xDA, 0xBE));
    p.translate(kSize / 2.0, kSize / 2.0);
    // The second picture of a set is the first turned the other way, in a deeper shade.
    if (which == 2)
        p.scale(-1.0, 1.0);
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

// ---- Alarm clock ------------------------------------------------------------------------------

void drawAlarmClock(QPainter& p, double s, const QColor& body, bool ringing, bool asleep)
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
                p.drawArc(QRectF(-r, -0.3 * s - r, 2 * r, 2 * r), side > 0 ? 20 * 16 : 130 * 16, 30 * 16);
            }
        }
    }
    if (asleep) {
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

QImage timer(const QString& name)
{
    constexpr int kSize = 80;
    QImage image = canvas(kSize, kSize);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kSize, kSize), kCream, QColor(0xE6, 0xDA, 0xBE));
    const bool armed = !name.endsWith(u'D');
    const int n = name.at(5).digitValue();
    const QColor body = armed ? QColor(0xC8, 0x2A, 0x2A) : QColor(0x7A, 0x8A, 0x9C);
    double tilt = 0.0;
    double lift = 0.0;
    bool ringing = false;
    if (armed) {
        tilt = n == 2 ? -12.0 : (n == 3 ? 12.0 : 0.0);
        ringing = n != 1;
        lift = n == 4 ? -3.0 : 0.0;
    } else {
        tilt = n == 2 ? -5.0 : 0.0;
    }
    p.translate(kSize / 2.0, kSize / 2.0 + 2 + lift);
    p.rotate(tilt);
    drawAlarmClock(p, kSize * 0.86, body, ringing, !armed && n == 3);
    return image;
}

// ---- Talking head -----------------------------------------------------------------------------

QImage talkingHead(int frame)
{
    constexpr int kW = 89;
    constexpr int kH = 169;
    QImage image = canvas(kW, kH);
    QPainter p(&image);
    antialias(p);
    drawPlaque(p, QRectF(0, 0, kW, kH), QColor(0xDC, 0xE8, 0xF5), QColor(0xB4, 0xC9, 0xE2));
    const QColor skin(0xF2, 0xC9, 0xA0);
    const QColor hair(0x6B, 0x3E, 0x26);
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
    if (frame == 6 || frame == 8)
        openness = 0.45;
    else if (frame == 7)
        openness = 0.0;
    for (int side : {-1, 1}) {
        const QPointF eye = head + QPointF(side * 12, -2);
        p.setPen(QPen(hair.darker(120), 2.2, Qt::SolidLine, Qt::RoundCap));
        const double brow = frame == 9 ? -13 : -11;
        p.drawLine(eye + QPointF(-6, brow + (side < 0 ? 1 : 0)), eye + QPointF(6, brow + (side > 0 ? 1 : 0)));
        if (openness > 0.0) {
            p.setPen(QPen(kInk, 1.0));
            p.setBrush(Qt::white);
            p.drawEllipse(eye, 6, 5 * openness);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x3A, 0x6E, 0xA5));
            p.drawEllipse(eye + QPointF(0.5, 0), 3.2, 3.2 * std::min(1.0, openness * 1.2));
            p.setBrush(kInk);
            p.drawEllipse(eye + QPointF(0.5, 0), 1.6, 1.6 * std::min(1.0, openness * 1.2));
            p.setBrush(Qt::white);
            p.drawEllipse(eye + QPointF(1.6, -1.2), 0.9, 0.9);
        } else {
            p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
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
        if (m.height() > 4) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE0, 0x70, 0x70));
            p.drawEllipse(mouth + QPointF(0, m.height() * 0.45), m.width() * 0.55, m.height() * 0.35);
        }
    }
    return image;
}

// ---- Bar --------------------------------------------------------------------------------------

QImage bar(int frame)
{
    constexpr int kW = 180;
    constexpr int kH = 20;
    constexpr int kPeriod = 24;
    QImage image = canvas(kW, kH);
    QPainter p(&image);
    antialias(p);
    const QRectF r(1, 1, kW - 2, kH - 2);
    QPainterPath shape;
    shape.addRoundedRect(r, kH / 2.0 - 1, kH / 2.0 - 1);
    p.setClipPath(shape);
    p.fillRect(r, kNavy);
    // Stripes that move a sixth of their period at each frame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4F, 0x86, 0xD0));
    const double shift = frame * kPeriod / 6.0;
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
    p.setClipping(false);
    p.setPen(QPen(kGoldDark, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return image;
}

// In the order of kMarbleFiles.
const std::array<MarbleStyle, 6>& marbleStyles()
{
    static const std::array<MarbleStyle, 6> styles {{
        {QColor(0xF1, 0xEF, 0xEA), QColor(0x9A, 0x9A, 0x98), QColor(0xFF, 0xFF, 0xFF), 101},
        {QColor(0xB8, 0xB8, 0xB4), QColor(0x6A, 0x6A, 0x68), QColor(0xE6, 0xE6, 0xE2), 202},
        {QColor(0x4E, 0x51, 0x55), QColor(0x2A, 0x2C, 0x30), QColor(0xB8, 0xBA, 0xBC), 303},
        {QColor(0xEA, 0xC9, 0xC2), QColor(0xA8, 0x6A, 0x62), QColor(0xFA, 0xEE, 0xEA), 404},
        {QColor(0xEB, 0xDD, 0xAE), QColor(0xA2, 0x84, 0x44), QColor(0xFB, 0xF5, 0xE0), 505},
        {QColor(0xA6, 0xBC, 0xD6), QColor(0x3A, 0x5A, 0x86), QColor(0xE8, 0xF0, 0xFA), 606},
    }};
    return styles;
}
} // namespace

namespace Pictures {

QImage interfacePicture(const QString& fileName, const PictureFonts& fonts)
{
    for (std::size_t i = 0; i < kMarbleFiles.size(); ++i) {
        if (fileName.compare(QStringView(kMarbleFiles[i]), Qt::CaseInsensitive) == 0)
            return marble(marbleStyles()[i]);
    }
    const QString name = fileName.toLower();
    const QString base = name.left(name.lastIndexOf(u'.')).toUpper();
    if (base.startsWith(u"LOGODEM"_s))
        return logoSwing(base.mid(7).toInt(), fonts);
    if (base.startsWith(u"LOGOT"_s))
        return logoTurn(base.mid(5).toInt(), fonts);
    if (base.startsWith(u"DRAPEAU"_s)) {
        static const std::map<QString, QString> codes {
            {u"C"_s, u"CH"_s}, {u"D"_s, u"DL"_s}, {u"E"_s, u"ES"_s}, {u"F"_s, u"FR"_s}, {u"G"_s, u"GB"_s}};
        const auto it = codes.find(base.mid(7));
        return it == codes.end() ? QImage() : wavingFlag(it->second);
    }
    if (base.size() == 3 && base.startsWith(u'D'))
        return smallFlag(base.mid(1));
    if (base.startsWith(u"JOCKER"_s)) {
        // Jocker1/Jocker2: clover; Jocker11/Jocker21: seahorse; Jocker12/Jocker22: shell.
        const QString digits = base.mid(6);
        const int which = digits.left(1).toInt();
        const int set = digits.size() == 1 ? 1 : digits.mid(1).toInt() + 1;
        return joker(set, which);
    }
    if (base.startsWith(u"TIMER"_s))
        return timer(base);
    if (base.startsWith(u"PAPOTE"_s))
        return talkingHead(base.mid(6).toInt());
    if (base.startsWith(u"BAR"_s))
        return bar(base.mid(3).toInt());
    return {};
}

} // namespace Pictures
