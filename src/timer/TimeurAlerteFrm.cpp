/*
 * Shows the ringing alarm: an animated picture, the time of day and two buttons that stop or
 * postpone it. A 150 ms QTimer steps through the six frames of Timeur::ImageLogo, refreshes the
 * time and plays the ring at the ring frame. Both buttons act on the shared Timeur and then
 * request close, and the closed signal stops the animation and the sound.
 */
#include "timer/TimeurAlerteFrm.h"

#include "audio/Sons.h"
#include "core/Services.h"
#include "core/SoundOutput.h"
#include "timer/Timeur.h"
#include "ui/InterfacePictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kAnimationMs = 150;
const QSize kLogoSize(128, 128);
} // namespace

TimeurAlerteFrm::TimeurAlerteFrm(Services& services, Timeur& timeur, FileLookup& files, QWidget* parent)
    : DialogWindow(parent)
    , m_services(services)
    , m_timeur(timeur)
    , m_files(files)
{
    setObjectName(u"TimeurAlerteFrm"_s);
    // A close that comes other than through the two buttons calls neither Arrete nor Rappel, so
    // the Timeur stays armed and AlarmeEchue stays true.
    setCloseOnFocusLoss(true);
    setWindowModality(Qt::ApplicationModal);
    buildUi();
    connectSignals();
    // One frame is drawn before the timer starts, so the window doesn't show an empty picture and
    // time for the first 150 ms.
    TimeurAlerteTimer_Timer();
    m_timer->start(kAnimationMs);
}

void TimeurAlerteFrm::buildUi()
{
    setWindowTitle(u"Timeur"_s);
    // No buttons in the caption bar: the alarm ends through its own two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(u"Picture1"_s);
    m_picture1->setToolTip(u"Vous avez demandé le Timeur, il est là."_s);
    m_picture1->setFixedSize(kLogoSize);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"TimeurAlerteTimer"_s);
    m_txtHeure = new QLabel(this);
    m_txtHeure->setObjectName(u"TimeurAlerteTxtHeure"_s);
    m_txtHeure->setToolTip(u"Indique l'heure du système"_s);
    m_txtHeure->setAlignment(Qt::AlignCenter);
    QFont f = m_txtHeure->font();
    f.setPointSizeF(f.pointSizeF() * 2.2);
    f.setBold(true);
    m_txtHeure->setFont(f);
    m_btRappel = new QPushButton(u"Rappel dans 10 Minutes"_s, this);
    m_btRappel->setObjectName(u"TimeurAlerteBtRappel"_s);
    m_btRappel->setToolTip(u"Effectuera une nouvelle alerte dans 10 minutes"_s);
    m_btOk = new QPushButton(u"Ok"_s, this);
    m_btOk->setObjectName(u"TimeurAlerteBtOk"_s);
    m_btOk->setToolTip(u"Arrêt de l'alerte retour au logiciel"_s);
    // Enter takes the "Ok" path and stops the alarm.
    m_btOk->setDefault(true);

    auto* droite = new QVBoxLayout;
    droite->addWidget(m_txtHeure);
    droite->addWidget(m_btRappel);
    droite->addWidget(m_btOk);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_picture1);
    layout->addLayout(droite);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TimeurAlerteFrm::connectSignals()
{
    connect(m_timer, &QTimer::timeout, this, &TimeurAlerteFrm::TimeurAlerteTimer_Timer);
    connect(m_btOk, &QPushButton::clicked, this, [this] {
        // Arrete comes before the close because the closed handler only silences the ring; it
        // doesn't disarm.
        m_timeur.Arrete();
        requestClose();
    });
    connect(m_btRappel, &QPushButton::clicked, this, [this] {
        // Rappel moves the deadline ten minutes past the missed one, so the alarm stays armed.
        m_timeur.Rappel();
        requestClose();
    });
    // The ring stops with the window.
    connect(this, &DialogWindow::closed, this, [this] {
        m_timer->stop();
        m_services.sound.stop();
    });
}

void TimeurAlerteFrm::TimeurAlerteTimer_Timer()
{
    m_txtHeure->setText(m_timeur.heureSysteme());
    m_picture1->setPixmap(
        InterfacePictures::fitted(m_files, Timeur::ImageLogo(true, m_frame), kLogoSize, devicePixelRatioF()));
    // The ring is played once in every cycle of six frames, about every 900 ms, at the frame
    // Timeur names.
    if (m_frame == Timeur::kFrameSonnerie)
        JoueSon(m_services.sound, FichierRessource(Timeur::fichierSonnerie()));
    // Wraps within 0 … 5, the range ImageLogo draws without clamping.
    m_frame = (m_frame + 1) % 6;
}
