#pragma once

#include "games/GameBoard.h"
#include "text/Caracteres.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

struct Services;
struct Session;
class Corpus;
class FileLookup;
class GameView;
class Resultat;
class SettingsStore;

// Makes the board of game 1 … 8, or returns nullptr for a game that has no board yet.
using BoardFactory = std::function<std::unique_ptr<GameBoard>(int numero)>;

// The game cycle: starts a game on a fresh text, and when the text is found plays the slots' sounds,
// pauses with the pause button and starts the next game, the same one or one drawn at random. It owns
// the current board and the state of the pause and rules buttons; the window shows them through
// GameView and forwards the clicks here.
//
// Re-entry: a game start does not run inside another one (a request made meanwhile is ignored), and
// the end of a text stops chaining as soon as another game has been started during its waits.
class ControleurJeu : public QObject
{
    Q_OBJECT
public:
    ControleurJeu(Session& session, Services& services, Corpus& corpus, GameView& view, Resultat& resultat,
                  BoardFactory factory, QObject* parent = nullptr);
    ~ControleurJeu() override;

    // Where settings changed by the menus are stored (may stay null: nothing is stored).
    void setSettings(SettingsStore* settings) { m_settings = settings; }
    // Where the character pictures are looked up (without regard to case). Defaults to a lookup of
    // the controller's own.
    void setFileLookup(FileLookup* files);

    // Lays out game N (1 … 8) on a new text. False when it could not start: no board for that game,
    // no fitting text (the learner is told), or a start already in progress.
    bool LanceJeu(int n);
    // Starts the next game: one drawn among the games allowed by AleatoireChoix in random mode, else
    // the current game again; nothing when no game has started yet.
    void RelanceJeu();
    // Called by the scoring when every slot is found: sounds, pause, next game.
    void FinDeJeu();

    // Menu "Jeux": entries 1 … 8, and "Aléatoire".
    void MnuJeux_Click(int n);
    void MnuAleatoire_Click();
    // Tool bar: game button 1 … 8, or 9 for the random button.
    void IconBar_ButtonClick(int n);

    // Pause button: the right button pops up its menu; any other toggles "Suite" / "Pause".
    void PauseBt_MouseDown(bool boutonDroit);
    // Menu "Bouton de pause": 0 "Ne pas l'afficher", 1 "L'afficher en fin de jeu".
    void xMnuPause_Click(int n);
    // Rules button: the right button pops up its menu; any other replays the rules of the game.
    void AideRepete_MouseDown(bool boutonDroit);
    // Menu of the rules button: AideVocaleActif 1, 2 or 3.
    void MnuAideSonore_Click(int n);
    // Character picture: the right button pops up its menu; any other plays the text in Chinese.
    void Caligraphie_MouseDown(bool boutonDroit);

    // The character picture: with the key-word marks, neutral, or as at a game start.
    void AfficheCaractereChinois();
    void AfficheCaractereVide();
    void AfficheCaractereDebut();

    // Whether game 1 … 8 has a board.
    bool jeuDisponible(int n) const;
    GameBoard* board() const { return m_board.data(); }
    bool occupe() const { return m_occupe; }
    // Moves on at every game start; a procedure that waited compares it to know whether it may go on.
    quint64 generation() const { return m_generation; }
    bool pauseVisible() const { return m_pauseVisible; }
    QString pauseCaption() const { return m_pauseCaption; }
    bool aideRepeteVisible() const { return m_aideVisible; }
    const CaractereAffichage& caractere() const { return m_caractere; }

    // Step run between two records of a long scan; by default it lets pending events run.
    void setStep(std::function<void()> step) { m_step = std::move(step); }

Q_SIGNALS:
    // A new game has been laid out (the board may be nullptr when it could not start).
    void jeuLance(int numero);

private:
    void setPause(bool visible, const QString& caption);
    void setAideVisible(bool visible);
    void ecritReglage(const QString& cle, const QString& genre, const QVariant& valeur);
    void montreCaractere(bool applique, const CaractereAffichage& a);
    enum class Lancement { Lance, Refuse, AucunTexte };
    Lancement lance(int n);
    int tireJeuAleatoire(const QList<int>& exclus);
    void signaleAucunTexte(const QStringList& jeux);

    Session& m_session;
    Services& m_services;
    Corpus& m_corpus;
    GameView& m_view;
    Resultat& m_resultat;
    BoardFactory m_factory;
    SettingsStore* m_settings {nullptr};
    std::unique_ptr<FileLookup> m_ownFiles;
    FileLookup* m_files {nullptr};
    std::function<void()> m_step;
    QPointer<GameBoard> m_board;
    mutable std::array<int, 9> m_disponible {}; // 0 unknown, 1 yes, -1 no
    bool m_occupe {false}; // a game start is in progress
    bool m_finDemandee {false}; // the end of a text was asked for during a game start
    quint64 m_generation {0};
    quint64 m_finGeneration {~quint64(0)}; // the text whose end has run or is running (its generation)
    bool m_pauseVisible {false};
    QString m_pauseCaption {QStringLiteral("Pause")};
    bool m_aideVisible {false};
    CaractereAffichage m_caractere;
};
