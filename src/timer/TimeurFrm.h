#pragma once

#include "ui/DialogWindow.h"

class FileLookup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class SettingsStore;
class Timeur;
struct Services;
struct Session;

// "Timeur": the alarm's delay on two sliders (hours, and minutes by five), arming and disarming, the
// arming at every session, the time of day and when the alarm would ring. Its settings are stored
// together when it closes ("Ok" or losing the focus); the countdown starts then.
class TimeurFrm : public DialogWindow
{
    Q_OBJECT
public:
    TimeurFrm(Session& session, Services& services, Timeur& timeur, SettingsStore* settings, FileLookup& files,
              QWidget* parent = nullptr);

    void TimeurBtActive_Click();
    void TimeurBtDesactive_Click();
    void TimeurTimHeure_Timer();
    void TimeurTimLogo_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    void reglageChange();
    void arme(bool on);
    void showLogo(const QString& file);
    void Form_Unload();

    Session& m_session;
    Services& m_services;
    Timeur& m_timeur;
    SettingsStore* m_settings;
    FileLookup& m_files;
    QLabel* m_picture1 {nullptr};
    QTimer* m_timLogo {nullptr};
    QTimer* m_timHeure {nullptr};
    QSlider* m_heureReglage {nullptr};
    QSlider* m_minuteReglage {nullptr};
    QCheckBox* m_toutesSessions {nullptr};
    QLabel* m_label6 {nullptr};
    QLabel* m_label7 {nullptr};
    QLabel* m_label8 {nullptr};
    QPushButton* m_btActive {nullptr};
    QPushButton* m_btDesactive {nullptr};
    QPushButton* m_btOk {nullptr};
};
