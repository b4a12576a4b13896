/*
 * Draws the result panel: the picture scaled to the square, the hiders painted over it, then a
 * frame, with the percentage and "%" labels centred near the bottom. setScale derives the side in
 * pixels from twips and sizes the fonts, the picture and the labels. setHiders stores rectangles
 * in twips, which paintEvent converts to pixels. A press anywhere on the panel is forwarded
 * through the pressed signal.
 */
#include "games/ResultDisplay.h"

#include "ui/InterfacePictures.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {
const QColor kHiderColour(0x3b, 0x4a, 0x63);
const QColor kFrameColour(0x22, 0x2c, 0x3c);
} // namespace

ResultDisplay::ResultDisplay(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"resultat"_s);
    buildUi();
}

void ResultDisplay::buildUi()
{
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Votre résultat. Clic : type d'affichage suivant ; clic droit : choisir le type."_s);
    m_figure = new QLabel(u"100"_s, this);
    m_figure->setObjectName(u"ResultatPourCent"_s);
    m_percent = new QLabel(u"%"_s, this);
    m_percent->setObjectName(u"Label1"_s);
    for (QLabel* label : {m_figure, m_percent}) {
        // The labels let presses through to the panel, which reports them as one.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(u"QLabel { color: white; background: rgba(20, 28, 44, 170); border-radius: 4px; }"_s);
    }
    // Runs after the labels exist, because setScale sets their fonts and places them.
    setScale(m_scale);
}

void ResultDisplay::setScale(const TwipScale& scale)
{
    m_scale = scale;
    const int side = m_scale.px(kSideTwips);
    setFixedSize(side, side);
    QFont f = font();
    f.setBold(true);
    // Fonts follow the side: a 90-pixel side gives a 22-pixel figure and a 15-pixel "%", with
    // floors of 10 and 8 pixels for small sides.
    f.setPixelSize(std::max(10, side / 4));
    m_figure->setFont(f);
    f.setPixelSize(std::max(8, side / 6));
    m_percent->setFont(f);
    // Redrawn only when missing or of another size, so a picture set through setPicture survives a
    // rescale that keeps the size.
    if (m_picture.isNull() || m_picture.deviceIndependentSize() != QSizeF(size()))
        m_picture = InterfacePictures::drawResultPicture(size(), devicePixelRatioF());
    placeLabels();
    update();
}

void ResultDisplay::setHiders(const std::array<QRectF, 4>& squares, const std::array<QRectF, 4>& rounds)
{
    m_squares = squares;
    m_rounds = rounds;
    update();
}

void ResultDisplay::setFigure(const QString& figure)
{
    m_figure->setText(figure);
    placeLabels();
}

QString ResultDisplay::figure() const
{
    return m_figure->text();
}

void ResultDisplay::setPicture(const QPixmap& picture)
{
    m_picture = picture.isNull() ? InterfacePictures::drawResultPicture(size(), devicePixelRatioF()) : picture;
    update();
}

void ResultDisplay::placeLabels()
{
    const int side = width();
    m_figure->adjustSize();
    m_percent->adjustSize();
    // The figure gets 6 pixels of padding. Both labels are centred together and bottom-aligned,
    // with the figure's bottom side/12 above the panel's bottom.
    const int figureWidth = m_figure->width() + 6;
    const int total = figureWidth + m_percent->width() + 4;
    const int top = side - m_figure->height() - side / 12;
    m_figure->setGeometry((side - total) / 2, top, figureWidth, m_figure->height());
    m_percent->setGeometry((side - total) / 2 + figureWidth + 2, top + m_figure->height() - m_percent->height(),
                           m_percent->width() + 2, m_percent->height());
}

void ResultDisplay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(rect(), m_picture);
    p.setClipRect(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(kHiderColour);
    // Twips to pixels: at 15 twips per pixel, a hider at left 300 twips is drawn at 20 pixels.
    const double k = 1.0 / m_scale.twipsPerPixel;
    for (const QRectF& r : m_squares)
        p.drawRect(QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k));
    for (const QRectF& r : m_rounds)
        p.drawEllipse(QRectF(r.left() * k, r.top() * k, r.width() * k, r.height() * k));
    // The frame is drawn after the hiders, so it stays on top of them. The inset of 1 keeps the
    // 2-pixel pen inside the widget.
    p.setClipping(false);
    p.setPen(QPen(kFrameColour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void ResultDisplay::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT pressed(event->button());
    // Accepted so the press does not reach the parent as well.
    event->accept();
}

void ResultDisplay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The labels are placed again from the new width.
    placeLabels();
}
