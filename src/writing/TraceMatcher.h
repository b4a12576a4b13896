#pragma once

#include "writing/StrokeData.h"

#include <QList>
#include <QObject>
#include <QPointF>

// Whether a path the learner drew is the stroke expected of him. A path counts when it follows the
// stroke's median from its start to its end: both are resampled into points evenly spaced along their
// length, and the mean distance between matching points must stay within the tolerance, a fraction of
// the box (so the same in any size of window); its direction, segment by segment, must on the whole
// agree with the median's. Everything is in box units (StrokeData.h).
namespace TraceMatcher {

inline constexpr double kTolerance = 0.12; // of the box side
inline constexpr double kMinLength = 0.03; // of the box side: anything shorter is a click, not a stroke

enum class Verdict {
    Right,
    Reversed, // along the stroke, the wrong way
    OtherStroke, // closer to another stroke of the character
    Off, // near no stroke, or the wrong shape
    TooShort,
};

// The mean distance between the drawn path and the median, both resampled alike.
double meanDistance(const QList<QPointF>& drawn, const QList<QPointF>& median);
// The verdict on `drawn` when stroke `expected` of `c` is due.
Verdict match(const QList<QPointF>& drawn, const Traits::CharacterStrokes& c, int expected);

} // namespace TraceMatcher

// The learner tracing a character, stroke after stroke: each path drawn is matched against the stroke
// due; a miss counts against that stroke, and after kMissesBeforeHint misses the stroke is hinted (once
// per stroke, one hint more in all). The tracing ends with the last stroke.
class TraceQuiz : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMissesBeforeHint = 3;

    TraceQuiz(int textNumber, Traits::CharacterStrokes strokes, QObject* parent = nullptr);

    // Matches a path against the stroke due; nothing happens once the tracing is over (TooShort then).
    TraceMatcher::Verdict submit(const QList<QPointF>& drawn);

    const Traits::CharacterStrokes& character() const { return m_strokes; }
    int textNumber() const { return m_textNumber; }
    int strokeCount() const { return int(m_strokes.strokes.size()); }
    int current() const { return m_current; } // the stroke due; strokeCount() once all are traced
    int misses() const { return m_misses; } // on the stroke due
    bool hinted() const { return m_hinted; } // the stroke due is hinted
    int hints() const { return m_hints; }
    bool finished() const { return m_current >= strokeCount(); }
    bool success() const { return finished() && m_hints == 0; }

Q_SIGNALS:
    void strokeAccepted(int stroke);
    void strokeMissed(int stroke, TraceMatcher::Verdict verdict, int misses);
    void hintGiven(int stroke);
    // The whole character traced; `success` when no stroke needed a hint.
    // For the learner's records of each text, which keep the result of every tracing.
    void traced(int textNumber, int hintsUsed, int strokes, bool success);

private:
    int m_textNumber {0};
    Traits::CharacterStrokes m_strokes;
    int m_current {0};
    int m_misses {0};
    bool m_hinted {false};
    int m_hints {0};
};
