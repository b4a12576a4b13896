#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
struct Session;

// The splash window shown while the program starts: the turning logo, the two progress bars of the
// verification of the resource files and the "Passer" button that cuts the verification short.
class DemarageFrm : public QWidget
{
    Q_OBJECT
public:
    explicit DemarageFrm(Session& session, QWidget* parent = nullptr);

    QProgressBar* barreGroupes() const { return m_barGroups; }
    QProgressBar* barreFichiers() const { return m_barFiles; }
    void setMessage(const QString& text);

Q_SIGNALS:
    void passerClicked();

private:
    void buildUi();
    void connectSignals();
    void stepLogo();

    Session& m_session;
    QLabel* m_logo {nullptr};
    QLabel* m_message {nullptr};
    QProgressBar* m_barGroups {nullptr};
    QProgressBar* m_barFiles {nullptr};
    QPushButton* m_passer {nullptr};
    QTimer* m_timer {nullptr};
    int m_logoStep {0};
};
