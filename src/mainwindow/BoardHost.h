#pragma once

#include "games/GameView.h"
#include "store/UserSettings.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;
class CharacterPicture;
class Clavier;
class ControleurJeu;
class Corpus;
class Drapeaux;
class FileLookup;
class GameBoard;
class KeyboardPanel;
class Logo;
class MainMenus;
class ResultDisplay;
class Resultat;
class TwipScale;
struct Services;
struct Session;
struct SettingDef;

// The controls around the board, made and laid out by the main window.
struct Furniture
{
    QWidget* playArea {nullptr}; // `Pendu`, where the board of every game is shown
    KeyboardPanel* keyboard {nullptr};
    ResultDisplay* result {nullptr};
    Logo* logo {nullptr};
    QPushButton* rules {nullptr}; // `AideRepete`
    QPushButton* pause {nullptr}; // `PauseBt`
    std::array<QLabel*, 2> jokers {};
    CharacterPicture* characters {nullptr}; // `Caligraphie`
    QLabel* helpPanel {nullptr}; // panel 1 of the status bar
    QLabel* gamePanel {nullptr}; // panel 2
};

// The game area of the main window: it owns the game objects (scoring, keyboard, flags, controller), makes
// the boards of the eight games with the window's measures, shows each on the play area with its view,
// and shows what the game objects hold on the furniture around it (GameView). Clicks on the furniture
// come from the window and go to the game objects.
class BoardHost : public QObject, public GameView
{
    Q_OBJECT
public:
    BoardHost(Session& session, Services& services, Options& options, MainMenus& menus, const Furniture& furniture,
              FileLookup& files, const TwipScale& scale, QObject* parent = nullptr);
    ~BoardHost() override;

    // Makes the game objects on the opened corpus (once).
    void start(Corpus& corpus);

    ControleurJeu* controleur() const { return m_controleur.get(); }
    Resultat* resultat() const { return m_resultat.get(); }
    Clavier* clavier() const { return m_clavier.get(); }
    Drapeaux* drapeaux() const { return m_flags.get(); }

    // The board view takes the play area's size again (after a layout).
    void fitBoard();
    // A key for the game in play (the flags', the jokers', the board's own: its focus, a piece picked,
    // dropped or put back); false when the game does not take it.
    bool boardKey(QKeyEvent* event);
    // Whether a help text was shown since the window was last left; the window forgets it when left.
    bool helpGiven() const { return m_helpGiven; }
    void windowLeft() { m_helpGiven = false; }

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
    void showJokers(bool first, bool second) override;
    void showJokerPictures(const QString& fichier1, const QString& fichier2) override;
    void popupMenu(PopupMenu menu) override;
    void Beep() override;

Q_SIGNALS:
    // The board shown in the play area changed (a new game was laid out).
    void boardShown(int numero);

private:
    std::unique_ptr<GameBoard> makeBoard(int numero);
    void showKeyboardState();
    void applyOption(const SettingDef& setting, Options::Cause cause);

    Session& m_session;
    Services& m_services;
    Options& m_options;
    MainMenus& m_menus;
    Furniture m_furniture;
    FileLookup& m_files;
    const TwipScale& m_scale;
    Corpus* m_corpus {nullptr};
    std::unique_ptr<Resultat> m_resultat;
    std::unique_ptr<Clavier> m_clavier;
    std::unique_ptr<Drapeaux> m_flags;
    std::unique_ptr<ControleurJeu> m_controleur;
    QPointer<QWidget> m_boardView;
    bool m_busyCursor {false}; // the hourglass of a game start is shown
    bool m_helpGiven {false}; // a help text was shown since the window was last left
};
