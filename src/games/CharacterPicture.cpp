/*
 * A widget that paints a character picture to the right of a mark strip 70 twips wide, sized in
 * twips through a TwipScale, with red marks in the strip when they are on. showCharacters replaces
 * the marks and, when possible, the picture. Each setter repaints. Any mouse press is sent out as
 * pressed(button).
 */
#include "games/CharacterPicture.h"

#include "ui/InterfacePictures.h"

#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

CharacterPicture::CharacterPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"Caligraphie"_s);
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Les caractères chinois du texte. Clic : écouter en chinois ; clic droit : options."_s);
}

void CharacterPicture::setGeometryTwips(const TwipScale& scale, double width, double height)
{
    m_scale = scale;
    // The widget is the picture plus the strip. For example, a 1400 × 2000 twip picture makes a
    // widget of px(1470) × px(2000).
    resize(m_scale.px(width + kStripTwips), m_scale.px(height));
    update();
}

void CharacterPicture::setMarksVisible(bool visible)
{
    m_marksVisible = visible;
    update();
}

void CharacterPicture::showCharacters(const CaractereAffichage& affichage)
{
    // The marks are always replaced; the picture changes only when the new file loads.
    m_affichage.marques = affichage.marques;
    if (!affichage.fichier.isEmpty()) {
        const QPixmap pm = InterfacePictures::loadFile(affichage.fichier);
        if (!pm.isNull()) {
            m_picture = pm;
            m_file = affichage.fichier;
        }
    }
    update();
}

void CharacterPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int strip = m_scale.px(kStripTwips);
    // The picture area starts just after the strip's width in pixels.
    const QRect picture(strip, 0, width() - strip, height());
    if (!m_picture.isNull()) {
        p.drawPixmap(picture, m_picture);
    } else {
        // A sheet of rice paper ruled in twelve character places.
        p.fillRect(picture, QColor(0xfb, 0xf7, 0xec));
        p.setPen(QPen(QColor(0xd9, 0xc9, 0xa8), 1, Qt::DashLine));
        // Eleven lines split the height into twelve equal places. At 360 px high, a cell is 30 px
        // and the lines fall at 30, 60 … 330.
        const double cell = picture.height() / 12.0;
        for (int i = 1; i < 12; ++i)
            p.drawLine(QPointF(picture.left() + 3, i * cell), QPointF(picture.right() - 3, i * cell));
    }
    p.setPen(QPen(QColor(0x8a, 0x6d, 0x3b), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(picture).adjusted(0.5, 0.5, -0.5, -0.5));
    if (!m_marksVisible)
        return;
    // Marks are shown at x = 10 twips, hidden beyond the strip.
    p.setPen(QPen(QColor(0xc0, 0x1a, 0x1a), std::max(2, strip / 2), Qt::SolidLine, Qt::FlatCap));
    for (const MarqueCaractere& m : m_affichage.marques) {
        // A mark is drawn only when its x lies inside the strip and its span runs downward.
        if (m.x >= kStripTwips || m.y2 <= m.y1)
            continue;
        const double x = strip / 2.0;
        // Twip coordinates become pixels by dividing by twipsPerPixel; every mark is a vertical
        // bar at the strip's centre.
        p.drawLine(QPointF(x, m.y1 / m_scale.twipsPerPixel), QPointF(x, m.y2 / m_scale.twipsPerPixel));
    }
}

void CharacterPicture::mousePressEvent(QMouseEvent* event)
{
    // Every button emits, and the event is accepted so that it does not propagate to the parent.
    Q_EMIT pressed(event->button());
    event->accept();
}
