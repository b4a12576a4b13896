#pragma once

#include "ui/DialogWindow.h"

class FileLookup;
class QLabel;
class QPushButton;
class QTimer;
class Timeur;
struct Services;

// The alarm: a modal window that rings once per turn of its picture until "Ok" disarms the alarm or
// "Rappel dans 10 Minutes" puts it off. Losing the focus closes it without changing anything, so the
// alarm comes back at the clock's next check.
class TimeurAlerteFrm : public DialogWindow
{
    Q_OBJECT
public:
    TimeurAlerteFrm(Services& services, Timeur& timeur, FileLookup& files, QWidget* parent = nullptr);

    void TimeurAlerteTimer_Timer();
    int frame() const { return m_frame; }

private:
    void buildUi();
    void connectSignals();

    Services& m_services;
    Timeur& m_timeur;
    FileLookup& m_files;
    int m_frame {0};
    QLabel* m_picture1 {nullptr};
    QLabel* m_txtHeure {nullptr};
    QTimer* m_timer {nullptr};
    QPushButton* m_btRappel {nullptr};
    QPushButton* m_btOk {nullptr};
};
