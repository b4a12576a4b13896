#pragma once

#include "config/ConfigFenetre.h"
#include "config/ConfigTextes.h"

#include <array>

class QCheckBox;
class QLabel;
class QTabWidget;

// The part of the corpus the games draw from: by family ("Sélection par Genre") or by number
// ("Sélection par Numéro"). The page shown last, or the mode label clicked last, sets the mode saved.
class ConfigTextesFrm : public ConfigFenetre
{
    Q_OBJECT
public:
    ConfigTextesFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent = nullptr);

    void TabStrip1_Click(int index);
    void Label3_Click();
    void FamilleChk_MouseUp(int i);
    void Check1_MouseUp(int g);

protected:
    QList<Ecriture> ecritures() override;
    void appliqueASession() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    void Form_Load();
    ConfigTextes::Choix choix() const;

    QTabWidget* m_tabs {nullptr};
    std::array<QCheckBox*, 11> m_familleChk {}; // 1 … 10
    std::array<QCheckBox*, 11> m_check1 {}; // 0 … 10
    std::array<QLabel*, 4> m_label1 {};
    QLabel* m_label3 {nullptr};
    QCheckBox* m_review {nullptr};
    QString m_chaine;
    int m_reviewFirst {0};
};
