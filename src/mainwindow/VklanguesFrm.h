#pragma once

#include "games/GameView.h"
#include "mainwindow/MenuTable.h"
#include "store/FileLookup.h"
#include "ui/TwipScale.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class CharacterPicture;
class Clavier;
class ControleurJeu;
class Corpus;
class DemarageFrm;
class Drapeaux;
class GameBoard;
class GestionUtilisateurs;
class KeyboardPanel;
class Locations;
struct OptionEntry;
class MainClock;
class OpenWindows;
class PresentationFRM;
class ResultDisplay;
class Resultat;
class SettingsStore;
struct Services;
struct Session;
class WritingLauncher;

// The main window: it owns the settings and corpus stores for the whole run, loads the current
// user's settings into the session, hosts the game board with the furniture around it (result panel,
// logo, rules and pause buttons, jokers, character picture, keyboard) and carries the menus, the tool
// bar and the status bar. It shows what the game controller and the scoring hold and forwards every
// click and key to them.
class VklanguesFrm : public QMainWindow, public GameView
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
    ControleurJeu* controleur() const { return m_controleur.get(); }
    Resultat* resultat() const { return m_resultat.get(); }
    Clavier* clavier() const { return m_keyboard.get(); }
    Drapeaux* drapeaux() const { return m_flags.get(); }
    const TwipScale& scale() const { return m_scale; }
    OpenWindows* fenetres() const { return m_fenetres; }

    // Game started by the first load instead of a random one (0: random, as usual). For the
    // screenshots of the developers.
    void setFirstGame(int numero) { m_firstGame = numero; }

    // GameView
    void NeutraliseMenuEtIconeJeu() override;
    void LibereMenuEtIconeJeu() override;
    void GereMenuIconJeu(int numero) override;
    void AideStatut(const QString& text) override;
    void AfficheTitreJeu(const QString& name) override;
    void LogoTourneUneFois() override;
    void showPauseButton(bool visible, const QString& caption) override;
    void showRulesButton(bool visible) override;
    void showKeyboard(bool visible) override;
    void showToneBand(bool visible) override;
    void showCharacterMarks(bool visible) override;
    void showCharacterPicture(const CaractereAffichage& affichage) override;
    void showBoard(GameBoard* board, int numero) override;
    void showResult(const AffichageResultat& affichage) override;
    void checkResultType(int type) override;
    void showJokers(bool first, bool second) override;
    void showJokerPictures(const QString& fichier1, const QString& fichier2) override;
    void checkJokerSet(int set) override;
    void checkPauseMenu(bool afficher) override;
    void checkRulesMenu(int aideVocale) override;
    void popupMenu(PopupMenu menu) override;
    void Beep() override;

    // The handlers of the menu table (MenuTable.h): the menu entries and tool-bar keys.
    // Display options, as the learner sets them (each is stored at once).
    void MnuResultat_Click(int type);
    void MnuJocker_Click(int set);
    void MnuLogo_Click(int fixe);
    void MnuLogoFixe_Click();
    void MnuLogoMobile_Click();
    void MnuClavier_Click(int type);
    void MnuClavierMarque_Click(int item);
    void xMnuPause_Click(int item);
    void MnuPauseTempo_Click(int item);
    void MnuBarreIcon_Click();
    void MnuChinois_Click(int item);
    void MnuFond_Click(int choix);
    void MnuAideEnLigne_Click();
    void MnuAideSonore_Click(int item);
    void MnuEntendreMauvais_Click();
    // Menu "Fichier": the setup program from the installation medium, the file locations window, the
    // closing window.
    void MnuSetup_Click();
    void MnuLocalisation_Click();
    void MnuQuitter_Click();
    // Menu "Edition": the current text heard in language 1 … 5, the view window on it, the search window.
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

    // The secondary windows open at the moment.
    OpenWindows* openWindows() const { return m_fenetres; }
    // Opens the writing window on the characters of the column, the view and the search windows.
    WritingLauncher* writing() const { return m_writing; }

Q_SIGNALS:
    // The board shown in the play area changed (a new game was laid out).
    void boardShown(int numero);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A typed character given to the game; false for keys that are not the game's (Ctrl, Alt, …).
    bool Form_KeyPress(QKeyEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kLogoIntervalMs = 100; // one frame of the logo

    void buildUi();
    // The body of ChargementEtConfigurationDesVariables.
    void chargeReglages();
    void buildMenus();
    // Runs a handler of the menu table with the entry's item number.
    void run(const MenuRow::Handler& handler, int item);
    QAction* addCommand(QMenu* menu, const MenuRow& row, const QString& caption, const QString& name, int item);
    // The entries of one group of the options table, added to a menu; the handler receives the
    // entry's item number.
    void addOptions(QMenu* menu, QStringView group, const MenuRow::Handler& handler);
    QAction* option(const OptionEntry& entry) const;
    QMenu* menuNamed(const QString& name) const;
    // Ticks the entry of a group with that item number and unticks the others.
    void tick(QStringView group, int item);
    // A wait for a window began or ended: the other waited entries follow.
    void attenteChangee(bool attente);
    void buildToolBar();
    void buildStatusBar();
    void connectSignals();
    void layoutControls();
    bool OuvreBaseGenerale();
    void OuvreBaseUtilisateur();
    bool OuvreBaseTextes();
    void creeControleur();
    void Form_Activate();
    int nombreUtilisateursDefinis();
    void ChoixUtilisateurAuDemarrage();
    bool VerificationDesFichiers(DemarageFrm* splash);
    void AppliqueCouleurDeFond(qint16 choix);
    PresentationFRM* AffichePresentation();
    void LanceJeuAuHasard();
    void Timer1_Timer();
    QPixmap logoFrame(int n);
    void logoMousePress(Qt::MouseButton button);
    void Cla_MouseDown(int index, Qt::MouseButton button);
    void showKeyboardState();
    std::unique_ptr<GameBoard> makeBoard(int numero);
    std::unique_ptr<GameBoard> makeSentenceBoard(int numero);
    void appliqueCaractereVoir();
    void store(const QString& key, const QString& kind, const QVariant& value);
    void fail(int code);

    Session& m_session;
    Services& m_services;
    Locations& m_locations;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<Corpus> m_corpus;
    std::unique_ptr<Resultat> m_resultat;
    std::unique_ptr<Clavier> m_keyboard;
    std::unique_ptr<Drapeaux> m_flags;
    std::unique_ptr<ControleurJeu> m_controleur;
    TwipScale m_scale;
    FileLookup m_files;
    int m_firstGame {0};
    bool m_busyCursor {false}; // the hourglass of a game start is shown
    bool m_aideDonnee {false}; // a help text was shown since the window was last left
    OpenWindows* m_fenetres {nullptr};
    GestionUtilisateurs* m_utilisateurs {nullptr};
    MainClock* m_clock {nullptr};
    WritingLauncher* m_writing {nullptr};

    // Play area and the furniture around it.
    QWidget* m_fond {nullptr};
    QWidget* m_pendu {nullptr};
    QWidget* m_boardView {nullptr};
    KeyboardPanel* m_clavier {nullptr};
    ResultDisplay* m_resultDisplay {nullptr};
    QLabel* m_logo {nullptr};
    QTimer* m_timer1 {nullptr};
    std::array<QPixmap, 6> m_logoFrames; // LOGOT0 … LOGOT5 at the logo's size
    QPushButton* m_aideRepete {nullptr};
    QPushButton* m_pauseBt {nullptr};
    std::array<QLabel*, 2> m_jockerImage {};
    CharacterPicture* m_caligraphie {nullptr};
    QLabel* m_panelAide {nullptr};
    QLabel* m_panelJeu {nullptr};

    // Menus by objectName; the game entries and keys indexed by game number (index 0 unused).
    std::map<QString, QMenu*> m_menus;
    std::array<QAction*, 9> m_mnuJeux {};
    QAction* m_mnuAleatoire {nullptr};
    // The display options, by their line of the options table.
    std::map<const OptionEntry*, QAction*> m_options;
    // The entries and keys of waited windows, by the name of their row; the row being run.
    std::vector<std::pair<QStringView, QAction*>> m_attendues;
    QStringView m_declencheur;

    // Tool bar: the game buttons 1 … 8 and the random button.
    QToolBar* m_iconBar {nullptr};
    std::array<QAction*, 9> m_iconJeux {};
    QAction* m_iconAleatoire {nullptr};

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
