/*
 * Derives every state from the stroke count and the elapsed time alone: 3 strokes last 500 × 2 +
 * 400 = 1400 ms.
 */
#include "writing/StrokeAnimation.h"

std::chrono::milliseconds StrokeAnimation::duration() const
{
    return m_strokes > 0 ? kPeriodMs * (m_strokes - 1) + kDrawMs : std::chrono::milliseconds(0);
}

StrokeAnimation::State StrokeAnimation::stateAt(std::chrono::milliseconds elapsed) const
{
    State s;
    if (m_strokes <= 0 || elapsed >= duration()) {
        s.complete = m_strokes;
        s.finished = true;
        return s;
    }
    if (elapsed.count() <= 0)
        return s;
    const auto period = kPeriodMs.count();
    s.complete = int(elapsed.count() / period);
    // At 1200 ms, complete = 2, within = 200 and partial = 0.5; at 950 ms, within = 450 ≥ 400, so
    // two strokes are whole and none is partial.
    const auto within = elapsed.count() % period;
    if (within >= kDrawMs.count())
        ++s.complete; // resting after the stroke
    else
        s.partial = double(within) / double(kDrawMs.count());
    return s;
}
