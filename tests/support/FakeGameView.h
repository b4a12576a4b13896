/*
 * Stands in for the main window during game tests: each override only stores its last argument in
 * a public field or counts the call, so a test drives a game and then reads those fields. Menu
 * lock, unlock and board changes are also appended to `log`, so a test can check their order.
 * FakeBoard plays the board side: it writes the items left per slot into the session's EtatLangue
 * and reports answers to the AnswerSink it was given, as a real board would.
 */
#pragma once

#include "core/Session.h"
#include "games/AnswerSink.h"
#include "games/GameBoard.h"
#include "games/GameView.h"
#include "games/Resultat.h"
#include "text/Caracteres.h"

#include <QList>
#include <QStringList>

// The main window as the game tests see it: it keeps what it was last asked to show and logs the
// calls that matter to the order of a game start.
class FakeGameView final : public GameView
{
public:
    void NeutraliseMenuEtIconeJeu() override
    {
        commandsEnabled = false;
        log << QStringLiteral("Neutralise");
    }
    void LibereMenuEtIconeJeu() override
    {
        commandsEnabled = true;
        log << QStringLiteral("Libere");
    }
    void GereMenuIconJeu(int numero) override { marked = numero; }
    void AideStatut(const QString& texte) override { status1 = texte; }
    void AfficheTitreJeu(const QString& nom) override { status2 = nom; }
    void LogoTourneUneFois() override { ++logoTurns; }
    void showPauseButton(bool visible, const QString& caption) override
    {
        // Only distinct captions shown while visible are collected, and a repeat of the last one
        // is skipped: showing "Pause", "Pause", "Reprise" leaves two entries, and hiding adds
        // none.
        if (visible && (pauseCaptions.isEmpty() || pauseCaptions.last() != caption))
            pauseCaptions << caption;
        pauseVisible = visible;
        pauseCaption = caption;
    }
    void showRulesButton(bool visible) override { rulesVisible = visible; }
    void showKeyboard(bool visible) override { keyboard = visible; }
    void showToneBand(bool visible) override { toneBand = visible; }
    void showCharacterMarks(bool visible) override { characterMarks = visible; }
    void showCharacterPicture(const CaractereAffichage& a) override { picture = a; }
    void showBoard(GameBoard* b, int numero) override
    {
        board = b;
        boardNumber = numero;
        log << QStringLiteral("Board %1").arg(numero);
    }
    void showResult(const AffichageResultat& a) override { result = a; }
    void showJokers(bool first, bool second) override
    {
        joker1 = first;
        joker2 = second;
    }
    void showJokerPictures(const QString& f1, const QString& f2) override { jokerFiles = {f1, f2}; }
    void popupMenu(PopupMenu menu) override { popups << menu; }
    void Beep() override { ++beeps; }

    QStringList log;
    bool commandsEnabled {true};
    int marked {0};
    QString status1;
    QString status2;
    int logoTurns {0};
    bool pauseVisible {false};
    QString pauseCaption;
    QStringList pauseCaptions;
    bool rulesVisible {false};
    bool keyboard {false};
    // The tone band flag starts true, unlike the other visibility flags, so a test sees a change
    // only when the game hides it.
    bool toneBand {true};
    bool characterMarks {false};
    CaractereAffichage picture;
    GameBoard* board {nullptr};
    int boardNumber {0};
    AffichageResultat result;
    bool joker1 {false};
    bool joker2 {false};
    QStringList jokerFiles;
    QList<PopupMenu> popups;
    int beeps {0};
};

// A board with one item to find per slot in play; the test finds them.
class FakeBoard final : public GameBoard
{
public:
    FakeBoard(int numero, Session& session, AnswerSink& sink)
        : m_numero(numero)
        , m_session(session)
        , m_sink(sink)
    {
    }
    int numero() const override { return m_numero; }
    // Each layout is counted, and slots 1 to 3 of EtatLangue are loaded from toFind. With the
    // default values, each slot has one item left.
    void Affiche() override
    {
        ++laidOut;
        for (int l = 1; l <= 3; ++l)
            m_session.EtatLangue[std::size_t(l)] = toFind[std::size_t(l)];
    }
    // The slot's count is cleared before GestionDuResultat runs, so the sink already sees that
    // slot as finished.
    void Revele(int slot) override
    {
        revealed << slot;
        m_session.EtatLangue[std::size_t(slot)] = 0;
        m_sink.GestionDuResultat();
    }

    // A good answer that finds the last items of the given slots.
    void trouve(QList<int> slots)
    {
        // The slots are zeroed first, then AffResultat(1) and GestionDuResultat follow in that
        // order, as for a real answer.
        for (int l : slots)
            m_session.EtatLangue[std::size_t(l)] = 0;
        m_sink.AffResultat(1);
        m_sink.GestionDuResultat();
    }

    int laidOut {0};
    QList<int> revealed;
    // Index 0 is never read; Affiche uses indexes 1 to 3.
    std::array<qint16, 4> toFind {0, 1, 1, 1}; // items to find per slot

private:
    // The session and sink are held by reference and must outlive the board.
    int m_numero;
    Session& m_session;
    AnswerSink& m_sink;
};
