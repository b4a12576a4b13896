#pragma once

#include "core/FileLookup.h"
#include "store/UserSettings.h"
#include "ui/TwipScale.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class BoardHost;
class CharacterPicture;
class Clavier;
class ControleurJeu;
class Corpus;
class Drapeaux;
class GestionUtilisateurs;
class KeyboardPanel;
class Locations;
class Logo;
class MainClock;
class MainMenus;
class OpenWindows;
class PresentationFRM;
class ResultDisplay;
class ReviewMemory;
class Resultat;
class SettingsStore;
struct Services;
struct Session;
struct SettingDef;
class WritingLauncher;

// The main window: it lays out the game area (the board's play area and the furniture around it: result
// panel, logo, rules and pause buttons, jokers, character picture, keyboard), the status bar and the clock,
// and takes the window's events. Its menus and tool bar are MainMenus; the game area is shown by BoardHost,
// which owns the game objects. It holds the settings and corpus stores that the start-up opened, loads the
// current user's settings into the session, and carries the commands of the menu entries.
class VklanguesFrm : public QMainWindow
{
    Q_OBJECT
public:
    VklanguesFrm(Session& session, Services& services, Locations& locations, QWidget* parent = nullptr);
    ~VklanguesFrm() override;

    // The load, on the stores the start-up opened: the game objects, the user chosen at start when more
    // than one is active, the layout, the user's settings. The start-up then checks the files and calls
    // Demarre. False when the program must end; exitCode() then says why.
    bool Form_Load(std::unique_ptr<SettingsStore> settings, std::unique_ptr<Corpus> corpus);
    // The end of the load: the background, a fresh result, the window shown, the presentation on a first
    // start, the first game.
    void Demarre();
    int exitCode() const { return m_exitCode; }

    // (Re)loads the current user's settings into the session and brings the window in line with them,
    // writing nothing.
    void ChargementEtConfigurationDesVariables();

    SettingsStore* settings() const { return m_settings.get(); }
    Corpus* corpus() const { return m_corpus.get(); }
    ReviewMemory* review() const { return m_review.get(); }
    Options& options() { return m_options; }
    BoardHost* host() const { return m_host; }
    MainMenus* menus() const { return m_menus; }
    ControleurJeu* controleur() const;
    Resultat* resultat() const;
    Clavier* clavier() const;
    Drapeaux* drapeaux() const;
    const TwipScale& scale() const { return m_scale; }
    // The secondary windows open at the moment.
    OpenWindows* openWindows() const { return m_openWindows; }

    // Game started by the first load instead of a random one (0: random, as usual). For the
    // screenshots of the developers.
    void setFirstGame(int numero) { m_firstGame = numero; }

    // The commands of the menu table (MenuTable.h): the menu entries and tool-bar keys.
    // Menu "Fichier": the setup program from the installation medium, the file locations window, the
    // closing window.
    void MnuSetup_Click();
    void MnuLocalisation_Click();
    void MnuQuitter_Click();
    // Menu "Édition": the current text heard in language 1 … 5, the view window on it, the search window.
    void MnuEcouter_Click(int langue);
    void MnuVoir_Click(int langue);
    void MnuRechercher_Click();
    // "Timeur", "Du Timeur" and the tool-bar key: the alarm timer window.
    void MnuTimeur_Click();
    // Menu "Jeux" and the game keys: game 1 … 8, the random mode.
    void MnuJeux_Click(int numero);
    void IconJeu_Click(int numero);
    void MnuAleatoire_Click();
    // Menu "Aide": the voice help, the presentation, the system information and About windows.
    void MnuAide_Click();
    void MnuPresentation_Click();
    void MnuInfoSysteme_Click();
    void MnuApropos_Click();
    // The screen-less window on an activity (0 configure, 1 learn, 2 play, 4 its menu).
    void MnuSansEcran_Click(int mode);
    // "Réalisation de cassette ou CD audio" (F8): the recording window.
    void MnuCassette_Click();
    // The current learner's selection in review order, as the screen-less and recording windows take it.
    std::function<QList<int>()> reviewTexts();

    // Opens the writing window on the characters of the column, the view and the search windows.
    WritingLauncher* writing() const { return m_writing; }

Q_SIGNALS:
    // The board shown in the play area changed (a new game was laid out).
    void boardShown(int numero);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A typed character given to the game; false for keys that are not the game's (Ctrl, Alt, …).
    bool Form_KeyPress(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void buildFurniture();
    void buildStatusBar();
    void connectSignals();
    void layoutControls();
    void ChoixUtilisateurAuDemarrage();
    void Form_Activate();
    // An option chosen or loaded that the window itself shows: the logo, the tool bar, the background.
    void applyOption(const SettingDef& setting);
    void AppliqueCouleurDeFond(qint16 choix);
    PresentationFRM* AffichePresentation();
    void LanceJeuAuHasard();
    void logoMousePress(Qt::MouseButton button);
    void fail(int code);

    Session& m_session;
    Services& m_services;
    Locations& m_locations;
    Options m_options;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<Corpus> m_corpus;
    std::unique_ptr<ReviewMemory> m_review;
    TwipScale m_scale;
    FileLookup m_files;
    int m_firstGame {0};
    OpenWindows* m_openWindows {nullptr};
    GestionUtilisateurs* m_utilisateurs {nullptr};
    MainMenus* m_menus {nullptr};
    BoardHost* m_host {nullptr};
    MainClock* m_mainClock {nullptr};
    WritingLauncher* m_writing {nullptr};

    // The game area and the furniture around it.
    QWidget* m_fond {nullptr};
    QWidget* m_playArea {nullptr};
    KeyboardPanel* m_keyboardPanel {nullptr};
    ResultDisplay* m_resultDisplay {nullptr};
    Logo* m_logo {nullptr};
    QPushButton* m_aideRepete {nullptr};
    QPushButton* m_pauseBt {nullptr};
    std::array<QLabel*, 2> m_jockerImage {};
    CharacterPicture* m_caligraphie {nullptr};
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
