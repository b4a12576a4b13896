#pragma once

#include "core/FileLookup.h"
#include "ui/DialogWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;
class SettingsStore;
struct Services;
struct Session;

// The choice of the learner who plays: the five slots (the inactive ones greyed) and, for the one
// selected, his languages and levels. Selecting a slot makes it the current user at once; "Ok" also
// records it as the user chosen last. Closes when it loses the focus, keeping the slot last selected.
class UtilisateurChoixFrm : public DialogWindow
{
    Q_OBJECT
public:
    UtilisateurChoixFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent = nullptr);

    // Whether "Ok" closed the window (rather than a focus loss or the close box).
    bool confirmed() const { return m_confirmed; }

    void Option1_Click(int index);
    void utilisateurChoixBtOk_Click();

private:
    void buildUi();
    void connectSignals();
    void Form_Load();
    int selectedSlot() const;

    Session& m_session;
    Services& m_services;
    SettingsStore& m_store;
    FileLookup m_files;
    std::array<QRadioButton*, 5> m_option1 {};
    std::array<QLabel*, 4> m_drapeau {}; // 1 … 3
    std::array<QLabel*, 6> m_label1 {};
    QPushButton* m_ok {nullptr};
    bool m_confirmed {false};
};
