/*
 * Draws a SentenceBoard in a widget and turns mouse and keyboard input into calls on the board.
 * The board keeps its geometry in twips; every rectangle here is converted to pixels through
 * TwipScale, and labelRect, pieceRect and cellRect return an empty rectangle for anything not
 * shown, which hit testing, painting and the keyboard focus all rely on. The board's changed
 * signal reloads the picture, places the flags, repairs the focus and repaints, while answerShown
 * starts an AnswerAnimation whose frames repaint and whose effects move and scale tiles. The
 * widget holds the drag state and the piece picked by the keyboard in m_dragging, m_dragPos and
 * m_picked, while the board holds which piece is being dragged.
 */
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
#include <QKeyEvent>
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
                                     const TwipScale& scale, Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_board(board)
    , m_drapeaux(drapeaux)
    , m_session(session)
    , m_files(files)
    , m_scale(scale)
{
    setObjectName(u"SentenceBoardView"_s);
    setMouseTracking(true);
    // The setting is read each time an animation asks, so turning AnimateAnswers off takes effect
    // on the next answer.
    m_animation = new AnswerAnimation(
        clock, [this] { return isTrue(m_session.AnimateAnswers); }, this);
    // Each animation frame only asks for a repaint; paintEvent reads the current effects.
    connect(m_animation, &AnswerAnimation::frame, this, qOverload<>(&QWidget::update));
    buildUi();
    if (m_board) {
        // The picture, flags and focus are brought up to date before the repaint, so the focus
        // never outlines an item the board has just removed.
        connect(m_board, &GameBoard::changed, this, [this] {
            loadPicture();
            DrapeauGestion();
            keepFocus();
            update();
        });
        connect(m_board, &GameBoard::answerShown, m_animation, &AnswerAnimation::start);
    }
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
    // The lambda holds its own copy of the metrics and the scale, so widths stay in the font the
    // board was built with. Each width is the pixel advance plus 10 pixels of padding, turned into
    // twips.
    return [fm, scale](const QString& caption) {
        return qint32(scale.twips(fm.horizontalAdvance(caption) + kPadding));
    };
}

qint32 SentenceBoardView::labelHeight(const Session& session, const TwipScale& scale)
{
    // A label is the font's line height plus 6 pixels, in twips, as the board expects.
    return qint32(scale.twips(QFontMetrics(wordFont(session, scale)).height() + 6));
}

void SentenceBoardView::buildUi()
{
    m_font = wordFont(m_session, m_scale);
    // The same height back in pixels, used for every label and piece rectangle.
    m_labelHeight = m_scale.px(labelHeight(m_session, m_scale));
    m_gridFont = font();
    m_gridFont.setPointSizeF(m_scale.points(m_session.TaillePoliceTableau));
    m_gridFont.setBold(true);
    const QFontMetrics fm(m_gridFont);
    // A cell is the width of 'W' plus 4 pixels, so the widest letter fits.
    m_cellWidth = fm.horizontalAdvance(u'W') + 4;
    m_cellHeight = fm.height();
    // The 10 × 19 cells stay inside the grid's panel, whatever the screen: the cells and their letters
    // shrink together when the letter cell of the board's font would not fit.
    const double largeur = m_scale.px(m_session.LargeurJeu * 0.93) / double(Fouillis::kGridColumns);
    // The grid starts a third of the way down the game panel, which is 0.88 of the play area high.
    const double hauteur = m_scale.px(m_session.HauteurJeu * (0.88 - 0.34)) / double(Fouillis::kGridRows);
    // Cells only ever shrink: with a cell 30 pixels wide and 24 pixels of room per column, the
    // reduction is 0.8 and the font and both cell sizes are multiplied by 0.8.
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
    // A flag is 600 by 400 twips at scale 1, multiplied by the screen scale EchelleEcran.
    const QSize size(m_scale.px(SentenceBoard::kFlagWidth * e), m_scale.px(kFlagHeight * e));
    m_flagLabels->place(size, [&](int slot) { return m_scale.px(m_board->flagTop(slot)); });
}

void SentenceBoardView::loadPicture()
{
    auto* image = qobject_cast<JeuImage*>(m_board.data());
    const QString file = image ? image->image() : QString();
    // The same file name means no reload, so the repeated changed signals cost nothing.
    if (file == m_pictureFile)
        return;
    m_pictureFile = file;
    // Only a regular file is read: a FIFO or a device in the tree must not hold the game.
    if (file.isEmpty())
        m_picture.clear();
    else
        m_picture.load(m_files, file);
}

QPixmap SentenceBoardView::shownPicture()
{
    const QRect picture = pictureRect();
    // The picture is rendered for the rectangle's size and the screen's device pixel ratio; no
    // rectangle, no picture.
    return picture.isEmpty() ? QPixmap() : m_picture.at(picture.size(), devicePixelRatioF());
}

QRect SentenceBoardView::labelRect(int t) const
{
    if (!m_board)
        return {};
    const WordLabel& l = m_board->MotAff(t);
    const BoardPanel& panel = m_board->MotFra();
    // A blank caption gives no rectangle, so such a label is neither drawn, nor hit, nor
    // focusable.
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
    // Pieces are tested on an untrimmed caption, since a placed piece has its caption cleared.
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
    // Cells run row by row: with 10 columns, k = 12 lies in row 1, column 1, both counted from 0.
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
    // When the frame would run past the game panel, it is cut to the room left at 4 : 3: 300
    // pixels of room against a frame 360 high gives 400 by 300.
    if (room > 0 && r.height() > room)
        r.setSize(QSize(room * 4 / 3, room));
    return r;
}

void SentenceBoardView::paintLabel(QPainter& p, const QRect& r0, const WordLabel& l, bool piece, const QString& text,
                                   const std::optional<AnswerAnimation::Effect>& effect) const
{
    // The effect is applied to the painter and gives back the rectangle to draw into, so the tile
    // and its text move together.
    const QRect r = AnswerAnimation::apply(p, QRectF(r0), effect).toRect();
    const QRectF tile = QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    // A lit slot is drawn solid blue under white text; otherwise pieces and labels get slightly
    // different translucent tiles.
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
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

QList<SentenceBoardView::Tile> SentenceBoardView::wordTiles() const
{
    QList<Tile> tiles;
    if (!m_board)
        return tiles;
    for (int t = 1; t <= SentenceBoard::kLabels; ++t) {
        const QRect r = labelRect(t);
        if (r.isEmpty())
            continue;
        // A tile covers labels label … last; for a word that is not joined both are t.
        Tile tile {r, m_board->MotAff(t).caption, t, t};
        // A word cut in two and rebuilt reads as one word: one tile over both halves.
        if (const int next = m_board->joinedWith(t); next > 0 && !labelRect(next).isEmpty()) {
            tile.rect = r.united(labelRect(next));
            tile.text = m_board->MotAff(t).caption.trimmed() + m_board->MotAff(next).caption.trimmed();
            tile.last = next;
            // t jumps to the second half so the loop's step goes past it and it is not drawn as a
            // tile of its own.
            t = next;
        }
        tiles << tile;
    }
    return tiles;
}

QRectF SentenceBoardView::toneMarkRect(const ToneMark& m) const
{
    const BoardPanel& panel = m_board->MotFra();
    const double k = 1.0 / m_scale.twipsPerPixel;
    const double top = m.bandTop * k;
    const double height = kHauteurBandeAccent * k;
    // Over the letter as it is drawn: the word's text centred in its tile, measured letter by letter.
    for (const Tile& tile : wordTiles()) {
        if (m.label < tile.label || m.label > tile.last)
            continue;
        const QString mot = tile.text.trimmed();
        // When the word shown does not have the letter count of the mark, the mark falls back to
        // the even split below.
        if (mot.size() != m.letters || m.letter < 0 || m.letter >= mot.size())
            break;
        const QFontMetricsF fm(m_font);
        // The text is centred in the tile, so the word starts at half the spare width plus the
        // width of any leading spaces before the trimmed word.
        const double left = tile.rect.left() + (tile.rect.width() - fm.horizontalAdvance(tile.text)) / 2.0
            + fm.horizontalAdvance(tile.text.left(tile.text.indexOf(mot)));
        const double x = left + fm.horizontalAdvance(mot.left(m.letter));
        return QRectF(x, top, fm.horizontalAdvance(mot.mid(m.letter, 1)), height);
    }
    // A word not shown as written (a slot, a " ? "): the marks share the label's width.
    return QRectF((panel.left + m.x) * k, top, m.width * k, height);
}

void SentenceBoardView::paintToneMarks(QPainter& p) const
{
    const BoardPanel& panel = m_board->MotFra();
    if (!panel.visible)
        return;
    p.setPen(QPen(QColor(0x90, 0x10, 0x10), 2, Qt::SolidLine, Qt::RoundCap));
    for (const ToneMark& m : m_board->toneMarks()) {
        // In the Image game the marks of row 1 are not drawn.
        if (m.row == 1 && qobject_cast<JeuImage*>(m_board.data()))
            continue;
        const QRectF box = toneMarkRect(m);
        // The strokes keep 18 % of the box width clear on each side, at most 4 pixels.
        const double inset = std::min(box.width() * 0.18, 4.0);
        const double k = box.height() / kHauteurBandeAccent;
        qint16 line = 1;
        for (const TraitAccent& t : TraitsAccent(m.code, 0, 1000, line)) {
            const auto x = [&](int tx) {
                // Stroke coordinates run from 0 to 1000 across the inset width, and vertically in
                // band units scaled to the box height.
                return box.left() + inset + tx * (box.width() - 2 * inset) / 1000.0;
            };
            const auto y = [&](int ty) {
                return box.top() + ty * k;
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
        const QRectF cell = AnswerAnimation::apply(p, QRectF(r), effectOf(AnswerFeedback::Place::GridCell, k));
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRect(cell.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(couleurVb(c.color));
        p.drawText(cell, Qt::AlignCenter, c.caption);
    }
}

void SentenceBoardView::paintEvent(QPaintEvent*)
{
    if (!m_board)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Painting order sets what covers what: grid, picture, words, pieces, tone marks, focus, then
    // the drag outline on top.
    paintGrid(p);
    // The picture with the screen's pixels: drawn from its vector source at that size when it has one.
    if (const QPixmap shown = shownPicture(); !shown.isNull()) {
        const QRect picture = pictureRect();
        const QSizeF size = shown.deviceIndependentSize();
        // The picture is centred across the frame at its top, at its device-independent size.
        p.drawPixmap(QRectF(QPointF(picture.left() + (picture.width() - size.width()) / 2, picture.top()), size), shown,
                     QRectF(shown.rect()));
    }
    for (const Tile& tile : wordTiles()) {
        auto effect = effectOf(AnswerFeedback::Place::Label, tile.label);
        // A joined tile is animated when either half has an effect.
        if (!effect && tile.last != tile.label)
            effect = effectOf(AnswerFeedback::Place::Label, tile.last);
        paintLabel(p, tile.rect, m_board->MotAff(tile.label), false, tile.text, effect);
    }
    // The outline is drawn only while this widget is dragging.
    const int dragged = m_dragging ? m_board->PieceDeplacee() : 0;
    for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
        const QRect r = pieceRect(i);
        if (!r.isEmpty())
            paintLabel(p, r, m_board->MotAffChoix(i), true, m_board->MotAffChoix(i).caption,
                       effectOf(AnswerFeedback::Place::Piece, i));
    }
    paintToneMarks(p);
    if (const QRect f = focusRect(); !f.isEmpty()) {
        // The keyboard's focus, and the piece it holds.
        if (m_picked > 0) {
            p.setPen(QPen(QColor(0x10, 0x60, 0xd0), 3, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(pieceRect(m_picked)).adjusted(-3, -3, 3, 3), 6, 6);
        }
        p.setPen(QPen(QColor(0xff, 0x8c, 0x00), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(f).adjusted(-3, -3, 3, 3), 6, 6);
    }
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
        // The first label whose rectangle holds the point, or 0; labels not shown have empty
        // rectangles and never match.
        if (labelRect(t).contains(pos))
            return t;
    }
    return 0;
}

int SentenceBoardView::pieceAt(const QPoint& pos, int except) const
{
    for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
        // except leaves out the dragged piece, so releasing it over its own place counts as the
        // empty panel.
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
        // The board hears of a label change only: highlights are cleared first, then the new
        // label, if any, gets its hover.
        m_board->MotFra_MouseMove();
        if (t > 0)
            m_board->MotAff_MouseMove(t);
    }
    const int i = pieceAt(pos);
    if (i != m_hoverPiece) {
        m_hoverPiece = i;
        // -1 when the pointer is over no piece, which turns every piece black.
        m_board->MotAffChoix_MouseMove(i > 0 ? i : -1);
    }
}

void SentenceBoardView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button presses, and only while the board accepts input.
    if (!m_board || event->button() != Qt::LeftButton || !m_board->acceptsInput())
        return;
    const QPoint pos = event->position().toPoint();
    // In the Fouillis game the grid cells take the click before anything else.
    if (auto* fouillis = qobject_cast<Fouillis*>(m_board.data())) {
        if (const int k = cellAt(pos); k > 0) {
            fouillis->Tb_Click(k);
            return;
        }
    }
    if (const int i = pieceAt(pos); i > 0) {
        const QRect r = pieceRect(i);
        // The grab point is given in twips from the piece's top left, which is what the board
        // stores as its offset.
        m_board->MotAffChoix_MouseDown(i, qint32(m_scale.twips(pos.x() - r.left())),
                                       qint32(m_scale.twips(pos.y() - r.top())));
        // Dragging starts here only if the board took this piece as the one being dragged.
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
    // The board's offset back in pixels, so the outline keeps the grab point under the pointer.
    const QPoint offset(m_scale.px(m_board->decalage().x()), m_scale.px(m_board->decalage().y()));
    m_dragPos = pos - offset;
    // If the dragged piece is no longer shown, the outline follows the pointer itself.
    if (from.isEmpty())
        m_dragPos = pos;
    // -1 over no label clears every highlight.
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
    // The pointer now stands over whatever the drag was released on: the hover colours follow it, so
    // that the piece dragged does not stay lit.
    m_hoverLabel = -1;
    m_hoverPiece = -1;
    if (m_board)
        hover(pos);
    update();
}

void SentenceBoardView::leaveEvent(QEvent*)
{
    // During a drag the highlights stay when the pointer leaves; otherwise a point outside
    // everything clears them.
    if (m_board && !m_dragging)
        hover(QPoint(-1, -1));
}

// ---- Answers seen --------------------------------------------------------------------------------

std::optional<AnswerAnimation::Effect> SentenceBoardView::effectOf(AnswerFeedback::Place place, int index) const
{
    // Without an animation no tile has an effect.
    return m_animation ? m_animation->effect(place, index) : std::nullopt;
}

// ---- Keyboard ------------------------------------------------------------------------------------

QList<SentenceBoardView::Focus> SentenceBoardView::focusables() const
{
    QList<Focus> out;
    if (!m_board)
        return out;
    // The Fouillis game focuses its grid cells only.
    if (qobject_cast<Fouillis*>(m_board.data())) {
        for (int k = 1; k <= Fouillis::kCells; ++k) {
            if (!cellRect(k).isEmpty())
                out << Focus {FocusKind::Cell, k};
        }
        return out;
    }
    const int n = m_board->numero();
    if (n == kPuzzle || n == kMotBrise) {
        // The pieces in the order they are laid out, line by line, then the slots still empty.
        QList<int> pieces;
        for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
            if (!pieceRect(i).isEmpty())
                pieces << i;
        }
        // The sort is stable, so pieces on the same spot keep their index order.
        std::stable_sort(pieces.begin(), pieces.end(), [this](int a, int b) {
            const QRect ra = pieceRect(a);
            const QRect rb = pieceRect(b);
            return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
        });
        for (const int i : pieces)
            out << Focus {FocusKind::Piece, i};
        for (int t = 1; t <= SentenceBoard::kLabels; ++t) {
            const WordLabel& l = m_board->MotAff(t);
            // Only slots still empty can take a piece, so only they are focusable.
            if (!labelRect(t).isEmpty() && l.border && l.caption == SentenceBoard::kSlot)
                out << Focus {FocusKind::Label, t};
        }
        return out;
    }
    // The words: row 1 chooses the key word looked for in "Où est le Mot"; the picture stands for it in
    // "Image".
    for (int t = n == kImage ? 16 : 1; t <= SentenceBoard::kLabels; ++t) {
        // Punctuation is never focusable.
        if (!labelRect(t).isEmpty() && !SentenceBoard::isPunctuation(m_board->MotAff(t).caption.trimmed()))
            out << Focus {FocusKind::Label, t};
    }
    return out;
}

QRect SentenceBoardView::focusItemRect(const Focus& f) const
{
    switch (f.kind) {
    case FocusKind::Piece:
        return pieceRect(f.index);
    case FocusKind::Label:
        return labelRect(f.index);
    case FocusKind::Cell:
        return cellRect(f.index);
    case FocusKind::None:
        break;
    }
    return {};
}

QRect SentenceBoardView::focusRect() const
{
    return focusItemRect(m_focus);
}

int SentenceBoardView::firstEmptySlot() const
{
    // Pieces come first in the list and, in the piece games, the labels in it are empty slots, so
    // the first label is the first empty slot.
    for (const Focus& f : focusables()) {
        if (f.kind == FocusKind::Label)
            return f.index;
    }
    return 0;
}

void SentenceBoardView::setFocusTo(const Focus& f)
{
    m_focus = f;
    // A piece held over a slot lights the slot, as a drag does.
    if (m_picked > 0 && m_board)
        m_board->MotAff_DragOver(f.kind == FocusKind::Label ? f.index : -1);
    update();
}

void SentenceBoardView::keepFocus()
{
    // The held piece is let go once the board no longer drags it.
    if (m_picked > 0 && (!m_board || m_board->PieceDeplacee() != m_picked))
        m_picked = 0;
    if (m_focus.kind == FocusKind::None)
        return;
    const QList<Focus> all = focusables();
    if (all.contains(m_focus))
        return;
    // The item went away (a piece placed, a slot filled): the focus goes to the next one of its kind.
    Focus next;
    for (const Focus& f : all) {
        // The next item of the same kind with a higher index, else the first item of the list.
        if (f.kind == m_focus.kind && f.index > m_focus.index) {
            next = f;
            break;
        }
    }
    if (next.kind == FocusKind::None && !all.isEmpty())
        next = all.front();
    m_focus = next;
}

void SentenceBoardView::moveFocus(int key)
{
    const QList<Focus> all = focusables();
    if (all.isEmpty())
        return;
    const qsizetype at = all.indexOf(m_focus);
    if (at < 0) {
        setFocusTo(all.front());
        return;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Backtab steps by size − 1, one back modulo the size: with 5 items, from 0 it goes to 4.
        const qsizetype step = key == Qt::Key_Tab ? 1 : all.size() - 1;
        setFocusTo(all[(at + step) % all.size()]);
        return;
    }
    // The arrows: the nearest item of the same kind in that direction, on the same line for left and
    // right; along the list when there is none.
    const QPointF from = QRectF(focusItemRect(m_focus)).center();
    const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
    const double sign = (key == Qt::Key_Right || key == Qt::Key_Down) ? 1.0 : -1.0;
    const Focus* best = nullptr;
    double bestScore = 0.0;
    for (const Focus& f : all) {
        if (f.kind != m_focus.kind || f == m_focus)
            continue;
        const QPointF c = QRectF(focusItemRect(f)).center();
        const double along = (horizontal ? c.x() - from.x() : c.y() - from.y()) * sign;
        const double across = std::abs(horizontal ? c.y() - from.y() : c.x() - from.x());
        // A candidate must lie ahead by more than half a pixel and, for left and right, within
        // half the current item's height of its line.
        if (along <= 0.5 || (horizontal && across > focusItemRect(m_focus).height() / 2.0))
            continue;
        // Distance across counts three times: 80 ahead and 10 across scores 110, beating 40 ahead
        // and 30 across at 130.
        const double score = along + 3.0 * across;
        if (!best || score < bestScore) {
            best = &f;
            bestScore = score;
        }
    }
    // Up and down with nothing in that direction leave the focus where it is.
    if (best)
        setFocusTo(*best);
    else if (horizontal)
        setFocusTo(all[(at + (sign > 0 ? 1 : all.size() - 1)) % all.size()]);
}

void SentenceBoardView::activate()
{
    if (!m_board || !m_board->acceptsInput())
        return;
    switch (m_focus.kind) {
    case FocusKind::Piece:
        // The piece is picked at its corner; the board may refuse it.
        m_board->MotAffChoix_MouseDown(m_focus.index, 0, 0);
        if (m_board->PieceDeplacee() == m_focus.index) {
            m_picked = m_focus.index;
            // The focus jumps to the first empty slot, ready for the drop.
            if (const int slot = firstEmptySlot())
                setFocusTo(Focus {FocusKind::Label, slot});
        }
        break;
    case FocusKind::Label:
        if (m_picked > 0) {
            const int piece = m_picked;
            m_picked = 0;
            m_board->MotAff_DragDrop(m_focus.index);
            // A wrong drop leaves the piece where it was, in the learner's hand no more; after a right
            // one the focus goes back to the pieces left.
            if (m_board && m_board->MotAffChoix(piece).visible) {
                m_focus = Focus {FocusKind::Piece, piece};
            } else {
                const QList<Focus> all = focusables();
                if (!all.isEmpty() && all.front().kind == FocusKind::Piece)
                    m_focus = all.front();
            }
            keepFocus();
            update();
        } else if (m_board->numero() == kOuEstLeMot || m_board->numero() == kImage) {
            // The word under the focus is the word under the pointer.
            const int t = m_focus.index;
            // The pointer's sequence is replayed: highlights cleared, hover on the word, click,
            // then highlights cleared again.
            m_board->MotFra_MouseMove();
            m_board->MotAff_MouseMove(t);
            m_board->MotAff_Click(t);
            if (m_board)
                m_board->MotFra_MouseMove();
        }
        break;
    case FocusKind::Cell:
        if (auto* fouillis = qobject_cast<Fouillis*>(m_board.data()))
            fouillis->Tb_Click(m_focus.index);
        break;
    case FocusKind::None:
        moveFocus(Qt::Key_Tab);
        break;
    }
}

bool SentenceBoardView::keyPress(QKeyEvent* event)
{
    // With Ctrl, Alt or Meta held the key is left to others; Shift alone is allowed.
    if (!m_board || event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Shift+Tab is taken as Backtab.
        moveFocus(event->key() == Qt::Key_Tab && event->modifiers().testFlag(Qt::ShiftModifier) ? Qt::Key_Backtab
                                                                                                : event->key());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_focus.kind == FocusKind::None)
            moveFocus(Qt::Key_Tab);
        else
            activate();
        return true;
    case Qt::Key_Escape:
        // Escape is used only while a piece is held; otherwise it passes on.
        if (m_picked == 0)
            return false;
        // The focus goes back to the held piece and the board's drag ends with nothing changed.
        m_focus = Focus {FocusKind::Piece, m_picked};
        m_picked = 0;
        m_board->finDeGlisser();
        update();
        return true;
    default:
        return false;
    }
}
