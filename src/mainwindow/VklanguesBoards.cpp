// The main window as the game controller's view: it makes the boards of the eight games, shows each
// on the play area with its view, and shows the result panel, the jokers and the character picture.
#include "core/Services.h"
#include "core/Session.h"
#include "games/Anagramme.h"
#include "games/CharacterPicture.h"
#include "games/Chenille.h"
#include "games/Clavier.h"
#include "games/ControleurJeu.h"
#include "games/Drapeaux.h"
#include "games/Fouillis.h"
#include "games/GameBoard.h"
#include "games/JeuImage.h"
#include "games/LetterBoardView.h"
#include "games/MotBrise.h"
#include "games/OuEstLeMot.h"
#include "games/Pendu.h"
#include "games/Puzzle.h"
#include "games/ResultDisplay.h"
#include "games/Resultat.h"
#include "games/SentenceBoardView.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Corpus.h"
#include "ui/InterfacePictures.h"

#include <QApplication>
#include <QLabel>

std::unique_ptr<GameBoard> VklanguesFrm::makeBoard(int numero)
{
    switch (numero) {
    case 1:
        return std::make_unique<Pendu>(m_session, m_services, *m_resultat);
    case 2:
        return std::make_unique<Anagramme>(m_session, m_services, *m_resultat);
    case 3:
        return std::make_unique<Chenille>(m_session, m_services, *m_resultat);
    default:
        return makeSentenceBoard(numero);
    }
}

// Numbers 4 to 8 make a sentence board; any other number returns a null board, with no label
// height set and no signal connected.
std::unique_ptr<GameBoard> VklanguesFrm::makeSentenceBoard(int numero)
{
    // The boards read the key words and the picture's number from the record the text was drawn from.
    SentenceBoard::FieldReader champs = [this](const QString& champ) {
        // The reader looks at the corpus each time it is called, so a board reads the record
        // selected at that moment, and an empty QVariant while no corpus is loaded.
        return m_corpus ? m_corpus->selection().value(champ) : QVariant();
    };
    // The text width is measured once here from the session and the screen scale, and each
    // sentence board receives it.
    const SentenceBoard::TextWidth largeur = SentenceBoardView::measure(m_session, m_scale);
    std::unique_ptr<SentenceBoard> board;
    switch (numero) {
    case 4:
        board = std::make_unique<Fouillis>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    case 5:
        board = std::make_unique<MotBrise>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    case 6:
        board = std::make_unique<Puzzle>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    case 7:
        board = std::make_unique<OuEstLeMot>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    case 8:
        board = std::make_unique<JeuImage>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    default:
        return {};
    }
    // Every sentence board gets the label height after it is made, the same way for all five
    // games.
    board->setLabelHeight(SentenceBoardView::labelHeight(m_session, m_scale));
    // Of the sentence boards, only the picture game's status messages reach the status bar,
    // through AideStatut.
    if (auto* image = qobject_cast<JeuImage*>(board.get()))
        connect(image, &JeuImage::statusMessage, this, &VklanguesFrm::AideStatut);
    return board;
}

// The flag is ignored: nothing is shown or hidden here.
void VklanguesFrm::showToneBand(bool)
{
    // The band is drawn by the board view over the Chinese row it belongs to.
}

void VklanguesFrm::showCharacterMarks(bool visible)
{
    m_caligraphie->setMarksVisible(visible);
}

void VklanguesFrm::showCharacterPicture(const CaractereAffichage& affichage)
{
    m_caligraphie->showCharacters(affichage);
}

void VklanguesFrm::showBoard(GameBoard* board, int numero)
{
    // The click that ended the last text may still be running in the old view's own handler.
    if (m_boardView) {
        // The old view is hidden at once so it never shows over the new one, and deleted later,
        // once its handler has returned.
        m_boardView->hide();
        m_boardView->deleteLater();
    }
    // Reset first, so a board that is neither a letter board nor a sentence board leaves the play
    // area without a view.
    m_boardView = nullptr;
    // The keyboard and the flags follow the new board before its view is built.
    m_keyboard->setBoard(board);
    m_flags->setBoard(board);
    if (auto* letters = qobject_cast<LetterBoard*>(board)) {
        auto* view = new LetterBoardView(letters, *m_flags, m_session, m_files, m_scale, m_pendu);
        // A request for Chinese characters does nothing while there is no controller.
        connect(letters, &LetterBoard::chineseCharactersRequested, this, [this] {
            if (m_controleur)
                m_controleur->AfficheCaractereChinois();
        });
        m_boardView = view;
        // The flags are managed only after the view exists, for both kinds of board.
        m_flags->DrapeauGestion();
    } else if (auto* sentence = qobject_cast<SentenceBoard*>(board)) {
        m_boardView = new SentenceBoardView(sentence, *m_flags, m_session, m_files, m_scale, m_pendu);
        connect(sentence, &SentenceBoard::chineseCharactersRequested, this, [this] {
            if (m_controleur)
                m_controleur->AfficheCaractereChinois();
        });
        m_flags->DrapeauGestion();
    }
    if (m_boardView) {
        // The view covers the whole play area.
        m_boardView->setGeometry(m_pendu->rect());
        m_boardView->show();
    }
    // boardShown is emitted for every call, even when no view was made.
    Q_EMIT boardShown(numero);
}

void VklanguesFrm::showResult(const AffichageResultat& affichage)
{
    const auto toRect = [](const Cacheur& c) {
        return QRectF(c.left, c.top, c.width, c.height);
    };
    std::array<QRectF, 4> squares {};
    std::array<QRectF, 4> rounds {};
    // The result panel has exactly four square and four round hiders, copied index by index from
    // the display's rectangles.
    for (std::size_t i = 0; i < 4; ++i) {
        squares[i] = toRect(affichage.Cacheurcarre[i]);
        rounds[i] = toRect(affichage.CacheurRond[i]);
    }
    m_resultDisplay->setHiders(squares, rounds);
    m_resultDisplay->setFigure(affichage.ResultatPourCent);
}

void VklanguesFrm::showJokers(bool first, bool second)
{
    m_jockerImage[0]->setVisible(first);
    m_jockerImage[1]->setVisible(second);
}

void VklanguesFrm::showJokerPictures(const QString& fichier1, const QString& fichier2)
{
    // Until the first joker label has a size (before layout), both pictures are made at 40 × 40;
    // otherwise both take the first label's size.
    const QSize size = m_jockerImage[0]->size().isEmpty() ? QSize(40, 40) : m_jockerImage[0]->size();
    m_jockerImage[0]->setPixmap(InterfacePictures::loadOrDraw(m_files, fichier1, size));
    m_jockerImage[1]->setPixmap(InterfacePictures::loadOrDraw(m_files, fichier2, size));
}

void VklanguesFrm::Beep()
{
    QApplication::beep();
}
