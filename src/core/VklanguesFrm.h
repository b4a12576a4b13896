#pragma once

#include <QMainWindow>

#include <memory>

class QLabel;
class QStatusBar;
class Corpus;
class DemarageFrm;
class Locations;
class SettingsStore;
struct Services;
struct Session;

// The main window: it owns the settings and corpus stores for the whole run, loads the current
// user's settings into the session and hosts the game board.
class VklanguesFrm : public QMainWindow
{
    Q_OBJECT
public:
    VklanguesFrm(Session& session, Services& services, Locations& locations, QWidget* parent = nullptr);
    ~VklanguesFrm() override;

    // Runs the load sequence. Returns false when the program must end; exitCode() then says why.
    bool Form_Load(DemarageFrm* splash);
    int exitCode() const { return m_exitCode; }

    // (Re)loads the current user's settings into the session and brings the window in line with them.
    void ChargementEtConfigurationDesVariables();

    SettingsStore* settings() const { return m_settings.get(); }
    Corpus* corpus() const { return m_corpus.get(); }

    // Status-bar panels: 1 the help text of the moment, 2 the game's name.
    void AideStatut(const QString& text);
    void AfficheTitreJeu(const QString& name);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void connectSignals();
    bool OuvreBaseGenerale();
    void OuvreBaseUtilisateur();
    bool OuvreBaseTextes();
    void Form_Activate();
    int nombreUtilisateursDefinis();
    void ChoixUtilisateurAuDemarrage();
    void VerificationDesFichiers(DemarageFrm* splash);
    void AppliqueCouleurDeFond(qint16 choix);
    void AffichePresentation();
    void LanceJeuAuHasard();
    void fail(int code);

    Session& m_session;
    Services& m_services;
    Locations& m_locations;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<Corpus> m_corpus;
    QWidget* m_pendu {nullptr};
    QLabel* m_texteCourant {nullptr};
    QLabel* m_panelAide {nullptr};
    QLabel* m_panelJeu {nullptr};
    int m_exitCode {0};
};

// Exit codes of a start that cannot go on.
namespace ExitCodes {
inline constexpr int kSettingsMissing = 2;
inline constexpr int kSettingsDamaged = 3;
inline constexpr int kCorpusMissing = 4;
inline constexpr int kCorpusDamaged = 5;
inline constexpr int kSetupLaunched = 6;
} // namespace ExitCodes
