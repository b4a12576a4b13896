#pragma once

#include "ui/DialogWindow.h"

class FileLookup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTimer;
struct Session;

// "Information sur le système": paths, screen, memory, system and disk space of this machine, one tab
// each, filled once when the window opens; an animated bar above them. Closes on "OK" and as soon as
// it loses the focus.
class InfosysFrm : public DialogWindow
{
    Q_OBJECT
public:
    InfosysFrm(const Session& session, FileLookup& files, QWidget* parent = nullptr);

    // The value label of a row and column of a tab, as the window shows it (tests and screenshots).
    QString value(const QString& objectName) const;

    void TabStrip1_Click(int index);
    // Starts the bar's animation from its first frame.
    void restartBar();
    void TimerBar_Timer();
    int barFrame() const { return m_barFrame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    QWidget* frame(const QString& name, const QStringList& rows, const QStringList& columns,
                   const QList<QStringList>& values);
    void showBar(int n);

    const Session& m_session;
    FileLookup& m_files;
    QLabel* m_pictureBar {nullptr};
    QTimer* m_timerBar {nullptr};
    QTabBar* m_tabStrip {nullptr};
    QStackedWidget* m_frames {nullptr};
    QPushButton* m_command1 {nullptr};
    int m_barFrame {0};
};
