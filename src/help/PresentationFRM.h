#pragma once

#include "ui/DialogWindow.h"

#include <array>

class FileLookup;
class Presentation;
class QCheckBox;
class QLabel;
class QPushButton;
class SettingsStore;
struct Services;
struct Session;

// "Présentation du logiciel": the five subjects, the talking head and the three buttons over the rules
// of Presentation. Modal; the opener calls Form_Load once the window is shown.
class PresentationFRM : public DialogWindow
{
    Q_OBJECT
public:
    PresentationFRM(Session& session, Services& services, SettingsStore* settings, FileLookup& files,
                    QWidget* parent = nullptr);
    ~PresentationFRM() override;

    Presentation& presentation() { return *m_presentation; }
    void Form_Load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    void refresh();

    FileLookup& m_files;
    Presentation* m_presentation {nullptr};
    std::array<QLabel*, 5> m_label1 {};
    QLabel* m_paPot {nullptr};
    QPushButton* m_command2 {nullptr};
    QCheckBox* m_check1 {nullptr};
    QPushButton* m_command1 {nullptr};
};
