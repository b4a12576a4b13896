#pragma once

#include "ui/DialogWindow.h"

#include <functional>

class FileLookup;
class QLabel;
class QPushButton;
class QTimer;
struct Services;

// "À propos": the program's picture and version, the five flags in turn, and the way to the system
// information window. Closes on "OK" and as soon as it loses the focus.
class AproposFrm : public DialogWindow
{
    Q_OBJECT
public:
    // `openSysInfo` opens the system information window (owned by the main window, so that it stays
    // when this one closes).
    AproposFrm(Services& services, FileLookup& files, std::function<void()> openSysInfo, QWidget* parent = nullptr);

    // The flag shown, 0 … 4 (C, D, E, F, G).
    int flag() const { return m_flag; }
    // Shows the next flag.
    void TimerDrapeau_Timer();

    // Flag pictures in the order they are shown.
    static QString flagFile(int index);

private:
    void buildUi();
    void connectSignals();
    void showFlag();

    Services& m_services;
    FileLookup& m_files;
    std::function<void()> m_openSysInfo;
    int m_flag {0};
    QLabel* m_drapeau {nullptr};
    QTimer* m_timerDrapeau {nullptr};
    QPushButton* m_cmdSysInfo {nullptr};
    QPushButton* m_cmdOK {nullptr};
};
