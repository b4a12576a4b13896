#pragma once

#include "games/GameBoard.h"

#include <QObject>
#include <QPointF>
#include <QRectF>

#include <chrono>
#include <functional>
#include <optional>

class Clock;
class QPainter;

// How the board views show each answer: a right answer glows on what it filled, a wrong one shakes what
// it came from, for about a quarter of a second. The effect is drawn from the injected clock's time: a
// frame is asked for every 40 ms until the effect is over. Nothing waits: input and sounds go on while it
// runs, and a new answer starts its own effect beside the others.
class AnswerAnimation : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDuration {250};
    static constexpr std::chrono::milliseconds kFrame {40};

    // The state of one item at this moment: glowing (right) or shaking (wrong), and how far (0 … 1).
    struct Effect
    {
        bool right {false};
        double progress {0.0};
    };

    // `enabled` tells whether the learner wants the answers shown (the setting AnimateAnswers).
    AnswerAnimation(Clock& clock, std::function<bool()> enabled, QObject* parent = nullptr);

    // Starts the effect of an answer (nothing when the animations are off).
    void start(const AnswerFeedback& feedback);
    // The effect on item `index` of `place`, none when it is still.
    std::optional<Effect> effect(AnswerFeedback::Place place, int index) const;
    // Whether an effect is under way.
    bool running() const;
    // Every effect stopped (a new board, the animations switched off).
    void clear();

    // Drawing: the sideways offset of a shaking item, and a glow behind a rectangle.
    static double shakeOffset(const Effect& e, double amplitude = 6.0);
    static void paintGlow(QPainter& p, const QRectF& r, const Effect& e);
    // The effect drawn on a rectangle: the rectangle moved by the shake, glow painted behind it.
    static QRectF apply(QPainter& p, const QRectF& r, const std::optional<Effect>& e);

Q_SIGNALS:
    // A frame is due: the view repaints.
    void frame();

private:
    struct Running
    {
        AnswerFeedback feedback;
        std::chrono::milliseconds start {0};
    };
    void tick();

    Clock& m_clock;
    std::function<bool()> m_enabled;
    QList<Running> m_running;
    bool m_ticking {false};
};
