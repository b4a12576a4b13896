/*
 * Draws the calligraphy box and turns pointer input into paths. setCharacter copies the outlines
 * and medians and places the numbers, all in box units. paintEvent maps box units onto square()
 * with one painter transform, so the same data fills any size. The show functions and setDrawing
 * only store state and call update(). Mouse and tablet input both go through begin, extend and
 * end, which build m_path in box units and hand it over through pathDrawn on release.
 */
#include "writing/WritingBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>

#include <algorithm>

namespace {
const QColor kPaper(0xfb, 0xf7, 0xec);
const QColor kFrame(0x8a, 0x6d, 0x3b);
const QColor kGuide(0xd9, 0xc9, 0xa8);
const QColor kGhost(0xe8, 0xdf, 0xcc);
const QColor kInk(0x1a, 0x17, 0x14);
const QColor kNumber(0xb0, 0x2a, 0x1e);
const QColor kTrace(0x2a, 0x4b, 0x8a);
const QColor kMissed(0xc0, 0x1a, 0x1a);
const QColor kHint(0xf0, 0xa8, 0x6a);

// In box units: the brush that covers a stroke around its median, the learner's pen, the numbers.
constexpr double kBrush = 190.0;
constexpr double kPen = 26.0;
constexpr double kNumberRadius = 34.0;
// Paths drawn closer than this to the last point (pixels) add no point.
constexpr double kMinStepPixels = 1.5;

// Rebuilds a QPainterPath from stored elements. QuadTo reads a control point and an end point, and
// CubicTo reads two control points and an end point, in QPainterPath's order.
QPainterPath outlinePath(const QList<Traits::PathElement>& elements)
{
    using Type = Traits::PathElement::Type;
    QPainterPath path;
    for (const Traits::PathElement& e : elements) {
        switch (e.type) {
        case Type::MoveTo:
            path.moveTo(e.points[0]);
            break;
        case Type::LineTo:
            path.lineTo(e.points[0]);
            break;
        case Type::QuadTo:
            path.quadTo(e.points[0], e.points[1]);
            break;
        case Type::CubicTo:
            path.cubicTo(e.points[0], e.points[1], e.points[2]);
            break;
        case Type::Close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

QPolygonF polyline(const QList<QPointF>& points)
{
    return QPolygonF(points);
}

// Beside the start of each stroke, pushed back from its way so that it does not hide the ink; moved
// aside when it would cover the number of an earlier stroke that starts close by.
QList<QPointF> numberPlaces(const QList<QList<QPointF>>& medians)
{
    QList<QPointF> places;
    const auto inBox = [](QPointF p) {
        return QPointF(std::clamp(p.x(), kNumberRadius, Traits::kBoxSize - kNumberRadius),
                       std::clamp(p.y(), kNumberRadius, Traits::kBoxSize - kNumberRadius));
    };
    for (const QList<QPointF>& m : medians) {
        // Each median needs at least two points: its first segment gives the stroke's way. A
        // zero-length first segment falls back to pointing right.
        QPointF way = m[1] - m[0];
        const double n = std::hypot(way.x(), way.y());
        way = n > 0.0 ? way / n : QPointF(1, 0);
        const QPointF across(-way.y(), way.x());
        // Example: a stroke from (100, 100) heading right gives step 40.8 and candidates (59.2,
        // 100), (100, 157.1), (100, 42.9) and (-6.1, 100), the last clamped to x = 34. The first
        // candidate standing 68 units from every earlier number is taken; if none does, the first
        // candidate is used anyway.
        const double step = kNumberRadius * 1.2;
        QPointF chosen = inBox(m[0] - way * step);
        for (const QPointF& candidate :
             {m[0] - way * step, m[0] + across * step * 1.4, m[0] - across * step * 1.4, m[0] - way * step * 2.6}) {
            const QPointF at = inBox(candidate);
            const bool clear = std::all_of(places.cbegin(), places.cend(), [at](QPointF other) {
                return std::hypot(at.x() - other.x(), at.y() - other.y()) >= 2.0 * kNumberRadius;
            });
            if (clear) {
                chosen = at;
                break;
            }
        }
        places << chosen;
    }
    return places;
}
} // namespace

WritingBox::WritingBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("writingBox"));
    // WA_OpaquePaintEvent tells Qt not to clear the widget before painting, so paintGrid fills the
    // whole rect itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setMinimumSize(120, 120);
}

// Keeps copies of the data, not the pointer, and resets every animation and tracing field so
// nothing of the previous character is drawn. With nullptr the lists are empty and the mode is
// Empty, in which only the grid is painted.
void WritingBox::setCharacter(const Traits::CharacterStrokes* strokes)
{
    m_outlines.clear();
    m_medians.clear();
    if (strokes) {
        for (const Traits::Stroke& s : strokes->strokes) {
            m_outlines << outlinePath(s.outline);
            m_medians << s.median;
        }
    }
    m_numbers = numberPlaces(m_medians);
    m_mode = strokes ? Mode::Watching : Mode::Empty;
    m_state = {};
    m_traced = 0;
    m_hint = -1;
    m_missed.clear();
    m_path.clear();
    m_pressed = false;
    update();
}

void WritingBox::showAnimation(const StrokeAnimation::State& state)
{
    if (m_mode == Mode::Empty)
        return;
    m_mode = Mode::Watching;
    m_state = state;
    update();
}

void WritingBox::showTracing(int traced, int hint)
{
    if (m_mode == Mode::Empty)
        return;
    m_mode = Mode::Tracing;
    m_traced = traced;
    m_hint = hint;
    update();
}

void WritingBox::showMissed(const QList<QPointF>& path)
{
    m_missed = path;
    update();
}

void WritingBox::setDrawing(bool on)
{
    m_drawingAllowed = on;
    // Turning drawing off also drops a path under way, so a later release emits nothing.
    if (!on) {
        m_pressed = false;
        m_path.clear();
    }
    update();
}

QRectF WritingBox::square() const
{
    // The square is 2 pixels smaller than the shorter side, never under 1, and centred: a 300×200
    // widget gives side 198 at (51, 1).
    const double side = std::max(1, std::min(width(), height()) - 2);
    return QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side);
}

QPointF WritingBox::toBox(QPointF widgetPoint) const
{
    const QRectF sq = square();
    // toBox and toWidget are inverses and follow the current size, so paths kept in box units stay
    // in place across a resize.
    return (widgetPoint - sq.topLeft()) * (Traits::kBoxSize / sq.width());
}

QPointF WritingBox::toWidget(QPointF boxPoint) const
{
    const QRectF sq = square();
    return sq.topLeft() + boxPoint * (sq.width() / Traits::kBoxSize);
}

void WritingBox::paintGrid(QPainter& p, const QRectF& sq) const
{
    p.fillRect(rect(), palette().window());
    p.fillRect(sq, kPaper);
    QPen guide(kGuide, 1, Qt::DashLine);
    p.setPen(guide);
    const QPointF c = sq.center();
    p.drawLine(QPointF(sq.left(), c.y()), QPointF(sq.right(), c.y()));
    p.drawLine(QPointF(c.x(), sq.top()), QPointF(c.x(), sq.bottom()));
    p.drawLine(sq.topLeft(), sq.bottomRight());
    p.drawLine(sq.topRight(), sq.bottomLeft());
    p.setPen(QPen(kFrame, 2));
    p.setBrush(Qt::NoBrush);
    // Inset by 1 pixel so the 2-pixel frame falls inside the square.
    p.drawRect(sq.adjusted(1, 1, -1, -1));
}

void WritingBox::paintNumber(QPainter& p, int stroke, const QColor& colour) const
{
    if (stroke < 0 || stroke >= m_numbers.size())
        return;
    const QPointF at = m_numbers[stroke];
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, kNumberRadius, kNumberRadius);
    QFont f = font();
    // The painter is scaled, so sizes are in box units: a disc of radius 34 with text 44 units
    // high.
    f.setPixelSize(int(kNumberRadius * 1.3));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(at.x() - kNumberRadius, at.y() - kNumberRadius, 2 * kNumberRadius, 2 * kNumberRadius),
               Qt::AlignCenter, QString::number(stroke + 1));
}

void WritingBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF sq = square();
    paintGrid(p, sq);
    if (m_mode == Mode::Empty)
        return;
    p.save();
    p.translate(sq.topLeft());
    p.scale(sq.width() / Traits::kBoxSize, sq.height() / Traits::kBoxSize);
    p.setPen(Qt::NoPen);

    // The ghost of the whole character, then the ink.
    const int whole = m_mode == Mode::Watching ? m_state.complete : m_traced;
    for (qsizetype i = 0; i < m_outlines.size(); ++i)
        p.fillPath(m_outlines[i], i < whole ? kInk : kGhost);
    if (m_mode == Mode::Watching && m_state.partial > 0.0 && m_state.complete < m_outlines.size()) {
        // The brush along the median so far, kept inside the stroke's outline.
        p.save();
        // The stroke under way: the median up to partial is drawn with a round pen kBrush wide,
        // and the clip trims it to that stroke's outline.
        p.setClipPath(m_outlines[m_state.complete]);
        QPen brush(kInk, kBrush, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(brush);
        p.drawPolyline(polyline(Traits::polylineUpTo(m_medians[m_state.complete], m_state.partial)));
        p.restore();
    }
    // The hinted stroke is filled in the hint colour with its median dashed over it.
    if (m_mode == Mode::Tracing && m_hint >= 0 && m_hint < m_outlines.size()) {
        p.fillPath(m_outlines[m_hint], kHint);
        p.setPen(QPen(kNumber, kPen * 0.6, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(polyline(m_medians[m_hint]));
    }

    // Numbers: every stroke begun while watching; the strokes traced and the hint while tracing.
    if (m_mode == Mode::Watching) {
        for (int i = 0; i < std::min(int(m_medians.size()), m_state.begun()); ++i)
            paintNumber(p, i, kNumber);
    } else {
        for (int i = 0; i < std::min(int(m_medians.size()), m_traced); ++i)
            paintNumber(p, i, kNumber);
        if (m_hint >= 0)
            paintNumber(p, m_hint, kHint.darker(160));
    }

    p.setBrush(Qt::NoBrush);
    if (!m_missed.isEmpty()) {
        p.setPen(QPen(kMissed, kPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(polyline(m_missed));
    }
    if (!m_path.isEmpty()) {
        p.setPen(QPen(kTrace, kPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A press with no movement yet gives a one-point path, drawn as a dot.
        if (m_path.size() == 1)
            p.drawPoint(m_path.first());
        else
            p.drawPolyline(polyline(m_path));
    }
    p.restore();
}

void WritingBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

void WritingBox::begin(QPointF widgetPoint)
{
    // Only while tracing with drawing allowed does a press start a path; its first point is stored
    // in box units.
    if (!m_drawingAllowed || m_mode != Mode::Tracing)
        return;
    m_pressed = true;
    m_path = {toBox(widgetPoint)};
    update();
}

void WritingBox::extend(QPointF widgetPoint)
{
    if (!m_pressed)
        return;
    const QPointF b = toBox(widgetPoint);
    const QPointF last = toWidget(m_path.last());
    // The step is measured in widget pixels, not box units, so the filter behaves the same at any
    // size.
    if (std::hypot(widgetPoint.x() - last.x(), widgetPoint.y() - last.y()) < kMinStepPixels)
        return;
    m_path << b;
    update();
}

void WritingBox::end(QPointF widgetPoint)
{
    if (!m_pressed)
        return;
    extend(widgetPoint);
    m_pressed = false;
    // m_path is emptied before the signal, so a slot that repaints or restarts drawing sees no old
    // points.
    const QList<QPointF> path = std::exchange(m_path, {});
    update();
    Q_EMIT pathDrawn(path);
}

void WritingBox::mousePressEvent(QMouseEvent* event)
{
    // Only the left button starts or ends a path; moves extend it whatever the buttons, since
    // extend checks m_pressed.
    if (event->button() == Qt::LeftButton)
        begin(event->position());
    event->accept();
}

void WritingBox::mouseMoveEvent(QMouseEvent* event)
{
    extend(event->position());
    event->accept();
}

void WritingBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        end(event->position());
    event->accept();
}

void WritingBox::tabletEvent(QTabletEvent* event)
{
    // The pen draws as the mouse does; taken here, it is not given again as mouse events.
    switch (event->type()) {
    case QEvent::TabletPress:
        begin(event->position());
        break;
    case QEvent::TabletMove:
        extend(event->position());
        break;
    case QEvent::TabletRelease:
        end(event->position());
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}
