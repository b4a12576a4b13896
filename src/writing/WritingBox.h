#pragma once

#include "writing/StrokeAnimation.h"
#include "writing/StrokeData.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

class QTabletEvent;

// The calligraphy box of the writing window: a square of rice paper ruled in a cross and two
// diagonals, where a character is written stroke by stroke or traced by the learner. It shows what it
// is told (the strokes written so far, the one under way, the strokes traced, a hint, a missed path) and
// reports each path drawn in it with the mouse or a tablet pen, in box units. It holds no rules.
class WritingBox : public QWidget
{
    Q_OBJECT
public:
    explicit WritingBox(QWidget* parent = nullptr);

    // The character shown; nullptr shows an empty box.
    void setCharacter(const Traits::CharacterStrokes* strokes);
    // Watching: the strokes written so far (a ghost of the whole character beneath), numbered.
    void showAnimation(const StrokeAnimation::State& state);
    // Tracing: strokes 0 … traced - 1 are drawn; `hint` (-1: none) is shown to follow; an input path may
    // be drawn.
    void showTracing(int traced, int hint);
    // A path that missed, shown in red until cleared (an empty list).
    void showMissed(const QList<QPointF>& path);
    // Whether the learner can draw in the box.
    void setDrawing(bool on);

    // The square of the box inside the widget, and the passage between its units and the widget's pixels.
    QRectF square() const;
    QPointF toBox(QPointF widgetPoint) const;
    QPointF toWidget(QPointF boxPoint) const;

    const QList<QPointF>& missed() const { return m_missed; }
    bool drawing() const { return m_drawingAllowed; }

Q_SIGNALS:
    // A path drawn from a press to its release, in box units.
    void pathDrawn(const QList<QPointF>& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;

private:
    enum class Mode { Empty, Watching, Tracing };

    void begin(QPointF widgetPoint);
    void extend(QPointF widgetPoint);
    void end(QPointF widgetPoint);
    void paintGrid(QPainter& p, const QRectF& square) const;
    void paintNumber(QPainter& p, int stroke, const QColor& colour) const;

    Mode m_mode {Mode::Empty};
    QList<QPainterPath> m_outlines; // box units
    QList<QList<QPointF>> m_medians;
    QList<QPointF> m_numbers; // where each stroke's number stands, clear of the numbers before it
    StrokeAnimation::State m_state;
    int m_traced {0};
    int m_hint {-1};
    QList<QPointF> m_missed;
    QList<QPointF> m_path; // the path being drawn, box units
    bool m_pressed {false};
    bool m_drawingAllowed {false};
};
