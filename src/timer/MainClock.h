#pragma once

#include "timer/Timeur.h"

#include <QObject>

#include <array>

class FileLookup;
class OpenWindows;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class QWidget;
class SettingsStore;
struct SettingDef;
struct Services;
struct Session;

// The clock at the lower left of the main window (`Horloge` under its caption `HorlogeTxt`), its
// "Horloge" menu, and the alarm: every five seconds `TimeurTemps` updates the reading and, when the
// armed alarm is due, opens the alarm window (one at a time). The main window builds it on its play
// area and its "Affichage" > "Horloge" menu, and hands it the settings after each load.
class MainClock : public QObject
{
    Q_OBJECT
public:
    MainClock(Session& session, Services& services, OpenWindows& windows, FileLookup& files, QWidget* area,
              QMenu* menu);

    // After each load of the settings: the alarm's times, the menu's ticks, the clock shown or hidden
    // and painted.
    void ChargementReglages(SettingsStore* settings);

    void MnuHorloge_Click(int item);
    void TimeurTemps_Timer();
    void Horloge_MouseDown(Qt::MouseButton button);
    void HorlogeTxt_Click();
    // Opens the alarm timer window ("Timeur", "Du Timeur", the tool-bar key, "Configurer le timeur").
    void MnuTimeur_Click();

    Timeur& timeur() { return m_timeur; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AfficheHorloge();
    void CouleurHorloge();
    void MiseAJourHorloge();
    void place();
    void store(const SettingDef& setting, const QVariant& value);

    Session& m_session;
    Services& m_services;
    OpenWindows& m_windows;
    FileLookup& m_files;
    QWidget* m_area;
    QMenu* m_menu;
    SettingsStore* m_settings {nullptr};
    Timeur m_timeur;
    QLabel* m_horloge {nullptr};
    QLabel* m_horlogeTxt {nullptr};
    QTimer* m_timeurTemps {nullptr};
    std::array<QAction*, 6> m_mnuHorloge {};
};
