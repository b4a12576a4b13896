#pragma once

#include "ui/DialogWindow.h"

#include <array>

class CourbeProgres;
class ElidedLabel;
class QLabel;
class QPushButton;
class SettingsStore;
struct Session;

// The current learner at a glance: his name (cut when long, whole in its tool tip), languages and levels,
// how many texts his selection holds, and his progress over his past sessions. Closes with "Ok" or when it
// loses the focus.
class InfoLogiciel : public DialogWindow
{
    Q_OBJECT
public:
    InfoLogiciel(Session& session, SettingsStore& store, int textesSelectionnes, QWidget* parent = nullptr);

    // Adds a panel of figures above the buttons (the learner's review), the window growing to hold it.
    void addPanel(QWidget* panel);

private:
    void buildUi();
    void connectSignals();
    void Form_Load(int textesSelectionnes);

    Session& m_session;
    SettingsStore& m_store;
    ElidedLabel* m_utilisateur {nullptr};
    std::array<QLabel*, 4> m_langTxt {}; // 1 … 3
    std::array<QLabel*, 4> m_niveauTxt {}; // 0: the selection, 1 … 3: the levels
    CourbeProgres* m_courbe {nullptr};
    QPushButton* m_ok {nullptr};
};
