#pragma once

#include "games/AnswerAnimation.h"
#include "games/SentenceBoard.h"
#include "ui/TextPicture.h"
#include "ui/TwipScale.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QKeyEvent;
class QLabel;
class Clock;
class FileLookup;
class BoardFlags;
class Drapeaux;

// The game panel `Pendu` of the five sentence games: it paints the rows `MotFra` of word labels, the
// pieces panel `MotFraEcran`, the grid `TableauFra` of the jumble or the picture of the picture game,
// the tone marks over a Chinese row and the flags `Drapeau1` … `Drapeau3`. Clicks, pointer moves and
// drags of pieces (press on a piece, move, release over a slot or the pieces panel) are handed to the
// board; its changes are painted at once.
//
// The keyboard plays every game too (keyPress): Tab and Shift+Tab, or the arrows, move a visible focus
// over the pieces and the empty slots, the grid's cells or the words; Enter or Space picks the piece
// under the focus (the focus then goes to the first empty slot) and drops it on the slot under the focus,
// clicks a cell or a word; Escape puts a picked piece back. Each answer is seen (AnswerAnimation).
class SentenceBoardView : public QWidget
{
    Q_OBJECT
public:
    SentenceBoardView(SentenceBoard* board, Drapeaux& drapeaux, Session& session, FileLookup& files,
                      const TwipScale& scale, Clock& clock, QWidget* parent = nullptr);

    // What the keyboard focus stands on.
    enum class FocusKind { None, Piece, Label, Cell };
    struct Focus
    {
        FocusKind kind {FocusKind::None};
        int index {0};
        friend bool operator==(const Focus&, const Focus&) = default;
    };
    // A key of the learner's keyboard for the board; false when it is not one the board takes.
    bool keyPress(QKeyEvent* event);
    Focus focus() const { return m_focus; }
    // The piece picked with the keyboard, 0 when none.
    int pickedPiece() const { return m_picked; }
    // Where the focus is drawn (empty when there is none).
    QRect focusRect() const;

    // One word as it is drawn: a label, or the two halves of a word cut in two and rebuilt, as one.
    struct Tile
    {
        QRect rect;
        QString text;
        int label {0};
        int last {0}; // the last label it covers
    };
    QList<Tile> wordTiles() const;
    // The stroke box of a tone mark over its letter, as drawn: measured on the word as it is written.
    QRectF toneMarkRect(const ToneMark& mark) const;

    const AnswerAnimation& animation() const { return *m_animation; }
    // The font the words are drawn in.
    const QFont& wordFontShown() const { return m_font; }

    // The font of the word labels and pieces, and the measure of a caption in it, in twips: the boards
    // fit their labels with it.
    static QFont wordFont(const Session& session, const TwipScale& scale);
    static SentenceBoard::TextWidth measure(const Session& session, const TwipScale& scale);
    static qint32 labelHeight(const Session& session, const TwipScale& scale);

    SentenceBoard* board() const;
    // Where label t, piece i and grid cell k are painted (an empty rectangle when hidden).
    QRect labelRect(int t) const;
    QRect pieceRect(int i) const;
    QRect cellRect(int k) const;
    // The rectangle of the pieces panel and of the picture.
    QRect piecesPanelRect() const;
    QRect pictureRect() const;
    QLabel* flag(int slot) const;
    // Whether a picture is painted in the picture game, and the picture painted there (its pixels those
    // of the screen).
    bool showsPicture() const { return !m_picture.isNull(); }
    QPixmap shownPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QList<Focus> focusables() const;
    QRect focusItemRect(const Focus& f) const;
    void moveFocus(int key);
    void setFocusTo(const Focus& f);
    void keepFocus();
    void activate();
    int firstEmptySlot() const;
    std::optional<AnswerAnimation::Effect> effectOf(AnswerFeedback::Place place, int index) const;
    void buildUi();
    void DrapeauGestion();
    void loadPicture();
    void paintLabel(QPainter& p, const QRect& r, const WordLabel& l, bool piece, const QString& text,
                    const std::optional<AnswerAnimation::Effect>& effect) const;
    void paintToneMarks(QPainter& p) const;
    void paintGrid(QPainter& p) const;
    int labelAt(const QPoint& pos) const;
    int pieceAt(const QPoint& pos, int except = 0) const;
    int cellAt(const QPoint& pos) const;
    void hover(const QPoint& pos);

    QPointer<SentenceBoard> m_board;
    Drapeaux& m_drapeaux;
    Session& m_session;
    FileLookup& m_files;
    TwipScale m_scale;
    QFont m_font;
    QFont m_gridFont;
    int m_labelHeight {0};
    int m_cellWidth {0};
    int m_cellHeight {0};
    int m_hoverLabel {-1};
    int m_hoverPiece {-1};
    bool m_dragging {false};
    QPoint m_dragPos; // the top left of the dragged piece's outline
    TextPicture m_picture;
    QString m_pictureFile;
    BoardFlags* m_flagLabels {nullptr};
    AnswerAnimation* m_animation {nullptr};
    Focus m_focus;
    int m_picked {0};
};
