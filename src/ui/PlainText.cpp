/*
 * Helpers that make labels, buttons and tool tips show text as written rather than as markup or
 * shortcut markers, plus ElidedLabel, which keeps its full text and recomputes the cut text
 * whenever its width or font changes.
 */
#include "ui/PlainText.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PlainText {

void apply(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
}

void set(QLabel* label, const QString& text)
{
    apply(label);
    label->setText(text);
}

void everywhere(QWidget* root)
{
    for (QLabel* label : root->findChildren<QLabel*>())
        apply(label);
}

QString caption(const QString& text)
{
    QString shown = text;
    // Each ampersand is doubled, so "Tom & Jerry" becomes "Tom && Jerry", which a button shows
    // with one "&" and no shortcut.
    return shown.replace(u'&', u"&&"_s);
}

QString toolTip(const QString& text)
{
    // An empty text gives an empty string, so no tool tip is shown; otherwise the text is escaped
    // and wrapped as rich text.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

QString elided(const QString& text, const QFontMetrics& metrics, int width, Qt::TextElideMode mode)
{
    // One line: the breaks of a damaged name would make the label grow.
    QString line = text;
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    // A negative width, as for a label narrower than its margins, is clamped to zero.
    return metrics.elidedText(line, mode, std::max(0, width));
}

void setElidedCaption(QAbstractButton* button, const QString& text, int width)
{
    const QString shown = elided(text, button->fontMetrics(), width);
    button->setText(caption(shown));
    // The tool tip is set only when the shown caption differs from the text.
    button->setToolTip(shown == text ? QString() : toolTip(text));
}

} // namespace PlainText

ElidedLabel::ElidedLabel(QWidget* parent, int widest, Qt::TextElideMode mode)
    : QLabel(parent)
    , m_widest(widest)
    , m_mode(mode)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidedLabel::setFullText(const QString& text)
{
    m_text = text;
    updateShown();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int margins = contentsMargins().left() + contentsMargins().right() + 2 * margin();
    // Asks for the full text's width, but at most m_widest: a 500-pixel name with the default 320
    // asks for 320 plus margins.
    const int wanted = std::min(metrics.horizontalAdvance(m_text), m_widest);
    return {wanted + margins, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    // Room for about three ellipses, so the label can shrink far and still show something.
    return {metrics.horizontalAdvance(u"…"_s) * 3, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateShown();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateShown();
}

void ElidedLabel::updateShown()
{
    const int width = contentsRect().width() - 2 * margin();
    const QString shown = PlainText::elided(m_text, fontMetrics(), width, m_mode);
    setTextFormat(Qt::PlainText);
    setText(shown);
    setToolTip(shown == m_text ? QString() : PlainText::toolTip(m_text));
}
