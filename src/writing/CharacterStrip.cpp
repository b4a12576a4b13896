/*
 * Draws the characters as a horizontally centred row of square cells and turns left clicks on
 * writable ones into characterClicked. setCharacters stores the list, trims or pads the writable
 * flags to its length, and clears the current index. Painting, hit testing and outside callers all
 * locate cells through cell(), so they agree on where each character sits. A greyed character is
 * drawn but never emits, and only the index last given to setCurrent is framed.
 */
#include "writing/CharacterStrip.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kInk(0x1a, 0x17, 0x14);
const QColor kGreyed(0xb8, 0xb0, 0xa0);
const QColor kFrame(0xb0, 0x2a, 0x1e);
} // namespace

CharacterStrip::CharacterStrip(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("characterStrip"));
    setCursor(Qt::PointingHandCursor);
}

void CharacterStrip::setCharacters(const QList<char32_t>& characters, const QList<bool>& writable)
{
    m_characters = characters;
    m_writable = writable;
    // Padded flags are false, so a character with no flag given is greyed and ignores clicks; both
    // lists can then be indexed by the same position.
    m_writable.resize(m_characters.size());
    m_current = -1;
    updateGeometry();
    update();
}

void CharacterStrip::setCurrent(int index)
{
    m_current = index;
    update();
}

int CharacterStrip::cellSide() const
{
    if (m_characters.isEmpty())
        return height();
    // The side is the height unless the row would be too wide: 5 characters in a 300×80 widget get
    // min(80, 300/5) = 60.
    return std::max(1, std::min(height(), int(width() / m_characters.size())));
}

QRect CharacterStrip::cell(int index) const
{
    const int side = cellSide();
    const int left = (width() - side * int(m_characters.size())) / 2;
    return QRect(left + index * side, (height() - side) / 2, side, side);
}

QSize CharacterStrip::sizeHint() const
{
    const int side = std::max(24, fontMetrics().height() * 2);
    return QSize(side * int(std::max<qsizetype>(1, m_characters.size())), side);
}

void CharacterStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = font();
    f.setPixelSize(std::max(8, int(cellSide() * 0.72)));
    p.setFont(f);
    for (int i = 0; i < int(m_characters.size()); ++i) {
        const QRect c = cell(i);
        p.setPen(m_writable[i] ? kInk : kGreyed);
        p.drawText(c, Qt::AlignCenter, QString::fromUcs4(&m_characters[i], 1));
        if (i == m_current) {
            p.setPen(QPen(kFrame, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(c).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        }
    }
}

void CharacterStrip::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted even when it is not a left click, so Qt does not pass it on to the
    // parent widget.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    for (int i = 0; i < int(m_characters.size()); ++i) {
        if (cell(i).contains(event->position().toPoint())) {
            if (m_writable[i])
                Q_EMIT characterClicked(i);
            return;
        }
    }
}
