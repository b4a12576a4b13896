/*
 * draw turns Rnd's value in [0, 1) into 1 … n; the clamp keeps n should Rnd × n round up to n.
 * SystemRandom keeps one 64-bit xorshift state, fixed until seedFromClock mixes two clocks into
 * it.
 */
#include "core/Random.h"

#include <QDateTime>

#include <chrono>

int RandomSource::draw(int n)
{
    int v = int(Rnd() * n) + 1;
    return v > n ? n : v;
}

SystemRandom::SystemRandom()
    : m_state(0x9E3779B97F4A7C15ULL)
{
}

void SystemRandom::seedFromClock()
{
    m_state = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch());
    // A zero state would make xorshift return zero forever.
    if (m_state == 0)
        m_state = 0x9E3779B97F4A7C15ULL;
}

double SystemRandom::Rnd()
{
    // xorshift64*: fast, good enough for drawing texts and letters.
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    const unsigned long long r = m_state * 2685821657736338717ULL;
    return double(r >> 11) * (1.0 / 9007199254740992.0);
}
