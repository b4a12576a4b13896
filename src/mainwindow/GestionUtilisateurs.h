#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class Corpus;
class OpenWindows;
class QWidget;
class ReviewMemory;
class SettingsStore;
struct Services;
struct Session;
struct SettingDef;

// What the main window lends to the user and configuration windows.
struct HoteUtilisateurs
{
    std::function<SettingsStore*()> settings;
    std::function<Corpus*()> corpus;
    // Reloads every setting of the current user into the session and the window; restarts the session.
    std::function<void()> recharge;
    // Starts a game through the chooser (random when ModeAleatoire is set).
    std::function<void()> relance;
    // A setting a configuration window has just stored and put in the session: the window shows it as
    // an option loaded (its menu entries ticked, its control set).
    std::function<void(const SettingDef&)> appliqueOption;
    // Ends the program.
    std::function<void()> quitte;
    // The learners' review memory (null: none).
    std::function<ReviewMemory*()> review;
};

// The main window's entries for the learners and their configuration: it opens the windows, waits for
// them, and does what their closing calls for (the end of a learner's session, the reload of the
// settings, the next game).
class GestionUtilisateurs : public QObject
{
    Q_OBJECT
public:
    GestionUtilisateurs(Session& session, Services& services, OpenWindows& fenetres, QWidget* mainWindow,
                        HoteUtilisateurs hote);

    // Whether the program may close: the session has been filed (quit or desktop logout).
    bool fermetureAccordee() const { return m_fin; }

    // Menu "Quitter" and every close request of the main window: the closing window.
    void MnuQuitter_Click();
    // Menu "Information utilisateur".
    void MnuInfoUtilisateur_Click();
    // Menu "Changer d'utilisateur" and the tool-bar button "Utilisateur".
    void MnuChangerUtilisateur_Click();
    // Menu "Activer ou modifier un utilisateur".
    void MnuDefinirUtilisateur_Click();
    // At start-up with more than one active user: the choice window, waited for while events run.
    void ChoixUtilisateurAuDemarrage();
    // The desktop session ends (logout, shutdown): the learner's session is filed without a window.
    void finDeSessionBureau();

    // Menu "Configuration": the texts, games and languages windows and the wizard, each waited for; a
    // game starts once it closes. Menu "Jeux": the random choice, not waited for.
    void MnuConfigTextes_Click();
    void MnuConfigJeux_Click();
    void MnuConfigLangues_Click();
    void MnuAssistant_Click();
    void MnuConfigAleatoire_Click();

private:
    // Opens the one window of class W and waits for it; a game starts when it closes. `prepare` runs on
    // a window just made.
    template <class W> void ouvreAttendue(const std::function<void(W*)>& prepare = {});
    // The wizard for slot 1 … 5, opened from the users' definition.
    void assistantPour(int slot);
    // The settings just written by the wizard reach the session and the window; the session goes on.
    void appliqueAssistant();
    // Files the session of `utilisateur` (record and clock settings); tells the learner on failure.
    bool termineSession(const QString& utilisateur, bool dire = true);
    // The current user's session starts: his settings, a fresh result, a game drawn at random.
    void nouvelleSession();
    void quitteLaSession();
    SettingsStore* store() const;
    ReviewMemory* review() const;
    // The current learner's review figures: the texts of his selection due today, the share known per
    // family; a window shows them in a panel (nothing without a memory).
    void addReviewPanel(QWidget* window, const std::function<void(QWidget*)>& add);

    Session& m_session;
    Services& m_services;
    OpenWindows& m_fenetres;
    QPointer<QWidget> m_main;
    HoteUtilisateurs m_hote;
    bool m_fin {false};
};
