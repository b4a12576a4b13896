/*
 * Paints and drives the panel of a letter game. It measures one cell from a bold "W" of the
 * board's font, maps each visible LetterCell from twips to pixels, and paints the band and word
 * pools under the answer animation's offsets. Board changes and flag changes both place the flags
 * again and repaint. A board change also drops the keyboard focus when that focus has left the
 * selected column. Clicks and pointer moves reach the Anagramme or Chenille handlers through
 * qobject_cast, and keyPress gives the caterpillar keyboard moves over "?" cells and band letters.
 */
#include "games/LetterBoardView.h"

#include "core/Session.h"
#include "games/Anagramme.h"
#include "games/AnswerAnimation.h"
#include "games/BoardFlags.h"
#include "games/Chenille.h"
#include "games/Drapeaux.h"
#include "games/LetterBoard.h"
#include "text/Caracteres.h"
#include "ui/CouleurVb.h"
#include "ui/InterfacePictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Flags, in twips at scale 1.
constexpr double kFlagWidth = 600.0;
constexpr double kFlagHeight = 400.0;
} // namespace

LetterBoardView::LetterBoardView(LetterBoard* board, Drapeaux& drapeaux, Session& session, FileLookup& files,
                                 const TwipScale& scale, Clock& clock, QWidget* parent)
    : QWidget(parent)
    , m_board(board)
    , m_drapeaux(drapeaux)
    , m_session(session)
    , m_files(files)
    , m_scale(scale)
{
    setObjectName(u"LetterBoardView"_s);
    // Tracking is on so that mouseMoveEvent fires with no button pressed, which the hover
    // highlight of band cells needs.
    setMouseTracking(true);
    // The animation gets the session's AnimateAnswers flag through a lambda, not as a value copied
    // at construction.
    m_animation = new AnswerAnimation(
        clock, [this] { return isTrue(m_session.AnimateAnswers); }, this);
    // Each animation frame only schedules a repaint; qOverload picks the update that takes no
    // arguments.
    connect(m_animation, &AnswerAnimation::frame, this, qOverload<>(&QWidget::update));
    buildUi();
    if (m_board) {
        connect(m_board, &GameBoard::changed, this, [this] {
            DrapeauGestion();
            // A focused band cell is kept only while it is still among the usable letters of the
            // selected column. Otherwise the focus is cleared, so Enter cannot give a letter that
            // is no longer there.
            if (m_focusAna > 0 && !selectedColumnCells().contains(m_focusAna))
                m_focusAna = 0;
            update();
        });
        connect(m_board, &GameBoard::answerShown, m_animation, &AnswerAnimation::start);
    }
    connect(&m_drapeaux, &Drapeaux::changed, this, [this] {
        DrapeauGestion();
        update();
    });
}

void LetterBoardView::buildUi()
{
    m_font = font();
    // Cell width and height come from this bold font at TaillePoliceTableau, so all cell geometry
    // scales with it. They must be measured before DrapeauGestion below reads m_cellHeight.
    m_font.setPointSizeF(m_scale.points(m_session.TaillePoliceTableau));
    m_font.setBold(true);
    const QFontMetrics fm(m_font);
    m_cellWidth = fm.horizontalAdvance(u'W');
    m_cellHeight = fm.height();
    // The letter games let a row be given up at any time: the flags themselves refuse nothing.
    m_flagLabels = new BoardFlags(this, m_drapeaux, m_files, {});
    DrapeauGestion();
}

LetterBoard* LetterBoardView::board() const
{
    // QPointer turns null once the board is destroyed, which is why each method checks m_board
    // first.
    return m_board.data();
}

QLabel* LetterBoardView::flag(int slot) const
{
    return m_flagLabels ? m_flagLabels->flag(slot) : nullptr;
}

void LetterBoardView::DrapeauGestion()
{
    // Also reached from buildUi, where the flags exist but the board may be null.
    if (!m_board || !m_flagLabels)
        return;
    const double e = m_session.EchelleEcran;
    // A flag is 600 × 400 twips times the screen scale. A scale of 1.5, for example, gives 900 ×
    // 600 twips before conversion to pixels.
    const QSize size(m_scale.px(kFlagWidth * e), m_scale.px(kFlagHeight * e));
    // The flag's lower edge stands at the middle of its row's cells.
    m_flagLabels->place(size,
                        [&](int slot) { return m_scale.px(m_board->rowTop(slot)) + m_cellHeight / 2 - size.height(); });
}

QRect LetterBoardView::cellRect(const LetterCell& cell) const
{
    if (!cell.visible)
        return {};
    // Mirrors LetterBoard::leftOf in pixels: the column offset uses the pixel cell width, and only
    // the 1% margin is converted from twips.
    const int left = (cell.column + 1) * m_cellWidth + m_scale.px(m_session.LargeurJeu * 0.01);
    return QRect(left, m_scale.px(cell.top), m_cellWidth, m_cellHeight);
}

QRect LetterBoardView::penduRect(int n) const
{
    return m_board ? cellRect(m_board->PenduL1(n)) : QRect();
}

QRect LetterBoardView::anaRect(int n) const
{
    return m_board ? cellRect(m_board->AnaL1(n)) : QRect();
}

QString LetterBoardView::penduText(int n) const
{
    // A hidden cell reads as empty whatever caption it still holds.
    return m_board && m_board->PenduL1(n).visible ? m_board->PenduL1(n).caption : QString();
}

QString LetterBoardView::anaText(int n) const
{
    return m_board && m_board->AnaL1(n).visible ? m_board->AnaL1(n).caption : QString();
}

void LetterBoardView::paintCell(QPainter& p, const LetterCell& cell, bool shuffled, int index) const
{
    QRect r = cellRect(cell);
    if (r.isEmpty())
        return;
    // The animation may move or scale the rect; band cells and word cells are looked up as
    // separate places that share the same index.
    r = AnswerAnimation::apply(
            p, QRectF(r),
            m_animation->effect(shuffled ? AnswerFeedback::Place::BandCell : AnswerFeedback::Place::WordCell, index))
            .toRect();
    const QRectF tile = QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5);
    // A caption of spaces counts as blank and gets no tile.
    const bool blank = cell.caption.trimmed().isEmpty();
    // A light tile under every letter keeps it readable on any marble; blanks stay open.
    if (cell.highlighted) {
        p.setPen(Qt::NoPen);
        p.setBrush(couleurVb(Couleurs::CouleurJaune));
        p.drawRoundedRect(tile, 5, 5);
    } else if (!blank) {
        p.setPen(Qt::NoPen);
        // Band tiles are more transparent (alpha 120) than word tiles (alpha 185).
        p.setBrush(shuffled ? QColor(255, 255, 255, 120) : QColor(255, 255, 255, 185));
        p.drawRoundedRect(tile, 5, 5);
    }
    if (cell.border) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tile, 5, 5);
    }
    p.setPen(couleurVb(cell.color));
    p.drawText(r, Qt::AlignCenter, cell.caption);
    // The focus ring is drawn last, above tile and text, and only on band cells.
    if (shuffled && index == m_focusAna) {
        p.setPen(QPen(QColor(0xff, 0x8c, 0x00), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(r).adjusted(-2, -2, 2, 2), 6, 6);
    }
}

QRect LetterBoardView::toneBandRect() const
{
    if (!m_board)
        return {};
    const ToneBand& band = m_board->AccentChinois();
    if (!band.visible || band.slot < 1 || band.slot > 3)
        return {};
    // Its left edge is that of the row's first cell.
    const int left = 2 * m_cellWidth + m_scale.px(m_session.LargeurJeu * 0.01);
    // The band is 85% of the game width wide and as high as the band's own height, 110 twips by
    // default, all converted to pixels.
    return QRect(left, m_scale.px(band.top), m_scale.px(m_session.LargeurJeu * 0.85), m_scale.px(band.height));
}

QList<LetterBoardView::ToneStroke> LetterBoardView::toneStrokes() const
{
    QList<ToneStroke> strokes;
    const QRect bandRect = toneBandRect();
    if (bandRect.isEmpty())
        return strokes;
    const ToneBand& band = m_board->AccentChinois();
    const int w = m_cellWidth;
    // The cell width goes back to whole twips, because the strokes come in twips measured along
    // the band, letter i starting at (i − 1) × wTwips.
    const int wTwips = int(std::lround(m_scale.twips(w)));
    const int offset = 30 * (band.slot - 1);
    const double k = 1.0 / m_scale.twipsPerPixel;
    // The pool of lines is dealt out again at each drawing of the band.
    m_session.NumeroLigneAccent = 1;
    for (int i = 1; i <= 30; ++i) {
        const LetterCell& cell = m_board->PenduL1(i + offset);
        if (!cell.visible || cell.toneMark.isEmpty())
            continue;
        const QRect r = cellRect(cell);
        // The strokes come in twips from the band's left edge; a small inset keeps neighbours apart.
        const double inset = w * 0.18;
        const auto x = [&](int tx) {
            // Maps a stroke's twip position into cell i. With wTwips 150, i = 3 and tx 330, the
            // stroke lies 30 twips into the cell, and that distance is then squeezed between the
            // insets on both sides.
            const double inCell = (tx - (i - 1) * wTwips) * k;
            return r.left() + inset + inCell * (w - 2 * inset) / w;
        };
        const auto y = [&](int ty) {
            // Vertical positions need no per-cell shift: they are only offset from the band's top.
            return bandRect.top() + ty * k;
        };
        for (const TraitAccent& t : AfficheAccentCaractere(m_session, i, wTwips))
            strokes << ToneStroke {i + offset, QLineF(x(t.x1), y(t.y1), x(t.x2), y(t.y2))};
    }
    return strokes;
}

void LetterBoardView::paintToneBand(QPainter& p) const
{
    p.setPen(QPen(QColor(0x90, 0x10, 0x10), 2, Qt::SolidLine, Qt::RoundCap));
    for (const ToneStroke& stroke : toneStrokes())
        p.drawLine(stroke.line);
}

void LetterBoardView::paintEvent(QPaintEvent*)
{
    if (!m_board)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(m_font);
    // Cell 0 is never painted. At each index the band cell is drawn before the word cell, so the
    // word cell is painted on top where the two overlap.
    for (int n = 1; n < LetterBoard::kCells; ++n) {
        paintCell(p, m_board->AnaL1(n), true, n);
        paintCell(p, m_board->PenduL1(n), false, n);
    }
    // The tone band is painted last, above every cell.
    paintToneBand(p);
}

int LetterBoardView::cellAt(bool shuffled, const QPoint& pos) const
{
    if (!m_board)
        return -1;
    // The first hit in index order wins. A point over hidden cells only, whose rects are empty,
    // gives -1.
    for (int n = 1; n < LetterBoard::kCells; ++n) {
        const LetterCell& cell = shuffled ? m_board->AnaL1(n) : m_board->PenduL1(n);
        if (cellRect(cell).contains(pos))
            return n;
    }
    return -1;
}

void LetterBoardView::mousePressEvent(QMouseEvent* event)
{
    if (!m_board || !m_board->acceptsInput() || event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // A band cell under the pointer takes precedence over a word cell. Boards that are neither
    // Anagramme nor Chenille ignore both clicks.
    const int ana = cellAt(true, pos);
    if (ana > 0) {
        if (auto* anagramme = qobject_cast<Anagramme*>(m_board.data()))
            anagramme->AnaL1_Click(ana);
        else if (auto* chenille = qobject_cast<Chenille*>(m_board.data()))
            chenille->AnaL1_Click(ana);
        return;
    }
    const int cell = cellAt(false, pos);
    if (cell > 0) {
        if (auto* chenille = qobject_cast<Chenille*>(m_board.data()))
            chenille->PenduL1_Click(cell);
    }
}

void LetterBoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_board)
        return;
    const int ana = cellAt(true, event->position().toPoint());
    // The handlers run only when the hovered band cell changes, including a move from a cell to
    // empty space (-1).
    if (ana == m_hoverAna)
        return;
    m_hoverAna = ana;
    if (auto* anagramme = qobject_cast<Anagramme*>(m_board.data())) {
        // Every highlight is cleared first, then the cell now under the pointer is highlighted.
        anagramme->Pendu_MouseMove();
        if (ana > 0)
            anagramme->AnaL1_MouseMove(ana);
    } else if (auto* chenille = qobject_cast<Chenille*>(m_board.data())) {
        chenille->Pendu_MouseMove();
        if (ana > 0)
            chenille->AnaL1_MouseMove(ana);
    }
}

// ---- Keyboard (the caterpillar) ------------------------------------------------------------------

QList<int> LetterBoardView::selectedColumnCells() const
{
    QList<int> cells;
    auto* chenille = qobject_cast<Chenille*>(m_board.data());
    if (!chenille || chenille->selectedCell() < 1)
        return cells;
    // The column within its 30-cell slot. For example, cell 47 gives 46 % 30 + 1 = 17, so cells
    // 17, 47 and 77 are checked.
    const int column = (chenille->selectedCell() - 1) % 30 + 1;
    for (const int o : {0, 30, 60}) {
        const LetterCell& band = chenille->AnaL1(column + o);
        // Hidden band cells and used-up band cells ("+") are left out.
        if (band.visible && band.caption != u"+"_s)
            cells << column + o;
    }
    return cells;
}

bool LetterBoardView::keyPress(QKeyEvent* event)
{
    auto* chenille = qobject_cast<Chenille*>(m_board.data());
    if (!chenille || event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Tab with Shift is treated as Backtab, so both forms move backwards.
    const int key = event->key() == Qt::Key_Tab && event->modifiers().testFlag(Qt::ShiftModifier) ? int(Qt::Key_Backtab)
                                                                                                  : event->key();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The "?" cells in reading order, the next or the previous after the selected one.
        QList<int> hidden;
        for (int n = 1; n < LetterBoard::kCells; ++n) {
            if (chenille->PenduL1(n).visible && chenille->PenduL1(n).caption == u"?"_s)
                hidden << n;
        }
        // The key is still consumed when nothing can be selected, so it does not fall through to
        // the on-screen keyboard.
        if (hidden.isEmpty() || !chenille->acceptsInput())
            return true;
        const bool forward = key == Qt::Key_Tab || key == Qt::Key_Right;
        const qsizetype at = hidden.indexOf(chenille->selectedCell());
        // Wraps around. With 4 hidden cells and the selection at position 3, forward gives 0 and
        // backward gives (3 + 3) % 4 = 2. A selection that is not among them starts at the first.
        const qsizetype next = at < 0 ? 0 : (at + (forward ? 1 : hidden.size() - 1)) % hidden.size();
        chenille->PenduL1_Click(hidden[next]);
        m_focusAna = 0;
        update();
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const QList<int> cells = selectedColumnCells();
        if (cells.isEmpty())
            return true;
        const qsizetype at = cells.indexOf(m_focusAna);
        const bool down = key == Qt::Key_Down;
        // With no focus yet, Down starts at the top band and Up at the bottom band; after that the
        // focus cycles through the column's cells.
        m_focusAna = at < 0 ? (down ? cells.front() : cells.back())
                            : cells[(at + (down ? 1 : cells.size() - 1)) % cells.size()];
        update();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The first press only places the focus; a second press gives that letter.
        if (m_focusAna == 0) {
            const QList<int> cells = selectedColumnCells();
            m_focusAna = cells.isEmpty() ? 0 : cells.front();
            update();
        } else if (chenille->acceptsInput()) {
            const int k = m_focusAna;
            // The focus is cleared before the click, since the click can change the board and emit
            // changed.
            m_focusAna = 0;
            chenille->AnaL1_Click(k);
            update();
        }
        return true;
    default:
        return false;
    }
}
