#pragma once

#include "core/Session.h"
#include "games/GameBoard.h"

#include <QPoint>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

struct Services;
class AnswerSink;

// One word label `MotAff`(i) of the sentence rows, or one piece `MotAffChoix`(i) of the pieces panel, as
// the window shows it. Geometry in twips: a label from the top left of the rows panel `MotFra`, a piece
// from the top left of the pieces panel `MotFraEcran`. The width is fitted to the caption when the label
// is laid out and then frozen: a longer caption is clipped to it.
struct WordLabel
{
    QString caption {QStringLiteral(" ")};
    QString tag; // the word that belongs there, or the key-word number
    quint32 color {Couleurs::CouleurNoir};
    bool border {false};
    bool underline {false};
    bool visible {false};
    bool highlighted {false}; // opaque blue background: a piece is dragged over this slot
    qint32 top {0};
    qint32 left {0};
    qint32 width {0};
};

// A panel of the board: the rows `MotFra`, the pieces `MotFraEcran`, the grid `TableauFra`, the picture
// `ImageImage`. Twips from the top left of the game panel `Pendu` (the picture: from the grid's).
struct BoardPanel
{
    bool visible {false};
    qint32 top {0};
    qint32 left {0};
    qint32 width {0};
    qint32 height {0};
};

// One tone mark over a Chinese row: the code ("P", "D", "M", "F") over the character that starts `x`
// twips from the left of the rows panel and is `width` twips wide, drawn in the band `AccentChinois` of
// that row (110 twips high, its top `bandTop` in the game panel).
struct ToneMark
{
    int row {0};
    qint32 bandTop {0};
    qint32 x {0};
    qint32 width {0};
    QString code;
    int label {0}; // the label that shows the word (the first of a word cut in two)
    int letter {0}; // the letter of the word that carries the mark, from 0
    int letters {0}; // the number of letters of the word
};

// The board that the five sentence games share: the current text shown in each active language as a
// row of word labels (`MotAff`(1..45), row L using labels 15 × (L − 1) + 1 … 15 × L, word i of row L in
// label 15 × (L − 1) + i), the pieces to drag (`MotAffChoix`(1..45)), the text's key words read from the
// current record (`CodeMot`, `MotATrouver`), and the tone marks over the Chinese row. Each game lays out
// its own board on top of these rows and takes the player's clicks, hovers and drops.
//
// Every answer goes to the AnswerSink; a closed input gate (GameBoard::acceptsInput) makes every input
// entry do nothing.
class SentenceBoard : public GameBoard
{
    Q_OBJECT
public:
    // Reads a field of the current record of the corpus ("MFR2", "Image").
    using FieldReader = std::function<QVariant(const QString& field)>;
    // Width in twips of a caption in the font of the word labels.
    using TextWidth = std::function<qint32(const QString& caption)>;

    static constexpr int kLabels = 45;
    static constexpr int kWordsPerRow = 9;
    // The caption of an empty slot of the puzzle and the broken word.
    static const QString kSlot;
    // Width in twips of a flag at scale 1; the rows start 1.5 flag widths from the left.
    static constexpr double kFlagWidth = 600.0;

    SentenceBoard(Session& session, Services& services, AnswerSink& sink, FieldReader fields, TextWidth width,
                  QObject* parent = nullptr);

    // Height in twips of a word label or a piece in the window's font (where a piece dropped on its
    // panel may land).
    void setLabelHeight(qint32 twips) { m_labelHeight = twips; }

    // Label 1 … 45 and piece 1 … 45 (an empty hidden label for any other index).
    const WordLabel& MotAff(int i) const;
    const WordLabel& MotAffChoix(int i) const;
    // Key-word tables, slot L and key word K (1 … 3).
    QString CodeMot(int l, int k) const;
    QString MotATrouver(int l, int k) const;
    const BoardPanel& MotFra() const { return m_motFra; }
    const BoardPanel& MotFraEcran() const { return m_motFraEcran; }
    const BoardPanel& TableauFra() const { return m_tableauFra; }
    // Top of flag L in the game panel (left 0).
    qint32 flagTop(int slot) const;
    const QList<ToneMark>& toneMarks() const { return m_toneMarks; }

    // Loads the key-word tables from the current record: a code keeps the digits that name a word of
    // its row (1 … 9, within the row's words), five at most; " " when none is left.
    void FouillisChargeMot();
    // Empties every label and piece and lays the rows out, word i of row L in its label.
    void FouillisChargePhrase();
    // The tone marks of sentence row `row`, which shows Chinese, from the labels as they stand.
    void FouillisAfficheAccentChinois(int row);
    // Redraws the tone marks of every row that shows Chinese.
    void redrawToneMarks();

    // The label that label t is drawn joined with as one word (a word cut in two and rebuilt), 0 when
    // none.
    virtual int joinedWith(int t) const
    {
        Q_UNUSED(t);
        return 0;
    }

    // Pointer moves and clicks on the rows; each game gives them its meaning (by default nothing).
    virtual void MotAff_Click(int t);
    virtual void MotAff_MouseMove(int t);
    virtual void MotFra_MouseMove();

    // Dragging and dropping pieces (the puzzle and the broken word; nothing in the other games).
    // Mouse button down on piece i, (x, y) inside the piece: the drag starts.
    void MotAffChoix_MouseDown(int i, qint32 x, qint32 y);
    // Pointer over piece i (-1: over the pieces panel outside any piece): its text turns blue.
    void MotAffChoix_MouseMove(int i);
    // Dragging over label t (-1: over the rows panel outside any label).
    void MotAff_DragOver(int t);
    // The piece dropped on the pieces panel at (x, y) of the panel.
    void MotFraEcran_DragDrop(qint32 x, qint32 y);
    // The piece dropped on label t.
    void MotAff_DragDrop(int t);
    // The drag ends elsewhere (on another piece, outside both panels): nothing changes.
    void finDeGlisser();
    // The piece being dragged, 0 when none.
    int PieceDeplacee() const { return m_pieceDeplacee; }
    QPoint decalage() const { return QPoint(m_decalageX, m_decalageY); }

    // Row 1 … 3 of label t (1 … 45).
    static int rowOf(int t) { return (t - 1) / 15 + 1; }
    static bool isPunctuation(const QString& caption);

protected:
    // Whether the game takes drops on its labels.
    virtual bool usesPieces() const { return false; }
    // A right drop of a piece on slot t: the game shows its word and reflows the rows.
    virtual void placePiece(int t) { Q_UNUSED(t) }

    WordLabel& label(int i);
    WordLabel& piece(int i);
    qint32 fraction(double f, qint32 of) const;
    qint32 rowGap() const;
    qint32 flagWidth() const;
    // Fits a label's width to its caption and freezes it.
    void fitWidth(WordLabel& l) const;
    // The rows panel at the given height fraction, the flags at the given top fractions.
    void placeRows(double heightFraction, double flagFraction);
    // Places every non-empty label of positions 1 … 14 of each row one after the other.
    void reflowRows();
    // The pieces panel and the pieces 1 … n in lines, after shuffling their stored words.
    void layOutPieces(int n);
    // Slot L … shared start of every reveal: the slot's sound whatever its hear setting, then the slot
    // marked found and handled, so that the scoring does not play it again.
    void startReveal(int slot);
    // A row given up takes its pieces away: they fit nowhere any more.
    void removeRowPieces(int slot);
    bool slotActive(int slot) const;
    static bool validSlot(int slot) { return slot >= 1 && slot <= 3; }
    bool isChinese(int slot) const;
    // Tags the labels of each key word in play (its three codes non-empty) with the key word's number,
    // and counts per row the positions to find. Row 3 counts only when `row3` is set. Returns the first
    // key word in play ("" when none).
    QString tagKeyWords(bool colourRow1, bool row3);
    // Whether key word K is in play (its three codes non-empty).
    bool keyWordInPlay(int k) const;

    Session& m_session;
    Services& m_services;
    AnswerSink& m_sink;
    FieldReader m_fields;
    TextWidth m_width;
    std::array<WordLabel, kLabels + 1> m_motAff;
    std::array<WordLabel, kLabels + 1> m_motAffChoix;
    std::array<std::array<QString, 4>, 4> m_codeMot;
    std::array<std::array<QString, 4>, 4> m_motATrouver;
    std::array<QString, kLabels + 1> m_pieceWords; // stored word of each piece
    std::array<int, kLabels + 1> m_pieceRows {}; // the row each piece belongs to (shuffled with its word)
    BoardPanel m_motFra;
    BoardPanel m_motFraEcran;
    BoardPanel m_tableauFra;
    std::array<qint32, 4> m_flagTops {};
    QList<ToneMark> m_toneMarks;
    qint32 m_labelHeight {400};
    int m_pieceDeplacee {0};
    qint32 m_decalageX {0};
    qint32 m_decalageY {0};

private:
    WordLabel m_none;
};
