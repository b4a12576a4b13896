/*
 * Animates the main window's logo. A timer calls Timer1_Timer every kIntervalMs, which steps
 * through the frames using the session's EtapeLogo as its counter and stops after one turn.
 * LogoTourneUneFois restarts the turn from frame 0. LogoPrincipaleFixe is checked at every step
 * and pins frame 0. Frames are cached until resetFrames clears them.
 */
#include "mainwindow/Logo.h"

#include "audio/Sons.h"
#include "core/Session.h"
#include "ui/InterfacePictures.h"

#include <QMouseEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

Logo::Logo(Session& session, SoundOutput& sound, FileLookup& files, QWidget* parent)
    : QLabel(parent)
    , m_session(session)
    , m_sound(sound)
    , m_files(files)
{
    setObjectName(u"Logo"_s);
    setCursor(Qt::PointingHandCursor);
    setToolTip(u"Clic : faire tourner le logo ; clic droit : options du logo."_s);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(u"Timer1"_s);
    m_timer1->setInterval(kIntervalMs);
    connect(m_timer1, &QTimer::timeout, this, &Logo::Timer1_Timer);
}

void Logo::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT pressed(event->button());
    event->accept();
}

void Logo::LogoTourneUneFois()
{
    if (isTrue(m_session.LogoPrincipaleFixe))
        return;
    m_session.EtapeLogo = 0;
    m_timer1->start(kIntervalMs);
}

void Logo::applyFixed()
{
    if (isTrue(m_session.LogoPrincipaleFixe)) {
        m_timer1->stop();
        // Runs the fixed branch at once, so frame 0 shows now rather than at the next tick.
        Timer1_Timer();
    } else {
        m_timer1->start(kIntervalMs);
    }
}

void Logo::resetFrames()
{
    m_frames = {};
}

void Logo::Timer1_Timer()
{
    if (isTrue(m_session.LogoPrincipaleFixe)) {
        setPixmap(frame(0));
        m_session.EtapeLogo = 0;
        m_timer1->stop();
        return;
    }
    // From 0, six ticks show frames 0 … 5; the seventh shows frame 0 and stops, and the increment
    // then leaves EtapeLogo at 1 until the next turn sets it back to 0.
    if (m_session.EtapeLogo >= kFrames) {
        setPixmap(frame(0));
        m_timer1->stop();
        if (m_session.AideVocaleActif > 1 && m_session.Langue3Niveau > 0)
            JoueSon(m_sound, FichierRessource(u"clak1.wav"_s));
        m_session.EtapeLogo = 0;
    } else {
        setPixmap(frame(m_session.EtapeLogo));
    }
    ++m_session.EtapeLogo;
}

QPixmap Logo::frame(int n)
{
    // Read and scaled once per layout: the logo turns ten times a second.
    QPixmap& pm = m_frames[std::size_t(n)];
    if (pm.isNull()) {
        // Before the first layout the size is empty, so an 80×80 area stands in until resetFrames.
        const QSize area = size().isEmpty() ? QSize(80, 80) : size();
        pm = InterfacePictures::fitted(m_files, u"LOGOT%1.BMP"_s.arg(n), area, devicePixelRatioF());
    }
    return pm;
}
