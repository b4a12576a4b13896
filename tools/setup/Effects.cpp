#include "Effects.h"

#include <cmath>
#include <cstdint>
#include <random>

using namespace Qt::StringLiterals;

namespace {
constexpr int kRate = 22050;
constexpr double kTau = 6.283185307179586;

// A struck resonator: a few decaying partials excited by a short noise burst.
struct Partial
{
    double frequency;
    double amplitude;
    double decay; // seconds for the amplitude to fall to 1/e
};

void strike(std::vector<double>& out, std::size_t at, std::initializer_list<Partial> partials, double noise,
            double noiseDecay, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    for (std::size_t i = at; i < out.size(); ++i) {
        const double t = double(i - at) / kRate;
        double v = noise * white(rng) * std::exp(-t / noiseDecay);
        for (const Partial& p : partials)
            v += p.amplitude * std::exp(-t / p.decay) * std::sin(kTau * p.frequency * t);
        // A 1 ms attack avoids a click of the speaker itself.
        out[i] += v * std::min(1.0, t * 1000.0);
    }
}

Pcm finish(const std::vector<double>& mix, double peak)
{
    Pcm pcm;
    pcm.rate = kRate;
    pcm.samples.reserve(mix.size());
    for (double v : mix)
        pcm.samples.push_back(std::int16_t(std::lround(std::tanh(v) * 20000.0)));
    pcm.normalise(peak);
    return pcm;
}
} // namespace

namespace Effects {

Pcm click()
{
    std::vector<double> mix(std::size_t(kRate * 0.09), 0.0);
    strike(mix, 0, {{1850.0, 0.9, 0.012}, {3100.0, 0.4, 0.008}, {780.0, 0.3, 0.02}}, 0.8, 0.003, 11);
    return finish(mix, 0.6);
}

Pcm clack()
{
    std::vector<double> mix(std::size_t(kRate * 0.16), 0.0);
    strike(mix, 0, {{1150.0, 0.8, 0.018}, {2450.0, 0.4, 0.01}, {520.0, 0.5, 0.03}}, 0.9, 0.004, 23);
    strike(mix, std::size_t(kRate * 0.045), {{1320.0, 0.5, 0.015}, {2700.0, 0.3, 0.008}}, 0.6, 0.003, 29);
    return finish(mix, 0.6);
}

Pcm alarmRing()
{
    // Two bells struck in turn by the hammer, 24 strikes a second, for 0.8 s.
    constexpr double kLength = 0.8;
    std::vector<double> mix(std::size_t(kRate * kLength), 0.0);
    const int strikes = int(kLength * 24.0) - 1;
    for (int k = 0; k < strikes; ++k) {
        const double base = (k % 2 == 0) ? 2093.0 : 2349.0;
        strike(mix, std::size_t(k * kRate / 24),
               {{base, 0.55, 0.12}, {base * 2.76, 0.25, 0.05}, {base * 5.40, 0.12, 0.03}, {base * 0.5, 0.1, 0.2}}, 0.15,
               0.002, std::uint32_t(100 + k));
    }
    // The last strikes fade out so that the ring does not stop on a click.
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = double(i) / kRate;
        if (t > kLength - 0.12)
            mix[i] *= (kLength - t) / 0.12;
    }
    return finish(mix, 0.8);
}

Pcm forName(const QString& name)
{
    if (name.compare(u"clak1.wav"_s, Qt::CaseInsensitive) == 0)
        return click();
    if (name.compare(u"clack.wav"_s, Qt::CaseInsensitive) == 0)
        return clack();
    if (name.compare(u"reveil.wav"_s, Qt::CaseInsensitive) == 0)
        return alarmRing();
    return {};
}

} // namespace Effects
