/*
 * Shows a sunken banner whose label a timer moves 100 twips to the left every 150 ms. Positions
 * are kept in twips and divided into pixels on each move. Mouse presses on the frame, and on the
 * label through the event filter, both reach Picture1_MouseDown. A right press there stops or
 * restarts the timer, and any other press moves the background colour one step through the
 * palette.
 */
#include "config/BandeauTitre.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
constexpr int kIntervalle = 150;
constexpr int kPas = 100; // twips per tick
// Example: from 4000 the title needs 86 ticks, about 12.9 s, to pass -4500. It then jumps to 3855
// twips, which is 257 px.
constexpr int kDepart = 4000;
constexpr int kSortie = -4500;
constexpr int kRetour = 3855;
constexpr int kTwipsParPixel = 15;
const QColor kBleuClair(128, 128, 255);
const QColor kJaune(255, 255, 0);
const QColor kOrange(255, 128, 0);

QColor faceDeBouton()
{
    return QApplication::palette().color(QPalette::Button);
}
} // namespace

BandeauTitre::BandeauTitre(const QString& texte, QWidget* parent)
    : QFrame(parent)
    , m_couleur(kBleuClair)
{
    setObjectName(u"Picture1"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setFixedHeight(34);
    setAutoFillBackground(true);
    setToolTip(u"Clic droit : arrêter ou reprendre le défilement ; clic : changer la couleur"_s);
    m_titre = new QLabel(texte, this);
    m_titre->setObjectName(u"Titre"_s);
    QFont f = m_titre->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    f.setItalic(true);
    m_titre->setFont(f);
    m_titre->adjustSize();
    m_titre->installEventFilter(this);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    connect(m_timer, &QTimer::timeout, this, &BandeauTitre::Timer1_Timer);
    m_timer->start(kIntervalle);
    place();
    peint();
}

bool BandeauTitre::defile() const
{
    return m_timer->isActive();
}

void BandeauTitre::Timer1_Timer()
{
    m_gauche -= kPas;
    if (m_gauche < kSortie)
        m_gauche = kRetour;
    place();
}

void BandeauTitre::place()
{
    // Integer division turns twips into pixels, and the title is centred vertically in the frame.
    m_titre->move(m_gauche / kTwipsParPixel, (height() - m_titre->height()) / 2);
}

void BandeauTitre::peint()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, m_couleur);
    setPalette(p);
}

void BandeauTitre::Picture1_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        if (m_timer->isActive())
            m_timer->stop();
        else
            m_timer->start(kIntervalle);
        return;
    }
    if (m_couleur == kBleuClair)
        m_couleur = kJaune;
    else if (m_couleur == kJaune)
        m_couleur = kOrange;
    else if (m_couleur == kOrange)
        m_couleur = faceDeBouton();
    else if (m_couleur == faceDeBouton())
        m_couleur = kBleuClair;
    else
        m_couleur = faceDeBouton();
    peint();
}

bool BandeauTitre::eventFilter(QObject* watched, QEvent* event)
{
    // The press is consumed here, so the frame's own mousePressEvent does not handle it a second
    // time.
    if (watched == m_titre && event->type() == QEvent::MouseButtonPress) {
        Picture1_MouseDown(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// Any button other than the right one, including the middle one, changes the colour.
void BandeauTitre::mousePressEvent(QMouseEvent* event)
{
    Picture1_MouseDown(event->button());
}
