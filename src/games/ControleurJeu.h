#pragma once

#include "games/GameBoard.h"
#include "store/UserSettings.h"
#include "text/Caracteres.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

struct Services;
struct Session;
struct SettingDef;
class Corpus;
class FileLookup;
class GameView;
class Resultat;
class ReviewMemory;

// Makes the board of game 1 … 8, or returns nullptr for a game that has no board.
using BoardFactory = std::function<std::unique_ptr<GameBoard>(int numero)>;

// The game cycle: starts a game on a fresh text, and when the text is found (Resultat::texteTermine)
// plays the slots' sounds, pauses with the pause button and starts the next game, the same one or one
// drawn at random. It owns the current board and the state of the pause and rules buttons; the window
// shows them through GameView and forwards the clicks here.
//
// The end of a text is a sequence of steps on the clock (sounds 4 s apart, the pause counted down, the
// next game), each returning before the next one runs, so that the window keeps taking clicks and keys
// throughout. Every step belongs to the text it ends: starting a game drops the steps still to come.
class ControleurJeu : public QObject
{
    Q_OBJECT
public:
    ControleurJeu(Session& session, Services& services, Corpus& corpus, GameView& view, Resultat& resultat,
                  Options& options, BoardFactory factory, QObject* parent = nullptr);
    ~ControleurJeu() override;

    // Where the character pictures are looked up (without regard to case). Defaults to a lookup of
    // the controller's own.
    void setFileLookup(FileLookup* files);
    // The learners' review memory: each text played to its end is recorded in it, and with the setting
    // ReviewFirst the texts are drawn in review order (null: neither).
    void setReviewMemory(ReviewMemory* memory) { m_review = memory; }
    // Whether the texts are drawn in review order.
    bool reviewing() const;

    // Lays out game N (1 … 8) on a new text. False when it could not start: no board for that game, or
    // no fitting text (the learner is told).
    bool LanceJeu(int n);
    // Starts the next game: one drawn among the games allowed by AleatoireChoix in random mode, else
    // the current game again; nothing when no game has started yet.
    void RelanceJeu();
    // The text is found: its sounds, the pause, the next game, as steps on the clock. Runs once per text.
    void FinDeJeu();

    // Menu "Jeux": entries 1 … 8, and "Aléatoire".
    void MnuJeux_Click(int n);
    void MnuAleatoire_Click();
    // Tool bar: game button 1 … 8, or 9 for the random button.
    void IconBar_ButtonClick(int n);

    // Pause button: the right button pops up its menu; any other toggles "Suite" / "Pause".
    void PauseBt_MouseDown(bool boutonDroit);
    // Rules button: the right button pops up its menu; any other replays the rules of the game.
    void AideRepete_MouseDown(bool boutonDroit);
    // Character picture: the right button pops up its menu; any other plays the text in Chinese.
    void Caligraphie_MouseDown(bool boutonDroit);

    // The character picture: with the key-word marks, neutral, or as at a game start.
    void AfficheCaractereChinois();
    void AfficheCaractereVide();
    void AfficheCaractereDebut();

    // Whether game 1 … 8 has a board.
    bool jeuDisponible(int n) const;
    GameBoard* board() const { return m_board.data(); }
    // The game being played (1 … 8), 0 before the first.
    int numero() const { return m_numero; }
    bool pauseVisible() const { return m_pauseVisible; }
    QString pauseCaption() const { return m_pauseCaption; }
    bool aideRepeteVisible() const { return m_aideVisible; }
    const CaractereAffichage& caractere() const { return m_caractere; }

Q_SIGNALS:
    // A new game has been laid out (the board may be nullptr when it could not start).
    void jeuLance(int numero);

private:
    enum class Lancement { Lance, Refuse, AucunTexte };
    Lancement lance(int n);
    bool tireTexte(int n, bool phrase, const QSet<int>& excluded = {});
    // The text just found, recorded in the review memory for the current learner.
    void recordText();
    int tireJeuAleatoire(const QList<int>& exclus);
    void signaleAucunTexte(const QStringList& jeux);
    void setPause(bool visible, const QString& caption);
    void setAideVisible(bool visible);
    void applyOption(const SettingDef& setting);
    void montreCaractere(bool applique, const CaractereAffichage& a);

    // The steps of the end of a text.
    void endSounds(QList<int> slots);
    void startPause();
    void pauseStep();
    void endPause();
    // Runs `step` after `d`, as a step of the present text.
    void after(std::chrono::milliseconds d, std::function<void()> step);

    Session& m_session;
    Services& m_services;
    Corpus& m_corpus;
    GameView& m_view;
    Resultat& m_resultat;
    BoardFactory m_factory;
    ReviewMemory* m_review {nullptr};
    std::unique_ptr<FileLookup> m_ownFiles;
    FileLookup* m_files {nullptr};
    QPointer<GameBoard> m_board;
    int m_numero {0};
    mutable std::array<int, 9> m_disponible {}; // 0 unknown, 1 yes, -1 no
    // The context of the steps of the present text: replaced at each game start, which drops the
    // steps of the text before.
    std::unique_ptr<QObject> m_turn;
    bool m_ending {false}; // the present text's end has begun
    std::chrono::milliseconds m_pauseDeadline {0};
    qint64 m_pauseShown {0}; // the whole seconds shown on the pause button
    bool m_pauseVisible {false};
    QString m_pauseCaption {QStringLiteral("Pause")};
    bool m_aideVisible {false};
    CaractereAffichage m_caractere;
};
