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

// Value noise that repeats every `period` cells in both directions, so that the marble tiles.
namespace {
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
} // namespace

static QImage drawMarble(const MarbleStyle& style)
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

// In the order of kMarbleFiles.
static const std::array<MarbleStyle, 6>& marbleStyles()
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

QImage marble(int index)
{
    return index >= 0 && index < 6 ? drawMarble(marbleStyles()[std::size_t(index)]) : QImage();
}

} // namespace Pictures::Drawn
