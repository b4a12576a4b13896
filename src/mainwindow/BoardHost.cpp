#include "mainwindow/BoardHost.h"

#include "core/Services.h"
#include "core/Session.h"
#include "games/CharacterPicture.h"
#include "games/Clavier.h"
#include "games/ControleurJeu.h"
#include "games/Drapeaux.h"
#include "games/Jeux.h"
#include "games/KeyboardPanel.h"
#include "games/LetterBoard.h"
#include "games/LetterBoardView.h"
#include "games/ResultDisplay.h"
#include "games/Resultat.h"
#include "games/SentenceBoardView.h"
#include "mainwindow/Logo.h"
#include "mainwindow/MainMenus.h"
#include "store/Corpus.h"
#include "store/SettingsTable.h"
#include "ui/InterfacePictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

BoardHost::BoardHost(Session& session, Services& services, Options& options, MainMenus& menus,
                     const Furniture& furniture, FileLookup& files, const TwipScale& scale, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_options(options)
    , m_menus(menus)
    , m_furniture(furniture)
    , m_files(files)
    , m_scale(scale)
{
}

BoardHost::~BoardHost()
{
    // The board views read the controller's boards: they go first.
    delete m_boardView.data();
    m_controleur.reset();
    m_clavier.reset();
    m_flags.reset();
    m_resultat.reset();
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
}

void BoardHost::start(Corpus& corpus)
{
    m_corpus = &corpus;
    m_resultat = std::make_unique<Resultat>(m_session, m_services, *this, m_options);
    m_clavier = std::make_unique<Clavier>(m_session, *m_resultat);
    m_flags = std::make_unique<Drapeaux>(m_session, m_services.sound);
    connect(m_clavier.get(), &Clavier::changed, this, &BoardHost::showKeyboardState);
    connect(m_clavier.get(), &Clavier::menuRequested, this, [this] { popupMenu(PopupMenu::Clavier); });
    m_clavier->DisposeClavier();
    m_furniture.keyboard->setAnimation(m_services.clock, [this] { return isTrue(m_session.AnimateAnswers); });
    m_controleur = std::make_unique<ControleurJeu>(m_session, m_services, corpus, *this, *m_resultat, m_options,
                                                   [this](int n) { return makeBoard(n); });
    m_controleur->setFileLookup(&m_files);
    connect(&m_options, &Options::applied, this, &BoardHost::applyOption);
    for (int n = 1; n <= 8; ++n)
        m_menus.setGameAvailable(n, m_controleur->jeuDisponible(n));
}

std::unique_ptr<GameBoard> BoardHost::makeBoard(int numero)
{
    // The sentence boards read the key words and the picture's number from the record the text was
    // drawn from, and measure their words in the font of the window's labels.
    BoardContext context {m_session, m_services, *m_resultat};
    context.fields = [this](const QString& champ) {
        return m_corpus ? m_corpus->selection().value(champ) : QVariant();
    };
    context.textWidth = SentenceBoardView::measure(m_session, m_scale);
    context.labelHeight = SentenceBoardView::labelHeight(m_session, m_scale);
    std::unique_ptr<GameBoard> board = fabriqueJeu(numero, context);
    // A board tells of a missing picture while it is laid out, before it is shown.
    if (board)
        connect(board.get(), &GameBoard::statusMessage, this, &BoardHost::AideStatut);
    return board;
}

void BoardHost::applyOption(const SettingDef& setting, Options::Cause cause)
{
    if (&setting == &Reglage::TypeClavier || &setting == &Reglage::ClavierMarque) {
        if (m_clavier)
            m_clavier->ChargeClavier();
    } else if (&setting == &Reglage::CaractereVoir) {
        m_furniture.characters->setVisible(m_session.CaractereVoir != 0);
    } else if (&setting == &Reglage::AideEnLigneActif && cause == Options::Cause::Chosen) {
        AideStatut(isTrue(m_session.AideEnLigneActif) ? u"Aide Activée"_s : u"Aide désactivée"_s);
    }
}

bool BoardHost::boardKey(QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The flags and the jokers: F5, F6, F7 play the row of slot 1, 2, 3 (a click on its flag), with Shift
    // they give the row up (a right click); F9 shows the next joker pictures (a click on a joker).
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key >= Qt::Key_F5 && key <= Qt::Key_F7 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        // Only a flag that is shown answers (the picture game has no first flag).
        const int slot = key - Qt::Key_F5 + 1;
        if (m_flags && m_boardView && m_flags->flag(slot).visible)
            m_flags->Drapeau_MouseDown(slot, mods == Qt::ShiftModifier ? Qt::RightButton : Qt::LeftButton);
        return true;
    }
    if (key == Qt::Key_F9 && mods == Qt::NoModifier) {
        if (m_resultat)
            m_resultat->JockerImage_MouseUp(false);
        return true;
    }
    if (auto* sentence = qobject_cast<SentenceBoardView*>(m_boardView.data()))
        return sentence->keyPress(event);
    if (auto* letters = qobject_cast<LetterBoardView*>(m_boardView.data()))
        return letters->keyPress(event);
    return false;
}

void BoardHost::fitBoard()
{
    if (m_boardView)
        m_boardView->setGeometry(m_furniture.playArea->rect());
}

void BoardHost::NeutraliseMenuEtIconeJeu()
{
    // A state, not a count: a game start asked for from the menus runs this twice, the release once.
    if (!m_busyCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyCursor = true;
    }
    m_menus.setGameCommandsEnabled(false);
}

void BoardHost::LibereMenuEtIconeJeu()
{
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    m_menus.setGameCommandsEnabled(true);
}

void BoardHost::GereMenuIconJeu(int numero)
{
    m_menus.markGame(numero);
}

void BoardHost::AideStatut(const QString& text)
{
    m_helpGiven = true;
    m_furniture.helpPanel->setText(isTrue(m_session.AideEnLigneActif) ? text : u"Aide désactivée"_s);
}

void BoardHost::AfficheTitreJeu(const QString& name)
{
    m_furniture.gamePanel->setText(name);
}

void BoardHost::LogoTourneUneFois()
{
    m_furniture.logo->LogoTourneUneFois();
}

void BoardHost::showPauseButton(bool visible, const QString& caption)
{
    m_furniture.pause->setText(caption);
    m_furniture.pause->setVisible(visible);
    if (visible)
        m_furniture.pause->raise();
}

void BoardHost::showRulesButton(bool visible)
{
    m_furniture.rules->setVisible(visible);
}

void BoardHost::showKeyboard(bool visible)
{
    if (m_clavier)
        m_clavier->AfficheClavier(visible);
}

void BoardHost::showKeyboardState()
{
    KeyboardPanel* panel = m_furniture.keyboard;
    for (int i = 1; i <= KeyboardPanel::kKeys; ++i) {
        const Clavier::Touche& t = m_clavier->Cla(i);
        panel->setKey(i, t.caption, t.underlined);
        // While the text is laid out or over, no key is available: a letter given then counts for nothing.
        panel->setKeyEnabled(i, t.enabled && m_clavier->ready());
    }
    // Raised once, when it comes into view: this runs after every letter.
    if (m_clavier->isVisible() && panel->isHidden())
        panel->raise();
    panel->setVisible(m_clavier->isVisible());
}

void BoardHost::showToneBand(bool)
{
    // The band is drawn by the board view over the Chinese row it belongs to.
}

void BoardHost::showCharacterMarks(bool visible)
{
    m_furniture.characters->setMarksVisible(visible);
}

void BoardHost::showCharacterPicture(const CaractereAffichage& affichage)
{
    m_furniture.characters->showCharacters(affichage);
}

void BoardHost::showBoard(GameBoard* board, int numero)
{
    // The click that ended the last text may still be running in the old view's own handler.
    if (m_boardView) {
        m_boardView->hide();
        m_boardView->deleteLater();
    }
    m_boardView = nullptr;
    m_clavier->setBoard(board);
    m_flags->setBoard(board);
    if (board)
        connect(board, &GameBoard::chineseCharactersRequested, m_controleur.get(),
                &ControleurJeu::AfficheCaractereChinois);
    QWidget* area = m_furniture.playArea;
    if (auto* letters = qobject_cast<LetterBoard*>(board))
        m_boardView = new LetterBoardView(letters, *m_flags, m_session, m_files, m_scale, m_services.clock, area);
    else if (auto* sentence = qobject_cast<SentenceBoard*>(board))
        m_boardView = new SentenceBoardView(sentence, *m_flags, m_session, m_files, m_scale, m_services.clock, area);
    // A wrong letter shakes the key that gave it.
    if (board)
        connect(board, &GameBoard::answerShown, this, [this](const AnswerFeedback& feedback) {
            if (feedback.place == AnswerFeedback::Place::Key && m_clavier)
                m_furniture.keyboard->showAnswer(m_clavier->keyOf(feedback.letter), feedback.right);
        });
    if (m_boardView) {
        m_flags->DrapeauGestion();
        m_boardView->setGeometry(area->rect());
        m_boardView->show();
    }
    Q_EMIT boardShown(numero);
}

void BoardHost::showResult(const AffichageResultat& affichage)
{
    const auto toRect = [](const Cacheur& c) {
        return QRectF(c.left, c.top, c.width, c.height);
    };
    std::array<QRectF, 4> squares {};
    std::array<QRectF, 4> rounds {};
    for (std::size_t i = 0; i < 4; ++i) {
        squares[i] = toRect(affichage.Cacheurcarre[i]);
        rounds[i] = toRect(affichage.CacheurRond[i]);
    }
    m_furniture.result->setHiders(squares, rounds);
    m_furniture.result->setFigure(affichage.ResultatPourCent);
}

void BoardHost::showJokers(bool first, bool second)
{
    m_furniture.jokers[0]->setVisible(first);
    m_furniture.jokers[1]->setVisible(second);
}

void BoardHost::showJokerPictures(const QString& fichier1, const QString& fichier2)
{
    QLabel* first = m_furniture.jokers[0];
    const QSize size = first->size().isEmpty() ? QSize(40, 40) : first->size();
    const qreal dpr = first->devicePixelRatioF();
    first->setPixmap(InterfacePictures::loadOrDraw(m_files, fichier1, size, dpr));
    m_furniture.jokers[1]->setPixmap(InterfacePictures::loadOrDraw(m_files, fichier2, size, dpr));
}

void BoardHost::popupMenu(PopupMenu menu)
{
    m_menus.popup(menu);
}

void BoardHost::Beep()
{
    QApplication::beep();
}
