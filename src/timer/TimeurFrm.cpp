/*
 * Runs the alarm's settings window, which holds its values in the session and its countdown in the
 * Timeur. The constructor shows the current values, then connects the signals, so filling the
 * sliders arms nothing. Moving a slider arms the alarm if needed, stores the delay and restarts
 * the countdown. The logo plays a six-step animation after each arming or disarming. Closing the
 * window, by "Ok" or by losing the focus, emits closed(), and Form_Unload then writes the three
 * settings in one transaction.
 */
#include "timer/TimeurFrm.h"

#include "audio/Sons.h"
#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "store/SettingsStore.h"
#include "timer/Timeur.h"
#include "ui/InterfacePictures.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kAnimationMs = 150;
constexpr int kHeuresMax = 23;
// The minute slider counts steps of five minutes: 11 steps × 5 = 55 minutes.
constexpr int kPasMinutesMax = 11; // 55 minutes
// Any frame number above 5 stops the logo animation at its next tick; 8 marks an animation that is
// over.
constexpr int kFinAnimation = 8;
const QSize kLogoSize(96, 96);
} // namespace

TimeurFrm::TimeurFrm(Session& session, Services& services, Timeur& timeur, SettingsStore* settings, FileLookup& files,
                     QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_timeur(timeur)
    , m_settings(settings)
    , m_files(files)
{
    setObjectName(u"TimeurFrm"_s);
    // Closing on focus loss still emits closed(), so Form_Unload stores the settings exactly as
    // "Ok" does.
    setCloseOnFocusLoss(true);
    buildUi();

    // The window shows the settings as they are; moving a slider arms the alarm, not the opening.
    m_toutesSessions->setChecked(isTrue(m_session.TimeurTouteSession));
    const bool actif = isTrue(m_session.TimeurActif);
    m_btDesactive->setEnabled(actif);
    m_btActive->setEnabled(!actif);
    m_heureReglage->setValue(Timeur::heuresDe(m_session.TimeurReglage));
    // Integer division rounds a stored delay down to a whole step: 37 minutes shows as step 7,
    // which is 35 minutes. The 37 is kept unless a slider moves.
    m_minuteReglage->setValue(Timeur::minutesDe(m_session.TimeurReglage) / 5);
    if (!actif)
        showLogo(u"TIMER3D.BMP"_s);
    else
        showLogo(Timeur::ImageLogo(true, 0));
    // The opening shows a still logo, so the frame counter starts past the animation's end.
    m_session.TimeurLogoBougeNum = kFinAnimation;
    m_timeur.DemarreDecompte();
    TimeurTimHeure_Timer();

    // The signals are connected only after the sliders and the check box hold their values, so
    // setValue here does not run reglageChange.
    connectSignals();
    // The clock labels are refreshed on each 150 ms tick for as long as the window is open.
    m_timHeure->start(kAnimationMs);
    // The arrows move the hours at once; Enter is "Ok".
    m_heureReglage->setFocus();
}

void TimeurFrm::buildUi()
{
    setWindowTitle(u"Timeur"_s);
    // A dialog of fixed size whose title bar has only the close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(u"Picture1"_s);
    m_picture1->setToolTip(u"Logo indiquant si le Timeur est activé ou désactivé"_s);
    m_picture1->setFixedSize(kLogoSize);
    m_picture1->setCursor(Qt::PointingHandCursor);
    // Clicks on the logo reach eventFilter, where the left button arms the alarm and the right
    // button disarms it.
    m_picture1->installEventFilter(this);
    m_timLogo = new QTimer(this);
    m_timLogo->setObjectName(u"TimeurTimLogo"_s);
    m_timHeure = new QTimer(this);
    m_timHeure->setObjectName(u"TimeurTimHeure"_s);

    // Builds a horizontal slider from 0 to max with one tick per value. The page step of 1 makes a
    // click on the groove move it a single notch.
    const auto slider = [this](const QString& name, int max, const QString& tip) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(name);
        s->setRange(0, max);
        s->setPageStep(1);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(1);
        s->setToolTip(tip);
        s->setMinimumWidth(220);
        return s;
    };
    auto* heures = new QLabel(u"Réglage des heures"_s, this);
    heures->setObjectName(u"Label5_0"_s);
    m_heureReglage = slider(u"HeureReglage"_s, kHeuresMax, u"Permet le réglage des heures du Timeur"_s);
    auto* minutes = new QLabel(u"Réglage des minutes"_s, this);
    minutes->setObjectName(u"Label5_1"_s);
    m_minuteReglage = slider(u"MinuteReglage"_s, kPasMinutesMax, u"Permet le réglage des minutes du Timeur"_s);
    m_toutesSessions = new QCheckBox(u"Activer le Timeur à toutes les sessions"_s, this);
    m_toutesSessions->setObjectName(u"TimeurChkActiverTouteSession"_s);
    m_toutesSessions->setToolTip(u"Lance le Timeur à toutes les sessions du logiciel"_s);

    auto* frame1 = new QGroupBox(u"Heures"_s, this);
    frame1->setObjectName(u"Frame1"_s);
    auto* grid = new QGridLayout(frame1);
    // Adds one row to the "Heures" box: the caption in column 0 and a bold value label aligned
    // right in column 1. It returns the value label for later updates.
    const auto line = [frame1, grid](int row, int index, const QString& caption, const QString& name) {
        auto* c = new QLabel(caption, frame1);
        c->setObjectName(u"Label3_%1"_s.arg(index));
        auto* v = new QLabel(frame1);
        v->setObjectName(name);
        QFont f = v->font();
        f.setBold(true);
        v->setFont(f);
        grid->addWidget(c, row, 0);
        grid->addWidget(v, row, 1, Qt::AlignRight);
        return v;
    };
    m_label6 = line(0, 0, u"Système"_s, u"Label6"_s);
    m_label7 = line(1, 4, u"Timeur"_s, u"Label7"_s);
    m_label8 = line(2, 5, u"Alerte à"_s, u"Label8"_s);

    m_btActive = new QPushButton(u"Activer"_s, this);
    m_btActive->setObjectName(u"TimeurBtActive"_s);
    m_btActive->setToolTip(u"Permet d'activer le Timeur"_s);
    m_btDesactive = new QPushButton(u"Désactiver"_s, this);
    m_btDesactive->setObjectName(u"TimeurBtDesactive"_s);
    m_btDesactive->setToolTip(u"Permet de désactiver le Timeur"_s);
    m_btOk = new QPushButton(u"Ok"_s, this);
    m_btOk->setObjectName(u"TimeurBtOk"_s);
    m_btOk->setToolTip(u"Quitte la fenêtre en activant les options choisies"_s);
    m_btOk->setDefault(true);

    auto* reglages = new QVBoxLayout;
    reglages->addWidget(heures);
    reglages->addWidget(m_heureReglage);
    reglages->addWidget(minutes);
    reglages->addWidget(m_minuteReglage);
    reglages->addWidget(m_toutesSessions);
    auto* haut = new QHBoxLayout;
    haut->addWidget(m_picture1, 0, Qt::AlignTop);
    haut->addLayout(reglages, 1);
    auto* droite = new QVBoxLayout;
    droite->addWidget(frame1);
    droite->addWidget(m_btActive);
    droite->addWidget(m_btDesactive);
    droite->addWidget(m_btOk);
    droite->addStretch();
    haut->addLayout(droite);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(haut);
    // The window takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TimeurFrm::connectSignals()
{
    connect(m_timLogo, &QTimer::timeout, this, &TimeurFrm::TimeurTimLogo_Timer);
    connect(m_timHeure, &QTimer::timeout, this, &TimeurFrm::TimeurTimHeure_Timer);
    connect(m_heureReglage, &QSlider::valueChanged, this, &TimeurFrm::reglageChange);
    connect(m_minuteReglage, &QSlider::valueChanged, this, &TimeurFrm::reglageChange);
    connect(m_toutesSessions, &QCheckBox::toggled, this,
            [this](bool on) { m_session.TimeurTouteSession = on ? kTrue : kFalse; });
    connect(m_btActive, &QPushButton::clicked, this, &TimeurFrm::TimeurBtActive_Click);
    connect(m_btDesactive, &QPushButton::clicked, this, &TimeurFrm::TimeurBtDesactive_Click);
    // requestClose waits for any Busy guard to end before closing. The save then runs from the
    // closed() signal.
    connect(m_btOk, &QPushButton::clicked, this, &DialogWindow::requestClose);
    connect(this, &DialogWindow::closed, this, &TimeurFrm::Form_Unload);
}

void TimeurFrm::reglageChange()
{
    // Any slider move arms a disarmed alarm first, with its animation and buttons.
    if (!isTrue(m_session.TimeurActif))
        TimeurBtActive_Click();
    // The minute step is turned back into minutes: step 7 becomes 35.
    m_session.TimeurReglage = Timeur::Reglage(m_heureReglage->value(), 5 * m_minuteReglage->value());
    // The alarm armed by the slider rings one new delay from now, not from the window's opening: with a
    // delay of 00:00 at the opening it would ring at the next tick of the clock.
    m_timeur.DemarreDecompte();
    TimeurTimHeure_Timer();
}

void TimeurFrm::TimeurBtActive_Click()
{
    arme(true);
}

void TimeurFrm::TimeurBtDesactive_Click()
{
    arme(false);
}

void TimeurFrm::arme(bool on)
{
    if (on)
        m_timeur.Active();
    else
        m_timeur.Desactive();
    // Restarts the animation from frame 0. Frame 0 is drawn at once, and the timer draws the
    // following frames every 150 ms.
    m_session.TimeurLogoBougeNum = 0;
    m_btActive->setEnabled(!on);
    m_btDesactive->setEnabled(on);
    TimeurTimLogo_Timer();
    m_timLogo->start(kAnimationMs);
}

void TimeurFrm::TimeurTimHeure_Timer()
{
    m_label6->setText(m_timeur.heureSysteme());
    m_label7->setText(m_timeur.texteReglage());
    m_label8->setText(m_timeur.heureAlerte());
}

void TimeurFrm::TimeurTimLogo_Timer()
{
    const int f = m_session.TimeurLogoBougeNum;
    // Frame 8, set at the opening or after frame 5, ends the animation without drawing.
    if (f > 5) {
        m_timLogo->stop();
        return;
    }
    const bool armed = isTrue(m_session.TimeurActif);
    showLogo(Timeur::ImageLogo(armed, f));
    // The ring is heard only while the alarm is armed, on the single frame Timeur::kFrameSonnerie.
    if (armed && f == Timeur::kFrameSonnerie)
        JoueSon(m_services.sound, FichierRessource(Timeur::fichierSonnerie()));
    // Frames 0 to 5 each advance by one; after frame 5 the counter jumps to 8, which ends the
    // animation.
    m_session.TimeurLogoBougeNum = qint16(f == 5 ? kFinAnimation : f + 1);
    if (f == 5)
        m_timLogo->stop();
}

void TimeurFrm::showLogo(const QString& file)
{
    // The logo is fitted into 96×96 points at the screen's pixel ratio, so it stays sharp on dense
    // screens.
    m_picture1->setPixmap(InterfacePictures::fitted(m_files, file, kLogoSize, devicePixelRatioF()));
}

void TimeurFrm::Form_Unload()
{
    m_timLogo->stop();
    m_timHeure->stop();
    // The timers stop first, so no tick touches the window while it closes.
    m_timeur.FermetureReglage();
    // Without a settings store, the values stay in the session only.
    if (!m_settings)
        return;
    QString error;
    const bool saved = m_settings->transaction(
        [this] {
            // The && chain stops at the first failed write, and a failing lambda makes the
            // transaction report failure through error.
            return m_settings->Ecrit(Reglage::TimeurActif, int(m_session.TimeurActif))
                && m_settings->Ecrit(Reglage::TimeurTouteSession, int(m_session.TimeurTouteSession))
                && m_settings->Ecrit(Reglage::TimeurReglage, m_session.TimeurReglage);
        },
        &error);
    if (!saved)
        m_services.messages.show(MessageEchecEnregistrement(error), u"Timeur"_s, MessageBoxes::Buttons::Ok);
}

bool TimeurFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Every mouse press on the logo is consumed, the middle button included; only left and right
    // have an effect.
    if (watched == m_picture1 && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            TimeurBtActive_Click();
        else if (mouse->button() == Qt::RightButton)
            TimeurBtDesactive_Click();
        return true;
    }
    return DialogWindow::eventFilter(watched, event);
}
