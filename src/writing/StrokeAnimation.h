#pragma once

#include <chrono>

// The writing of a character stroke after stroke, as a function of the time since it began: each
// stroke is drawn along its median in kDrawMs, then the brush rests kRestMs before the next one, about
// half a second a stroke. Nothing here keeps time: the window asks for the state at the clock's time.
class StrokeAnimation
{
public:
    static constexpr std::chrono::milliseconds kDrawMs {400};
    static constexpr std::chrono::milliseconds kRestMs {100};
    static constexpr std::chrono::milliseconds kPeriodMs = kDrawMs + kRestMs;

    struct State
    {
        int complete {0}; // strokes 0 … complete - 1 are drawn whole
        double partial {0.0}; // how much of stroke `complete` is drawn, 0 … 1 (0 when none is under way)
        bool finished {false}; // every stroke is drawn

        // Strokes begun, whole or in part: those that show their number.
        int begun() const { return complete + (partial > 0.0 ? 1 : 0); }
        friend bool operator==(const State&, const State&) = default;
    };

    explicit StrokeAnimation(int strokes = 0)
        : m_strokes(strokes)
    {
    }

    int strokes() const { return m_strokes; }
    // From the start of the first stroke to the end of the last one (the last rest is not waited).
    std::chrono::milliseconds duration() const;
    // The state `elapsed` after the start; before it nothing is drawn, after the end everything is.
    State stateAt(std::chrono::milliseconds elapsed) const;

private:
    int m_strokes {0};
};
