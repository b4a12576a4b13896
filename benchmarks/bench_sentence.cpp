// Time of the five sentence games on the real corpus: the controller, the scoring and the boards with
// the tests' window, each board painted by its view into an image. For each of games 4 to 8: a game
// start (LanceJeu up to the board laid out and painted) and one right answer (a click on the grid or a
// word, a piece dropped on its slot) up to the board painted again. Medians against their budgets;
// exits non-zero over budget.
//
// bench_sentence --config DIR --resources DIR [--starts N]

#include "FakeGameView.h"
#include "Fixtures.h"
#include "Mesure.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "games/ControleurJeu.h"
#include "games/Drapeaux.h"
#include "games/Fouillis.h"
#include "games/JeuImage.h"
#include "games/MotBrise.h"
#include "games/OuEstLeMot.h"
#include "games/Puzzle.h"
#include "games/Resultat.h"
#include "games/SentenceBoardView.h"
#include "store/Corpus.h"
#include "store/SettingsStore.h"
#include "store/UserSettings.h"
#include "text/Lettres.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBudgetStartMs = 30.0;
constexpr double kBudgetAnswerMs = 5.0;

// One right answer on the board just laid out; false when the board offers none.
bool answer(SentenceBoard& b)
{
    if (auto* f = qobject_cast<Fouillis*>(&b)) {
        for (int k = 1; k <= Fouillis::kCells; ++k) {
            if (f->TableauCode(k) != u"+"_s) {
                f->Tb_Click(k);
                return true;
            }
        }
        return false;
    }
    if (qobject_cast<Puzzle*>(&b) || qobject_cast<MotBrise*>(&b)) {
        for (int t = 1; t <= SentenceBoard::kLabels; ++t) {
            const WordLabel& l = b.MotAff(t);
            if (!l.border || l.caption != SentenceBoard::kSlot)
                continue;
            for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
                if (b.MotAffChoix(i).visible && b.MotAffChoix(i).caption == MotSansAccent(l.tag)) {
                    b.MotAffChoix_MouseDown(i, 10, 10);
                    b.MotAff_DragOver(t);
                    b.MotAff_DragDrop(t);
                    return true;
                }
            }
        }
        return false;
    }
    const QString cle = qobject_cast<JeuImage*>(&b) ? QString::number(qobject_cast<JeuImage*>(&b)->MotImage())
                                                    : qobject_cast<OuEstLeMot*>(&b)->MotSouligne();
    for (int t = 16; t <= SentenceBoard::kLabels; ++t) {
        if (b.MotAff(t).visible && b.MotAff(t).tag == cle && b.MotAff(t).color == Couleurs::CouleurNoir) {
            b.MotAff_MouseMove(t);
            b.MotAff_Click(t);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption config(u"config"_s, u"Settings directory (VKini.mdb)."_s, u"DIR"_s);
    const QCommandLineOption resources(u"resources"_s, u"Resource root (VKData.mdb)."_s, u"DIR"_s);
    const QCommandLineOption starts(u"starts"_s, u"Game starts measured per game."_s, u"N"_s, u"50"_s);
    parser.addOptions({config, resources, starts});
    parser.process(app);
    const int nStarts = std::max(1, parser.value(starts).toInt());

    const QString settingsPath = QDir(parser.value(config)).filePath(u"VKini.mdb"_s);
    const QString corpusPath = QDir(parser.value(resources)).filePath(u"VKData.mdb"_s);
    auto settings = SettingsStore::open(settingsPath);
    auto corpus = Corpus::open(corpusPath);
    if (!settings || !corpus) {
        std::fprintf(stderr, "bench_sentence: cannot open %s or %s\n", qPrintable(settingsPath),
                     qPrintable(corpusPath));
        return 2;
    }

    FakeServices fakes;
    SystemRandom random;
    random.seedFromClock();
    Services services {fakes.clock, random, fakes.sound, fakes.messages};

    Session session;
    settings->OuvreBaseUtilisateur(u"Utilisateur1"_s);
    loadUserSettings(session, *settings, fakes.clock);
    // The heaviest case: three languages in play, Chinese among them (its tone marks are drawn).
    session.Langue3 = u"CH"_s;
    session.Langue3Utilise = 1;
    session.LargeurJeu = 11000;
    session.HauteurJeu = 7000;
    session.RepImages = QDir(parser.value(resources)).filePath(u"Images"_s);
    session.ModeAleatoire = kFalse;
    session.NbBonsResultats = 10;
    session.NbResultats = 10;
    // The answer is drawn with its effect (the glow of what it filled).
    session.AnimateAnswers = kTrue;
    corpus->SelectionDesTextes(session.ChoixDesTextes);

    const TwipScale scale {15.0, 1.0};
    FakeGameView view;
    Options options(session);
    Resultat resultat(session, services, view, options);
    const SentenceBoard::FieldReader champs = [&corpus](const QString& champ) {
        return corpus->selection().value(champ);
    };
    const SentenceBoard::TextWidth largeur = SentenceBoardView::measure(session, scale);
    auto factory = [&](int n) -> std::unique_ptr<GameBoard> {
        switch (n) {
        case 4:
            return std::make_unique<Fouillis>(session, services, resultat, champs, largeur);
        case 5:
            return std::make_unique<MotBrise>(session, services, resultat, champs, largeur);
        case 6:
            return std::make_unique<Puzzle>(session, services, resultat, champs, largeur);
        case 7:
            return std::make_unique<OuEstLeMot>(session, services, resultat, champs, largeur);
        case 8:
            return std::make_unique<JeuImage>(session, services, resultat, champs, largeur);
        default:
            return nullptr;
        }
    };
    ControleurJeu controleur(session, services, *corpus, view, resultat, options, factory);
    Drapeaux drapeaux(session, fakes.sound);
    FileLookup files;
    QImage image(1024, 640, QImage::Format_ARGB32_Premultiplied);

    bool over = false;
    for (int jeu = 4; jeu <= 8; ++jeu) {
        std::vector<double> debuts;
        std::vector<double> reponses;
        for (int i = 0; i < nStarts + 3; ++i) {
            QElapsedTimer t;
            t.start();
            const bool lance = controleur.LanceJeu(jeu);
            auto* board = qobject_cast<SentenceBoard*>(controleur.board());
            if (!lance || !board)
                continue;
            SentenceBoardView boardView(board, drapeaux, session, files, scale, fakes.clock);
            boardView.resize(image.size());
            boardView.render(&image);
            const double startMs = msSince(t);
            const qint32 bons = session.NbBonsResultats;
            t.restart();
            const bool repondu = answer(*board);
            if (repondu && controleur.board()->acceptsInput())
                boardView.render(&image);
            const double answerMs = msSince(t);
            // The first starts warm the corpus pages and the code; an answer that ends the text begins
            // its end (the sounds, the pause), which is not an answer to time.
            if (i < 3)
                continue;
            debuts.push_back(startMs);
            if (repondu && controleur.board()->acceptsInput() && session.NbBonsResultats > bons)
                reponses.push_back(answerMs);
        }
        const double debut = median(debuts);
        const double reponse = median(reponses);
        const bool startOver = debuts.empty() || debut > kBudgetStartMs;
        const bool answerOver = reponses.empty() || reponse > kBudgetAnswerMs;
        over = over || startOver || answerOver;
        std::printf("game %d start: median %.2f ms over %zu starts (budget %.0f ms)%s\n", jeu, debut, debuts.size(),
                    kBudgetStartMs, startOver ? " OVER" : "");
        std::printf("game %d answer: median %.3f ms over %zu answers (budget %.0f ms)%s\n", jeu, reponse,
                    reponses.size(), kBudgetAnswerMs, answerOver ? " OVER" : "");
    }
    return over ? 1 : 0;
}
