#pragma once

#include "ui/TwipScale.h"

#include <QLineF>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>

class QKeyEvent;
class QLabel;
class AnswerAnimation;
class Clock;
class FileLookup;
class BoardFlags;
class Drapeaux;
class LetterBoard;
struct LetterCell;
struct Services;
struct Session;

// The game panel `Pendu` of the letter games (hangman, anagram, caterpillar): it paints the board's two
// pools of letter cells `PenduL1` and `AnaL1`, the tone marks of the Chinese row in the band
// `AccentChinois`, and the flags `Drapeau1` … `Drapeau3` beside the rows. Clicks on cells, on flags and
// the pointer's moves are handed to the board; the board's changes are painted at once.
class LetterBoardView : public QWidget
{
    Q_OBJECT
public:
    LetterBoardView(LetterBoard* board, Drapeaux& drapeaux, Session& session, FileLookup& files, const TwipScale& scale,
                    Clock& clock, QWidget* parent = nullptr);

    // A key of the learner's keyboard for the caterpillar, which has no keys of its own: Tab, Shift+Tab,
    // Left and Right select the next or previous "?"; Up and Down move the focus over the letters of the
    // selected column's bands; Enter or Space gives the letter under the focus. False for any other key
    // or game (the letters typed go to the on-screen keyboard).
    bool keyPress(QKeyEvent* event);
    // The band cell under the keyboard's focus, 0 when none.
    int focusedBandCell() const { return m_focusAna; }
    const AnswerAnimation& animation() const { return *m_animation; }

    LetterBoard* board() const;
    // Width of one letter cell (a bold "W" of the board's font), in pixels.
    int cellWidth() const { return m_cellWidth; }
    // Where cell n of a pool is painted (an empty rectangle when it is hidden).
    QRect penduRect(int n) const;
    QRect anaRect(int n) const;
    // The caption shown by cell n of the word rows, as the learner reads it.
    QString penduText(int n) const;
    QString anaText(int n) const;
    QLabel* flag(int slot) const;

    // One stroke of a tone mark, in pixels of the view, over word-row cell `cell`.
    struct ToneStroke
    {
        int cell {0};
        QLineF line;
    };
    // The band `AccentChinois` above the Chinese row, in pixels (empty when hidden), and the strokes of
    // the tone marks drawn in it, one or two per letter uncovered that carries a tone.
    QRect toneBandRect() const;
    QList<ToneStroke> toneStrokes() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildUi();
    void DrapeauGestion();
    void paintCell(QPainter& p, const LetterCell& cell, bool shuffled, int index) const;
    QList<int> selectedColumnCells() const;
    void paintToneBand(QPainter& p) const;
    QRect cellRect(const LetterCell& cell) const;
    int cellAt(bool shuffled, const QPoint& pos) const;

    QPointer<LetterBoard> m_board;
    Drapeaux& m_drapeaux;
    Session& m_session;
    FileLookup& m_files;
    TwipScale m_scale;
    QFont m_font;
    int m_cellWidth {0};
    int m_cellHeight {0};
    int m_hoverAna {-1};
    BoardFlags* m_flagLabels {nullptr};
    AnswerAnimation* m_animation {nullptr};
    int m_focusAna {0};
};
