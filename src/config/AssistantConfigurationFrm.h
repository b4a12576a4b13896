#pragma once

#include "core/FileLookup.h"
#include "ui/DialogWindow.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class SettingsStore;
struct Services;
struct Session;

// The configuration wizard: three pages choose the reference language, the first language to learn
// with its level and the second one with its level; "Terminer" writes a complete configuration for the
// current user (finished). Cancelling or clicking elsewhere closes it without writing.
class AssistantConfigurationFrm : public DialogWindow
{
    Q_OBJECT
public:
    AssistantConfigurationFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent = nullptr);

    int page() const { return m_page; }
    void BtSuivant_Click();
    void Btprecedent_Click();
    void BtTerminer_Click();

Q_SIGNALS:
    // "Terminer" wrote the configuration.
    void finished();

private:
    void buildUi();
    void connectSignals();
    void AssistantAvance(int d);
    void AssistantPage();
    void AssistantDrapeau(const QString& langue);

    Session& m_session;
    Services& m_services;
    SettingsStore& m_store;
    FileLookup m_files;
    int m_page {1};
    QStackedWidget* m_pages {nullptr};
    std::array<QComboBox*, 3> m_langue {};
    std::array<QComboBox*, 2> m_niveaux {};
    QLabel* m_label3 {nullptr};
    QLabel* m_label4 {nullptr};
    QLabel* m_label5 {nullptr};
    QLabel* m_label6 {nullptr};
    QRadioButton* m_oui {nullptr};
    QRadioButton* m_non {nullptr};
    QCheckBox* m_review {nullptr};
    QLabel* m_texteAide {nullptr};
    QLabel* m_drapeau {nullptr};
    QPushButton* m_annuler {nullptr};
    QPushButton* m_precedent {nullptr};
    QPushButton* m_suivant {nullptr};
    QPushButton* m_terminer {nullptr};
};
