#pragma once

#include "config/ConfigFenetre.h"
#include "config/ConfigLangues.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

// The languages configuration: the reference language and the one or two languages to learn with their
// levels, whether each language's text is heard after a good result, and when the Chinese characters are
// shown. The languages offered exclude those already chosen.
class ConfigLanguesFrm : public ConfigFenetre
{
    Q_OBJECT
public:
    ConfigLanguesFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent = nullptr);

    void LangueActiveChoix_Click(int k);
    void TabStrip1_Click(int index);

protected:
    QList<Ecriture> ecritures() override;
    void appliqueASession() override;

private:
    void buildUi();
    void connectSignals();
    void Form_Load();
    void RemplitLangues();
    void AfficheLangues();
    void litListes();

    std::unique_ptr<ConfigLangues> m_config;
    std::array<int, 4> m_niveauxCharges {};
    QTabWidget* m_tabs {nullptr};
    std::array<QComboBox*, 4> m_langueActiveChoix {};
    std::array<QComboBox*, 4> m_niveauLangueChoix {};
    QCheckBox* m_utiliser {nullptr};
    std::array<QLabel*, 6> m_lgActifTxt {};
    std::array<QLabel*, 6> m_lgNiveauTxt {};
    std::array<QLabel*, 6> m_lgSonActifTxt {};
    std::array<QCheckBox*, 6> m_lgSonChk {};
    QComboBox* m_caractereCombo {nullptr};
};
