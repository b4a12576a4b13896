/*
 * Drives the main window's clock labels, their menu and the alarm check from one five-second
 * QTimer. The constructor builds the two labels on the play area, fills the menu and starts the
 * tick. ChargementReglages must follow before anything is written, since store does nothing while
 * m_settings is null. Menu clicks and presses on the labels change HorlogeAfficher, ChoixHorloge
 * and HorlogeCouleur in the Session, then repaint and store them. Each tick refreshes the reading
 * through the Timeur and opens TimeurAlerteFrm when the alarm is due.
 */
#include "timer/MainClock.h"

#include "core/Clock.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/SortieReservable.h"
#include "store/SettingsStore.h"
#include "timer/TimeurAlerteFrm.h"
#include "timer/TimeurFrm.h"
#include "ui/CouleurVb.h"
#include "ui/OpenWindows.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// Both the reading and the alarm check move at this step, so the alarm can ring up to five seconds
// after its moment.
constexpr int kTickMs = 5000;
constexpr int kMarge = 8; // pixels from the play area's lower left corner
} // namespace

MainClock::MainClock(Session& session, Services& services, OpenWindows& windows, FileLookup& files, QWidget* area,
                     QMenu* menu)
    : QObject(area)
    , m_session(session)
    , m_services(services)
    , m_windows(windows)
    , m_files(files)
    , m_area(area)
    , m_menu(menu)
    , m_timeur(session, services.clock)
{
    setObjectName(u"MainClock"_s);
    m_horlogeTxt = new QLabel(u"Heure système"_s, area);
    m_horlogeTxt->setObjectName(u"HorlogeTxt"_s);
    m_horlogeTxt->setAlignment(Qt::AlignCenter);
    m_horlogeTxt->setCursor(Qt::PointingHandCursor);
    m_horlogeTxt->setToolTip(u"Clic : options de l'horloge."_s);
    m_horloge = new QLabel(u"00:00"_s, area);
    m_horloge->setObjectName(u"Horloge"_s);
    m_horloge->setAlignment(Qt::AlignCenter);
    m_horloge->setAutoFillBackground(true);
    m_horloge->setFrameShape(QFrame::Panel);
    m_horloge->setFrameShadow(QFrame::Sunken);
    m_horloge->setCursor(Qt::PointingHandCursor);
    m_horloge->setToolTip(u"Clic : changer la couleur ; clic droit : options de l'horloge."_s);
    QFont f = m_horloge->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.5);
    m_horloge->setFont(f);
    QFont t = m_horlogeTxt->font();
    t.setBold(true);
    m_horlogeTxt->setFont(t);
    m_horlogeTxt->setStyleSheet(u"QLabel { background: rgba(255, 255, 255, 170); border-radius: 3px; }"_s);
    // Presses on both labels and resizes of the area reach eventFilter through these filters.
    for (QLabel* l : {m_horloge, m_horlogeTxt})
        l->installEventFilter(this);
    area->installEventFilter(this);

    // The readings take the captions the clock shows for them.
    const std::array<QString, 5> items {u"Heure système"_s, u"Timeur dans"_s, u"Ouvert depuis"_s,
                                        u"Ne pas afficher l'horloge"_s, u"Configurer le timeur"_s};
    // Items are numbered 1 to 5 to match MnuHorloge_Click, so slot 0 of m_mnuHorloge stays null.
    // Only items 1 … 4 are checkable, and they act as one exclusive group ticked by hand.
    for (int i = 1; i <= 5; ++i) {
        if (i == 5)
            menu->addSeparator();
        QAction* a = menu->addAction(items[std::size_t(i - 1)]);
        a->setObjectName(u"MnuHorloge%1"_s.arg(i));
        a->setCheckable(i <= 4);
        connect(a, &QAction::triggered, this, [this, i] { MnuHorloge_Click(i); });
        m_mnuHorloge[std::size_t(i)] = a;
    }

    m_timeurTemps = new QTimer(this);
    m_timeurTemps->setObjectName(u"TimeurTemps"_s);
    connect(m_timeurTemps, &QTimer::timeout, this, &MainClock::TimeurTemps_Timer);
    m_timeurTemps->start(kTickMs);
    // Placed after the fonts are set, so the geometry fits the enlarged bold font.
    place();
}

void MainClock::ChargementReglages(SettingsStore* settings)
{
    m_settings = settings;
    // The Timeur is loaded before the reading is refreshed, so reading 3 starts from the new
    // opening time.
    m_timeur.ChargementReglages();
    const bool shown = isTrue(m_session.HorlogeAfficher);
    for (int i = 1; i <= 4; ++i) {
        // A hidden clock ticks item 4 only. A shown one ticks ChoixHorloge, and ticks none of 1 …
        // 3 if it holds another value.
        const bool ticked = shown ? i == m_session.ChoixHorloge : i == 4;
        m_mnuHorloge[std::size_t(i)]->setChecked(ticked);
    }
    MiseAJourHorloge();
    AfficheHorloge();
    CouleurHorloge();
}

void MainClock::MnuHorloge_Click(int item)
{
    if (item >= 1 && item <= 4) {
        for (int i = 1; i <= 4; ++i)
            m_mnuHorloge[std::size_t(i)]->setChecked(i == item);
        // Items 1 … 4 first show the clock; item 4 then hides it again below.
        m_session.HorlogeAfficher = kTrue;
    }
    if (item >= 1 && item <= 3) {
        m_session.ChoixHorloge = qint16(item);
        MiseAJourHorloge();
    } else if (item == 4) {
        m_session.HorlogeAfficher = kFalse;
    } else if (item == 5) {
        // The alarm timer's window comes with the clock, showing the reading chosen before.
        m_session.HorlogeAfficher = kTrue;
        // Item 5 isn't checkable, so the tick goes back to the stored reading rather than staying
        // on item 4 from a hidden clock.
        for (int i = 1; i <= 4; ++i)
            m_mnuHorloge[std::size_t(i)]->setChecked(i == m_session.ChoixHorloge);
        MiseAJourHorloge();
        MnuTimeur_Click();
    }
    AfficheHorloge();
    // Both values are stored after every item, item 5 included.
    store(Reglage::HorlogeAfficher, int(m_session.HorlogeAfficher));
    store(Reglage::ChoixHorloge, int(m_session.ChoixHorloge));
}

void MainClock::MnuTimeur_Click()
{
    // The window gets this clock's own Timeur, so its changes reach the alarm that
    // TimeurTemps_Timer checks.
    m_windows.showSingle<TimeurFrm>(
        [this] { return new TimeurFrm(m_session, m_services, m_timeur, m_settings, m_files, m_area->window()); });
}

void MainClock::TimeurTemps_Timer()
{
    // The reading is refreshed on every tick, even when the alarm then waits.
    MiseAJourHorloge();
    // AlarmeEchue stays true until the alarm is stopped or postponed, so this check keeps a second
    // alarm window from being built while one is open.
    if (!m_timeur.AlarmeEchue() || m_windows.find<TimeurAlerteFrm>())
        return;
    // While the listening programme plays, the alarm waits: it rings at the first tick after the end.
    if (m_services.sortie && m_services.sortie->reservee())
        return;
    TimeurAlerteFrm* alerte = m_windows.showSingle<TimeurAlerteFrm>(
        [this] { return new TimeurAlerteFrm(m_services, m_timeur, m_files, m_area->window()); });
    // The alarm takes the screen for a moment before anything else may answer.
    if (alerte)
        m_services.clock.AttenteBloquante(1s);
}

void MainClock::MiseAJourHorloge()
{
    // A ChoixHorloge outside 1 … 3 gives no reading and leaves both labels as they were.
    if (const auto texte = m_timeur.TexteHorloge(m_session.ChoixHorloge)) {
        m_horloge->setText(texte->horloge);
        m_horlogeTxt->setText(texte->legende);
    }
}

void MainClock::AfficheHorloge()
{
    const bool shown = isTrue(m_session.HorlogeAfficher);
    m_horloge->setVisible(shown);
    m_horlogeTxt->setVisible(shown);
    if (shown) {
        // The caption is raised first so the clock ends on top of it and of the area's other
        // children.
        m_horlogeTxt->raise();
        m_horloge->raise();
    }
}

void MainClock::CouleurHorloge()
{
    QPalette p = m_horloge->palette();
    // Colours 1 … 3 are fixed; 0, 4 or any other value takes the application's button face. The
    // text stays black on every background.
    switch (m_session.HorlogeCouleur) {
    case 1:
        p.setColor(QPalette::Window, couleurVb(Couleurs::CouleurBleuClair));
        break;
    case 2:
        p.setColor(QPalette::Window, couleurVb(Couleurs::CouleurJaune));
        break;
    case 3:
        p.setColor(QPalette::Window, couleurVb(Couleurs::CouleurOrange));
        break;
    default:
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        break;
    }
    p.setColor(QPalette::WindowText, Qt::black);
    m_horloge->setPalette(p);
}

void MainClock::Horloge_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        m_menu->popup(QCursor::pos());
        return;
    }
    // Any button other than the right one steps the colour: 3 becomes 4, shown as the button face,
    // and 4 goes back to 1.
    m_session.HorlogeCouleur = Timeur::CouleurSuivante(m_session.HorlogeCouleur);
    CouleurHorloge();
    store(Reglage::HorlogeCouleur, int(m_session.HorlogeCouleur));
}

void MainClock::HorlogeTxt_Click()
{
    m_menu->popup(QCursor::pos());
}

void MainClock::place()
{
    const QFontMetrics big(m_horloge->font());
    const QFontMetrics small(m_horlogeTxt->font());
    // The width fits the wider of "Inactif" with a margin in the big font and the longest caption
    // in the small one, so no reading is cut.
    const int width = std::max(big.horizontalAdvance(u"Inactif_"_s), small.horizontalAdvance(u"Ouvert depuis:__"_s));
    const int hClock = big.height() + 8;
    const int hText = small.height() + 4;
    // The clock is anchored to the area's bottom edge, so it follows every resize; the caption
    // sits 2 pixels above it.
    const int top = m_area->height() - kMarge - hClock;
    m_horloge->setGeometry(kMarge, top, width, hClock);
    m_horlogeTxt->setGeometry(kMarge, top - hText - 2, width, hText);
}

void MainClock::store(const SettingDef& setting, const QVariant& value)
{
    // Until ChargementReglages hands over a store, changes stay in the Session only.
    if (m_settings)
        m_settings->Ecrit(setting, value);
}

bool MainClock::eventFilter(QObject* watched, QEvent* event)
{
    // The resize isn't consumed, so the area still handles it as usual.
    if (watched == m_area && event->type() == QEvent::Resize)
        place();
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == m_horloge) {
            Horloge_MouseDown(mouse->button());
            // Presses on the labels are consumed so they go no further.
            return true;
        }
        if (watched == m_horlogeTxt) {
            HorlogeTxt_Click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
