#pragma once

#include "core/FileLookup.h"
#include "ui/DialogWindow.h"

#include <QDateTime>

#include <array>

class CourbeProgres;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class SettingsStore;
struct Session;

// The closing window: the figures of the present session, the totals of all sessions of all users and
// the present learner's progress. "Quitter la session" asks the program to end (quitRequested); going back
// or clicking elsewhere closes the window and play goes on.
class FermetureFrm : public DialogWindow
{
    Q_OBJECT
public:
    FermetureFrm(Session& session, SettingsStore& store, const QDateTime& maintenant, int premierDrapeau,
                 QWidget* parent = nullptr);

    // The label of the collection Label2 at `index` (0 … 19).
    QLabel* label2(int index) const { return m_label2[std::size_t(index)]; }
    int etatDrapeau() const { return m_etatDrapeau; }

    // Adds a panel of figures above the buttons (the learner's review), the window growing to hold it.
    void addPanel(QWidget* panel);

Q_SIGNALS:
    void quitRequested();

private:
    void buildUi();
    void connectSignals();
    void Form_Load(const QDateTime& maintenant);
    void TimerDrapeau_Timer();
    void Drapeau_MouseUp();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Session& m_session;
    SettingsStore& m_store;
    FileLookup m_files;
    std::array<QLabel*, 20> m_label2 {};
    QLabel* m_drapeau {nullptr};
    QTimer* m_timerDrapeau {nullptr};
    int m_etatDrapeau {0};
    QLabel* m_nom {nullptr};
    QTabWidget* m_tabs {nullptr};
    CourbeProgres* m_courbe {nullptr};
    QPushButton* m_quitter {nullptr};
    QPushButton* m_continuer {nullptr};
};
