#pragma once

#include "ui/DialogWindow.h"
#include "users/Utilisateurs.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ReviewMemory;
class SettingsStore;
struct Services;

// The five user slots' names and active flags, edited and saved together by "Ok"; slot 1 keeps a name and
// stays active. A name typed is at most 40 characters; a longer stored name is shown cut (whole in the
// tool tip) and kept as it is unless the learner changes it. Each slot's "Assistant de configuration" asks
// to configure it (wizardRequested).
class UtilisateurDefinirFrm : public DialogWindow
{
    Q_OBJECT
public:
    UtilisateurDefinirFrm(Services& services, SettingsStore& store, QWidget* parent = nullptr);

    // The review memory whose rows of a slot given to another learner go with the names (null: none).
    void setReviewMemory(ReviewMemory* memory) { m_review = memory; }

    void UtilisateurBtOk_Click();
    void AssistantBt_Click(int index);

Q_SIGNALS:
    // The learner agreed to configure slot `slot` (1 … 5) with the wizard.
    void wizardRequested(int slot);

private:
    void buildUi();
    void connectSignals();
    void Form_Load();
    // Slot `index` shows the stored name `nom`.
    void montreNom(int index, const QString& nom);
    // The name of slot `index` as "Ok" would write it.
    QString nom(int index) const;

    Services& m_services;
    SettingsStore& m_store;
    ReviewMemory* m_review {nullptr};
    FichesUtilisateurs m_loaded {};
    std::array<QLabel*, 5> m_label1 {};
    std::array<QLineEdit*, 5> m_text1 {};
    std::array<QCheckBox*, 5> m_check1 {};
    std::array<QPushButton*, 5> m_assistantBt {};
    std::array<QString, 5> m_stocke {}; // the names as stored
    std::array<QString, 5> m_affiche {}; // and as their boxes were given them
    QPushButton* m_ok {nullptr};
    QPushButton* m_annuler {nullptr};
};
