#include "games/SentenceBoardView.h"

#include "core/Session.h"
#include "games/BoardFlags.h"
#include "games/Drapeaux.h"
#include "games/Fouillis.h"
#include "games/JeuImage.h"
#include "text/Caracteres.h"
#include "ui/CouleurVb.h"
#include "ui/InterfacePictures.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Flags, in twips at scale 1.
constexpr double kFlagHeight = 400.0;
// Room around a caption inside its label, in pixels.
constexpr int kPadding = 10;
} // namespace

SentenceBoardView::SentenceBoardView(SentenceBoard* board, Drapeaux& drapeaux, Session& session, FileLookup& files,
                                     const TwipScale& scale, QWidget* parent)
    : QWidget(parent)
    , m_board(board)
    , m_drapeaux(drapeaux)
    , m_session(session)
    , m_files(files)
    , m_scale(scale)
{
    setObjectName(u"SentenceBoardView"_s);
    setMouseTracking(true);
    buildUi();
    if (m_board)
        connect(m_board, &GameBoard::changed, this, [this] {
            loadPicture();
            DrapeauGestion();
            update();
        });
    connect(&m_drapeaux, &Drapeaux::changed, this, [this] {
        DrapeauGestion();
        update();
    });
}

QFont SentenceBoardView::wordFont(const Session& session, const TwipScale& scale)
{
    QFont f;
    f.setPointSizeF(scale.points(session.TaillePoliceMot));
    return f;
}

SentenceBoard::TextWidth SentenceBoardView::measure(const Session& session, const TwipScale& scale)
{
    const QFontMetrics fm(wordFont(session, scale));
    return [fm, scale](const QString& caption) {
        return qint32(scale.twips(fm.horizontalAdvance(caption) + kPadding));
    };
}

qint32 SentenceBoardView::labelHeight(const Session& session, const TwipScale& scale)
{
    return qint32(scale.twips(QFontMetrics(wordFont(session, scale)).height() + 6));
}

void SentenceBoardView::buildUi()
{
    m_font = wordFont(m_session, m_scale);
    m_labelHeight = m_scale.px(labelHeight(m_session, m_scale));
    m_gridFont = font();
    m_gridFont.setPointSizeF(m_scale.points(m_session.TaillePoliceTableau));
    m_gridFont.setBold(true);
    const QFontMetrics fm(m_gridFont);
    m_cellWidth = fm.horizontalAdvance(u'W') + 4;
    m_cellHeight = fm.height();
    // The 10 × 19 cells stay inside the grid's panel, whatever the screen: the cells and their letters
    // shrink together when the letter cell of the board's font would not fit.
    const double largeur = m_scale.px(m_session.LargeurJeu * 0.93) / double(Fouillis::kGridColumns);
    // The grid starts a third of the way down the game panel, which is 0.88 of the play area high.
    const double hauteur = m_scale.px(m_session.HauteurJeu * (0.88 - 0.34)) / double(Fouillis::kGridRows);
    const double reduction = std::min({1.0, largeur / m_cellWidth, hauteur / m_cellHeight});
    if (reduction < 1.0) {
        m_gridFont.setPointSizeF(m_gridFont.pointSizeF() * reduction);
        m_cellWidth = int(m_cellWidth * reduction);
        m_cellHeight = int(m_cellHeight * reduction);
    }
    // Giving a row up is an answer of its kind: a finished text takes none.
    m_flagLabels = new BoardFlags(this, m_drapeaux, m_files, [this] { return m_board && m_board->acceptsInput(); });
    loadPicture();
    DrapeauGestion();
}

SentenceBoard* SentenceBoardView::board() const
{
    return m_board.data();
}

QLabel* SentenceBoardView::flag(int slot) const
{
    return m_flagLabels ? m_flagLabels->flag(slot) : nullptr;
}

void SentenceBoardView::DrapeauGestion()
{
    if (!m_board || !m_flagLabels)
        return;
    const double e = m_session.EchelleEcran;
    const QSize size(m_scale.px(SentenceBoard::kFlagWidth * e), m_scale.px(kFlagHeight * e));
    m_flagLabels->place(size, [&](int slot) { return m_scale.px(m_board->flagTop(slot)); });
}

void SentenceBoardView::loadPicture()
{
    auto* image = qobject_cast<JeuImage*>(m_board.data());
    const QString file = image ? image->image() : QString();
    if (file == m_pictureFile)
        return;
    m_pictureFile = file;
    // Only a regular file is read: a FIFO or a device in the tree must not hold the game.
    m_picture = file.isEmpty() ? QPixmap() : InterfacePictures::loadFile(file);
}

QRect SentenceBoardView::labelRect(int t) const
{
    if (!m_board)
        return {};
    const WordLabel& l = m_board->MotAff(t);
    const BoardPanel& panel = m_board->MotFra();
    if (!panel.visible || !l.visible || l.caption.trimmed().isEmpty())
        return {};
    return QRect(m_scale.px(panel.left + l.left), m_scale.px(panel.top + l.top), m_scale.px(l.width), m_labelHeight);
}

QRect SentenceBoardView::pieceRect(int i) const
{
    if (!m_board)
        return {};
    const WordLabel& l = m_board->MotAffChoix(i);
    const BoardPanel& panel = m_board->MotFraEcran();
    if (!panel.visible || !l.visible || l.caption.isEmpty())
        return {};
    return QRect(m_scale.px(panel.left + l.left), m_scale.px(panel.top + l.top), m_scale.px(l.width), m_labelHeight);
}

QRect SentenceBoardView::cellRect(int k) const
{
    auto* fouillis = qobject_cast<Fouillis*>(m_board.data());
    if (!fouillis || !fouillis->TableauFra().visible || k < 1 || k > Fouillis::kCells)
        return {};
    const BoardPanel& panel = fouillis->TableauFra();
    const int row = (k - 1) / Fouillis::kGridColumns;
    const int column = (k - 1) % Fouillis::kGridColumns;
    return QRect(m_scale.px(panel.left) + column * m_cellWidth, m_scale.px(panel.top) + row * m_cellHeight, m_cellWidth,
                 m_cellHeight);
}

QRect SentenceBoardView::piecesPanelRect() const
{
    if (!m_board || !m_board->MotFraEcran().visible)
        return {};
    const BoardPanel& p = m_board->MotFraEcran();
    return m_scale.rect(p.left, p.top, p.width, p.height);
}

QRect SentenceBoardView::pictureRect() const
{
    auto* image = qobject_cast<JeuImage*>(m_board.data());
    if (!image || !image->TableauFra().visible)
        return {};
    const BoardPanel& grid = image->TableauFra();
    const BoardPanel& p = image->ImageImage();
    QRect r = m_scale.rect(grid.left + p.left, grid.top + p.top, p.width, p.height);
    // The frame keeps its 4 : 3 proportion inside the game panel, whose height ends above the frame's.
    const int room = m_scale.px(m_session.HauteurJeu * 0.88) - r.top();
    if (room > 0 && r.height() > room)
        r.setSize(QSize(room * 4 / 3, room));
    return r;
}

void SentenceBoardView::paintLabel(QPainter& p, const QRect& r, const WordLabel& l, bool piece) const
{
    const QRectF tile = QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    if (l.highlighted)
        p.setBrush(couleurVb(m_session.CouleurBleu));
    else
        p.setBrush(piece ? QColor(255, 255, 240, 215) : QColor(255, 255, 255, 185));
    p.drawRoundedRect(tile, 5, 5);
    if (l.border) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tile, 5, 5);
    }
    QFont f = m_font;
    f.setUnderline(l.underline);
    p.setFont(f);
    p.setPen(l.highlighted ? QColor(Qt::white) : couleurVb(l.color));
    // The label's width is frozen: a longer caption is clipped to it.
    p.save();
    p.setClipRect(r);
    p.drawText(r, Qt::AlignCenter, l.caption);
    p.restore();
}

void SentenceBoardView::paintToneMarks(QPainter& p) const
{
    const BoardPanel& panel = m_board->MotFra();
    if (!panel.visible)
        return;
    p.setPen(QPen(QColor(0x90, 0x10, 0x10), 2, Qt::SolidLine, Qt::RoundCap));
    const double k = 1.0 / m_scale.twipsPerPixel;
    for (const ToneMark& m : m_board->toneMarks()) {
        if (m.row == 1 && qobject_cast<JeuImage*>(m_board.data()))
            continue;
        qint16 line = 1;
        const double left = (panel.left + m.x) * k;
        const double w = m.width * k;
        const double inset = std::min(w * 0.18, 4.0);
        for (const TraitAccent& t : TraitsAccent(m.code, 0, m.width, line)) {
            const auto x = [&](int tx) {
                return left + inset + (m.width > 0 ? tx * (w - 2 * inset) / m.width : 0.0);
            };
            const auto y = [&](int ty) {
                return (m.bandTop + ty) * k;
            };
            p.drawLine(QPointF(x(t.x1), y(t.y1)), QPointF(x(t.x2), y(t.y2)));
        }
    }
}

void SentenceBoardView::paintGrid(QPainter& p) const
{
    auto* fouillis = qobject_cast<Fouillis*>(m_board.data());
    if (!fouillis || !fouillis->TableauFra().visible)
        return;
    p.setFont(m_gridFont);
    for (int k = 1; k <= Fouillis::kCells; ++k) {
        const QRect r = cellRect(k);
        const Fouillis::Cell& c = fouillis->Tb(k);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(couleurVb(c.color));
        p.drawText(r, Qt::AlignCenter, c.caption);
    }
}

void SentenceBoardView::paintEvent(QPaintEvent*)
{
    if (!m_board)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintGrid(p);
    const QRect picture = pictureRect();
    if (!picture.isEmpty() && !m_picture.isNull()) {
        const QPixmap scaled = m_picture.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap(picture.topLeft() + QPoint((picture.width() - scaled.width()) / 2, 0), scaled);
    }
    for (int t = 1; t <= SentenceBoard::kLabels; ++t) {
        const QRect r = labelRect(t);
        if (!r.isEmpty())
            paintLabel(p, r, m_board->MotAff(t), false);
    }
    const int dragged = m_dragging ? m_board->PieceDeplacee() : 0;
    for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
        const QRect r = pieceRect(i);
        if (!r.isEmpty())
            paintLabel(p, r, m_board->MotAffChoix(i), true);
    }
    paintToneMarks(p);
    if (dragged > 0) {
        // The outline of the piece under the pointer.
        const QRect r(m_dragPos, pieceRect(dragged).size());
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

int SentenceBoardView::labelAt(const QPoint& pos) const
{
    for (int t = 1; t <= SentenceBoard::kLabels; ++t) {
        if (labelRect(t).contains(pos))
            return t;
    }
    return 0;
}

int SentenceBoardView::pieceAt(const QPoint& pos, int except) const
{
    for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
        if (i != except && pieceRect(i).contains(pos))
            return i;
    }
    return 0;
}

int SentenceBoardView::cellAt(const QPoint& pos) const
{
    for (int k = 1; k <= Fouillis::kCells; ++k) {
        if (cellRect(k).contains(pos))
            return k;
    }
    return 0;
}

void SentenceBoardView::hover(const QPoint& pos)
{
    const int t = labelAt(pos);
    if (t != m_hoverLabel) {
        m_hoverLabel = t;
        m_board->MotFra_MouseMove();
        if (t > 0)
            m_board->MotAff_MouseMove(t);
    }
    const int i = pieceAt(pos);
    if (i != m_hoverPiece) {
        m_hoverPiece = i;
        m_board->MotAffChoix_MouseMove(i > 0 ? i : -1);
    }
}

void SentenceBoardView::mousePressEvent(QMouseEvent* event)
{
    if (!m_board || event->button() != Qt::LeftButton || !m_board->acceptsInput())
        return;
    const QPoint pos = event->position().toPoint();
    if (auto* fouillis = qobject_cast<Fouillis*>(m_board.data())) {
        if (const int k = cellAt(pos); k > 0) {
            fouillis->Tb_Click(k);
            return;
        }
    }
    if (const int i = pieceAt(pos); i > 0) {
        const QRect r = pieceRect(i);
        m_board->MotAffChoix_MouseDown(i, qint32(m_scale.twips(pos.x() - r.left())),
                                       qint32(m_scale.twips(pos.y() - r.top())));
        m_dragging = m_board->PieceDeplacee() == i;
        m_dragPos = r.topLeft();
        return;
    }
    if (const int t = labelAt(pos); t > 0) {
        // The pointer stands over the label it clicks.
        hover(pos);
        m_board->MotAff_Click(t);
    }
}

void SentenceBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_board)
        return;
    const QPoint pos = event->position().toPoint();
    if (!m_dragging) {
        hover(pos);
        return;
    }
    const int dragged = m_board->PieceDeplacee();
    const QRect from = pieceRect(dragged);
    const QPoint offset(m_scale.px(m_board->decalage().x()), m_scale.px(m_board->decalage().y()));
    m_dragPos = pos - offset;
    if (from.isEmpty())
        m_dragPos = pos;
    m_board->MotAff_DragOver(labelAt(pos) > 0 ? labelAt(pos) : -1);
    update();
}

void SentenceBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_board || event->button() != Qt::LeftButton || !m_dragging)
        return;
    m_dragging = false;
    const QPoint pos = event->position().toPoint();
    const int dragged = m_board->PieceDeplacee();
    if (const int t = labelAt(pos); t > 0) {
        m_board->MotAff_DragDrop(t);
    } else if (piecesPanelRect().contains(pos) && pieceAt(pos, dragged) == 0) {
        const QRect panel = piecesPanelRect();
        m_board->MotFraEcran_DragDrop(qint32(m_scale.twips(pos.x() - panel.left())),
                                      qint32(m_scale.twips(pos.y() - panel.top())));
    } else {
        m_board->finDeGlisser();
    }
    update();
}

void SentenceBoardView::leaveEvent(QEvent*)
{
    if (m_board && !m_dragging)
        hover(QPoint(-1, -1));
}
