#pragma once

#include "ui/DialogWindow.h"

#include <QList>

class BandeauTitre;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SettingsStore;
struct Ecriture;
struct Services;
struct Session;

// What the configuration windows share: the scrolling banner, the help text, the "Ok" and "Annuler"
// buttons, the saving of the working copies in one transaction, and, for the windows that ask it, the
// question "save the changes?" when they lose the focus or are closed by their close box.
class ConfigFenetre : public DialogWindow
{
    Q_OBJECT
public:
    enum class Fermeture {
        Ferme, // closes without saving when it loses the focus
        Demande, // asks whether to save when it loses the focus or is closed by its close box
        Reste, // stays open when it loses the focus
    };

    ConfigFenetre(Session& session, Services& services, SettingsStore& store, const QString& banniere,
                  Fermeture fermeture, QWidget* parent);

    void BtOk_Click();
    void BtAnnuler_Click();
    BandeauTitre* bandeau() const { return m_bandeau; }

Q_SIGNALS:
    // The working copies were saved and the session took them.
    void saved();

protected:
    // The settings "Ok" writes, and what the session takes once they are written; `valide` may refuse
    // (after telling the learner) and keep the window open.
    virtual bool valide() { return true; }
    virtual QList<Ecriture> ecritures() = 0;
    virtual void appliqueASession() = 0;

    // The window's own controls go between the help text and the buttons.
    QVBoxLayout* contenu() const { return m_contenu; }
    void setAide(const QString& texte);
    QPushButton* boutonOk() const { return m_ok; }
    QPushButton* boutonAnnuler() const { return m_annuler; }

    bool confirmFocusLossClose() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    Session& m_session;
    Services& m_services;
    SettingsStore& m_store;

private:
    bool enregistre();
    bool demandeEnregistrement();

    Fermeture m_fermeture;
    bool m_parBoutons {false};
    bool m_montree {false};
    BandeauTitre* m_bandeau {nullptr};
    QLabel* m_aide {nullptr};
    QVBoxLayout* m_contenu {nullptr};
    QPushButton* m_ok {nullptr};
    QPushButton* m_annuler {nullptr};
};
