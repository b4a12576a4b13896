/*
 * Judges each drawn path against the stroke due and runs a tracing quiz on those judgements. Path
 * and median are resampled to the same count and compared point by point. meanDistance gives the
 * shape score and directionAgreement the sense of travel. match weighs both against the other
 * strokes of the character to give a Verdict. TraceQuiz calls match once per submitted path, keeps
 * the stroke due, its misses and the hints, and reports through signals.
 */
#include "writing/TraceMatcher.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace TraceMatcher {

namespace {
// Points compared along each path; segments compared for the direction.
constexpr int kSamples = 24;
constexpr int kDirectionSamples = 9;

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The mean cosine of the angles between matching segments: 1 the same way, -1 the other way.
double directionAgreement(const QList<QPointF>& drawn, const QList<QPointF>& median)
{
    // Both are resampled to the same count so that segment i of the path meets segment i of the
    // median. A pair where either segment has zero length is left out. With none counted the
    // result is 0, which match reads as Reversed.
    const QList<QPointF> d = Traits::resample(drawn, kDirectionSamples);
    const QList<QPointF> m = Traits::resample(median, kDirectionSamples);
    double sum = 0.0;
    int counted = 0;
    for (qsizetype i = 1; i < d.size(); ++i) {
        const QPointF a = d[i] - d[i - 1];
        const QPointF b = m[i] - m[i - 1];
        const double na = std::hypot(a.x(), a.y());
        const double nb = std::hypot(b.x(), b.y());
        if (na <= 0.0 || nb <= 0.0)
            continue;
        // The dot product over the product of lengths is the cosine: (1, 0) against (0, 1) gives
        // 0, and against (-1, 0) gives -1.
        sum += (a.x() * b.x() + a.y() * b.y()) / (na * nb);
        ++counted;
    }
    return counted > 0 ? sum / counted : 0.0;
}

QList<QPointF> reversed(QList<QPointF> points)
{
    std::reverse(points.begin(), points.end());
    return points;
}
} // namespace

double meanDistance(const QList<QPointF>& drawn, const QList<QPointF>& median)
{
    const QList<QPointF> d = Traits::resample(drawn, kSamples);
    const QList<QPointF> m = Traits::resample(median, kSamples);
    // Infinity when resampling gives no points or unequal counts, so such a stroke is never within
    // the tolerance.
    if (d.size() != m.size() || d.isEmpty())
        return std::numeric_limits<double>::infinity();
    double sum = 0.0;
    for (qsizetype i = 0; i < d.size(); ++i)
        sum += distance(d[i], m[i]);
    return sum / double(d.size());
}

Verdict match(const QList<QPointF>& drawn, const Traits::CharacterStrokes& c, int expected)
{
    // An index outside the character, a single point, or a path shorter than kMinLength box sides
    // is TooShort, which the quiz does not count as a miss.
    if (expected < 0 || expected >= c.strokes.size() || drawn.size() < 2
        || Traits::polylineLength(drawn) < kMinLength * Traits::kBoxSize)
        return Verdict::TooShort;
    const double tolerance = kTolerance * Traits::kBoxSize;
    const QList<QPointF>& median = c.strokes[expected].median;
    const double forward = meanDistance(drawn, median);
    // Another stroke the path follows better, either way.
    bool closerToAnother = false;
    bool nearAnother = false;
    for (qsizetype s = 0; s < c.strokes.size(); ++s) {
        if (s == expected)
            continue;
        const double other
            = std::min(meanDistance(drawn, c.strokes[s].median), meanDistance(drawn, reversed(c.strokes[s].median)));
        closerToAnother = closerToAnother || other < forward;
        nearAnother = nearAnother || other <= tolerance;
    }
    // With t the tolerance: forward 0.8t with another stroke at 0.5t is OtherStroke; forward 0.8t
    // with none closer goes to the direction test; forward 1.5t with the reversed median at 0.6t
    // is Reversed; otherwise another stroke within t is OtherStroke, else Off.
    if (forward <= tolerance) {
        if (closerToAnother)
            return Verdict::OtherStroke;
        // A short stroke drawn backwards keeps close to its median: the direction tells.
        return directionAgreement(drawn, median) > 0.0 ? Verdict::Right : Verdict::Reversed;
    }
    if (meanDistance(drawn, reversed(median)) <= tolerance)
        return Verdict::Reversed;
    return nearAnother ? Verdict::OtherStroke : Verdict::Off;
}

} // namespace TraceMatcher

TraceQuiz::TraceQuiz(int textNumber, Traits::CharacterStrokes strokes, QObject* parent)
    : QObject(parent)
    , m_textNumber(textNumber)
    , m_strokes(std::move(strokes))
{
}

TraceMatcher::Verdict TraceQuiz::submit(const QList<QPointF>& drawn)
{
    using TraceMatcher::Verdict;
    if (finished())
        return Verdict::TooShort;
    const Verdict v = TraceMatcher::match(drawn, m_strokes, m_current);
    if (v == Verdict::Right) {
        // done is the stroke just accepted. Misses and the hint flag start afresh for the next
        // stroke, while m_hints keeps adding up.
        const int done = m_current++;
        m_misses = 0;
        m_hinted = false;
        Q_EMIT strokeAccepted(done);
        if (finished())
            Q_EMIT traced(m_textNumber, m_hints, strokeCount(), success());
        return v;
    }
    // A click is not an attempt.
    if (v == Verdict::TooShort)
        return v;
    ++m_misses;
    Q_EMIT strokeMissed(m_current, v, m_misses);
    // The third miss on a stroke hints it and adds one to m_hints. Later misses on the same stroke
    // give no new hint, since m_hinted stays set.
    if (m_misses >= kMissesBeforeHint && !m_hinted) {
        m_hinted = true;
        ++m_hints;
        Q_EMIT hintGiven(m_current);
    }
    return v;
}
