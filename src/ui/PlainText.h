#pragma once

#include <QLabel>
#include <QString>

class QAbstractButton;
class QFontMetrics;

// What comes from a learner, a file or the corpus is shown as it is written, in every window: never read
// as markup (a name such as "<img src=…>" would make a label load that file, "<h1>" would print it
// large), and "&" shown as typed rather than taken for a shortcut marker. Every window shows such texts
// through these helpers; DialogWindow also makes every label of its window plain text before it shows.
namespace PlainText {

// The label shows every text as written from now on.
void apply(QLabel* label);
// The label shows `text` as written, now and for every later text.
void set(QLabel* label, const QString& text);
// Every label under `root` shows plain text from now on (a caption of the program's own reads the same).
void everywhere(QWidget* root);
// `text` as the caption of a button, an option, a check box or a tab: "&" doubled, so that it shows.
QString caption(const QString& text);
// A tool tip that shows `text` as written (a tool tip otherwise guesses whether it is markup).
QString toolTip(const QString& text);
// `text` on one line, cut with "…" to fit `width` pixels.
QString elided(const QString& text, const QFontMetrics& metrics, int width, Qt::TextElideMode mode = Qt::ElideRight);
// The button's caption is `text`, cut with "…" to fit `width` pixels of text; the whole text is then its
// tool tip.
void setElidedCaption(QAbstractButton* button, const QString& text, int width);

} // namespace PlainText

// A one-line label for a text of any length (a learner's name, a path): its size never follows the text,
// so the window keeps its size; a text too long for it is cut with "…" and shown whole as the tool tip.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    // `widest`: the width the label asks for at most, in pixels.
    explicit ElidedLabel(QWidget* parent = nullptr, int widest = 320, Qt::TextElideMode mode = Qt::ElideRight);

    void setFullText(const QString& text);
    const QString& fullText() const { return m_text; }
    bool isElided() const { return text() != m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateShown();

    QString m_text;
    int m_widest;
    Qt::TextElideMode m_mode;
};
