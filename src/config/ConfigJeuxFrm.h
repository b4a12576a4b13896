#pragma once

#include "config/ConfigFenetre.h"
#include "config/ConfigJeux.h"

#include <array>

class QLabel;
class QCheckBox;
class QRadioButton;
class QTabWidget;

// Each game's level, which is the number of jokers it grants, and whether the game takes part in the
// random choice (shown only). Closes without saving when it loses the focus.
class ConfigJeuxFrm : public ConfigFenetre
{
    Q_OBJECT
public:
    ConfigJeuxFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent = nullptr);

protected:
    QList<Ecriture> ecritures() override;
    void appliqueASession() override;

private:
    void buildUi();
    void Form_Load();

    QTabWidget* m_tabs {nullptr};
    std::array<QLabel*, ConfigJeux::kJeux + 1> m_labelAleatoire {};
    std::array<QRadioButton*, 27> m_optionX {}; // 3 … 26: three per game
    std::array<int, ConfigJeux::kJeux + 1> m_jockers {};
};

// The games taking part in the random choice; at least two. Stays open when it loses the focus.
class ConfigAleatoire : public ConfigFenetre
{
    Q_OBJECT
public:
    ConfigAleatoire(Session& session, Services& services, SettingsStore& store, QWidget* parent = nullptr);

protected:
    bool valide() override;
    QList<Ecriture> ecritures() override;
    void appliqueASession() override;

private:
    std::array<bool, ConfigJeux::kJeux + 1> coches() const;

    std::array<QCheckBox*, ConfigJeux::kJeux + 1> m_check1 {};
};
