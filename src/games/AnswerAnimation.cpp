/*
 * Animates answer feedback. Each started feedback is kept with the clock time at which it began.
 * start adds one and begins a tick chain; tick drops the entries older than kDuration and arms
 * itself again every kFrame while any remain. The frame signal asks for a repaint after each
 * change. Painters call effect for a cell to learn whether it is animated and how far along, and
 * apply to shift a wrong answer's rectangle and draw its glow.
 */
#include "games/AnswerAnimation.h"

#include "core/Clock.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

AnswerAnimation::AnswerAnimation(Clock& clock, std::function<bool()> enabled, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_enabled(std::move(enabled))
{
}

void AnswerAnimation::start(const AnswerFeedback& feedback)
{
    // A null enabled function means feedback is always animated.
    if (m_enabled && !m_enabled())
        return;
    m_running << Running {feedback, m_clock.now()};
    Q_EMIT frame();
    // m_ticking keeps a single tick chain running, so a second start does not arm another.
    if (!m_ticking) {
        m_ticking = true;
        m_clock.after(kFrame, this, [this] { tick(); });
    }
}

void AnswerAnimation::tick()
{
    const auto now = m_clock.now();
    m_running.removeIf([now](const Running& r) { return now - r.start >= kDuration; });
    Q_EMIT frame();
    m_ticking = !m_running.isEmpty();
    if (m_ticking)
        m_clock.after(kFrame, this, [this] { tick(); });
}

std::optional<AnswerAnimation::Effect> AnswerAnimation::effect(AnswerFeedback::Place place, int index) const
{
    const auto now = m_clock.now();
    // The search runs newest first, so a cell named in several feedbacks shows the latest one.
    for (auto it = m_running.crbegin(); it != m_running.crend(); ++it) {
        const auto age = now - it->start;
        if (age >= kDuration || it->feedback.place != place || !it->feedback.items.contains(index))
            continue;
        return Effect {it->feedback.right, double(age.count()) / double(kDuration.count())};
    }
    return std::nullopt;
}

bool AnswerAnimation::running() const
{
    const auto now = m_clock.now();
    return std::any_of(m_running.cbegin(), m_running.cend(),
                       [now](const Running& r) { return now - r.start < kDuration; });
}

void AnswerAnimation::clear()
{
    m_running.clear();
}

// Example: at progress 0.1 the offset is sin(0.5π) × 0.9, which is 0.9 of the amplitude; it passes
// through 0 at every multiple of 0.2.
double AnswerAnimation::shakeOffset(const Effect& e, double amplitude)
{
    if (e.right)
        return 0.0;
    // Five swings, fading out.
    return amplitude * std::sin(e.progress * 5.0 * std::numbers::pi) * (1.0 - e.progress);
}

void AnswerAnimation::paintGlow(QPainter& p, const QRectF& r, const Effect& e)
{
    p.save();
    p.setPen(Qt::NoPen);
    const double fade = 1.0 - e.progress;
    // A right answer's halo grows from 2 to 7 pixels at mid-animation and back, its alpha fading
    // from 190; a wrong answer keeps a 2-pixel red border fading from 120.
    if (e.right) {
        // A warm halo that swells and fades.
        const double grow = 2.0 + 5.0 * std::sin(e.progress * std::numbers::pi);
        p.setBrush(QColor(255, 200, 40, int(190 * fade)));
        p.drawRoundedRect(r.adjusted(-grow, -grow, grow, grow), 7, 7);
    } else {
        p.setBrush(QColor(230, 40, 40, int(120 * fade)));
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 5, 5);
    }
    p.restore();
}

QRectF AnswerAnimation::apply(QPainter& p, const QRectF& r, const std::optional<Effect>& e)
{
    if (!e)
        return r;
    const QRectF moved = r.translated(shakeOffset(*e), 0);
    paintGlow(p, moved, *e);
    return moved;
}
