// Time of the letter games on the real corpus, headless: the controller, the scoring and the boards
// with the tests' window, which only keeps what it is shown. For each of games 1, 2 and 3: a game
// start (LanceJeu up to the board laid out) and one letter given (a typed key for the hangman and the
// anagram, a click on the caterpillar's letter for the selected place) up to the board updated.
// Medians against their budgets; exits non-zero over budget.
//
// bench_games --config DIR --resources DIR [--starts N]; BENCH_GAMES_TRACE=1 lists the texts drawn.

#include "FakeGameView.h"
#include "Fixtures.h"
#include "Mesure.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "games/Anagramme.h"
#include "games/Chenille.h"
#include "games/Clavier.h"
#include "games/ControleurJeu.h"
#include "games/Drapeaux.h"
#include "games/LetterBoard.h"
#include "games/LetterBoardView.h"
#include "games/Pendu.h"
#include "games/Resultat.h"
#include "store/Corpus.h"
#include "store/SettingsStore.h"
#include "store/UserSettings.h"
#include "text/Lettres.h"
#include "ui/TwipScale.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBudgetStartMs = 30.0;
constexpr double kBudgetLetterMs = 5.0;

// The letter to give on the board just laid out: one that some row expects, so that the answer is a
// good one and uncovers letters. Empty when none fits a key.
QString lettreUtile(const Session& s, GameBoard* board)
{
    if (auto* ana = qobject_cast<Anagramme*>(board)) {
        for (int l = 1; l <= 3; ++l) {
            const QString attendu = ana->AttenduAnagramme(l);
            const QString c = attendu.isEmpty() ? QString() : LettreSansAccent(attendu.at(0));
            if (c.size() == 1 && c.at(0) >= u'A' && c.at(0) <= u'Z')
                return c;
        }
        return {};
    }
    for (int l = 1; l <= 3; ++l) {
        for (int i = 1; i <= s.LongueurMots[std::size_t(l)]; ++i) {
            const QString& c = s.LettresCle[std::size_t(l)][std::size_t(i)];
            if (c.size() == 1 && c.at(0) >= u'A' && c.at(0) <= u'Z')
                return c;
        }
    }
    return {};
}

// The caterpillar's band cell that holds the letter expected at the selected place, 0 when none.
int bandeUtile(const Session& s, const Chenille& chenille)
{
    const int n = chenille.selectedCell();
    if (n <= 0)
        return 0;
    const int c = Chenille::columnOfCell(n);
    const QString attendu = s.LettresCle[std::size_t(chenille.SlotChenille())][std::size_t(c)].trimmed();
    for (int o : {0, 30, 60}) {
        const QString caption = chenille.AnaL1(c + o).caption;
        if (caption != u"+"_s && caption.trimmed() == attendu)
            return c + o;
    }
    return 0;
}

struct Mesures
{
    std::vector<double> starts;
    std::vector<double> letters;
    int failedStarts {0};
    int endedTexts {0};
    int notGood {0};
};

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
        std::fprintf(stderr, "bench_games: cannot open %s or %s\n", qPrintable(settingsPath), qPrintable(corpusPath));
        return 2;
    }

    FakeServices fakes;
    SystemRandom random;
    random.seedFromClock();
    Services services {fakes.clock, random, fakes.sound, fakes.messages};

    Session session;
    settings->OuvreBaseUtilisateur(u"Utilisateur1"_s);
    loadUserSettings(session, *settings, fakes.clock);
    // The heaviest case: three languages in play, free letters for the learned ones.
    session.Langue3Utilise = 1;
    session.Langue2Niveau = 1;
    session.Langue3Niveau = 2;
    session.LargeurJeu = 11000;
    session.HauteurJeu = 7000;
    session.ModeAleatoire = kFalse;
    session.NbBonsResultats = 10;
    session.NbResultats = 10;
    // The answer is drawn with its effect (the glow of the letters uncovered).
    session.AnimateAnswers = kTrue;
    corpus->SelectionDesTextes(session.ChoixDesTextes);

    FakeGameView view;
    Options options(session);
    Resultat resultat(session, services, view, options);
    auto factory = [&](int n) -> std::unique_ptr<GameBoard> {
        switch (n) {
        case 1:
            return std::make_unique<Pendu>(session, services, resultat);
        case 2:
            return std::make_unique<Anagramme>(session, services, resultat);
        case 3:
            return std::make_unique<Chenille>(session, services, resultat);
        default:
            return nullptr;
        }
    };
    ControleurJeu controleur(session, services, *corpus, view, resultat, options, factory);
    Clavier clavier(session, resultat);
    clavier.DisposeClavier();
    const TwipScale scale {15.0, 1.0};
    Drapeaux drapeaux(session, fakes.sound);
    FileLookup files;
    QImage image(1024, 640, QImage::Format_ARGB32_Premultiplied);

    bool over = false;
    for (int jeu = 1; jeu <= 3; ++jeu) {
        Mesures m;
        // A few starts first, so that the corpus pages and the code are warm.
        for (int i = 0; i < 3; ++i)
            controleur.LanceJeu(jeu);
        for (int i = 0; i < nStarts; ++i) {
            QElapsedTimer t;
            t.start();
            const bool lance = controleur.LanceJeu(jeu);
            const double startMs = msSince(t);
            if (!lance || !controleur.board()) {
                ++m.failedStarts;
                continue;
            }
            m.starts.push_back(startMs);
            clavier.setBoard(controleur.board());
            clavier.AfficheClavier(jeu <= 2);
            // The board as the window shows it: an answer is timed up to the board repainted.
            LetterBoardView boardView(qobject_cast<LetterBoard*>(controleur.board()), drapeaux, session, files, scale,
                                      fakes.clock);
            boardView.resize(image.size());
            boardView.render(&image);

            const qint32 bons = session.NbBonsResultats;
            if (std::getenv("BENCH_GAMES_TRACE"))
                std::printf("  text %d: %s | %s | %s\n", session.NumTexte, qPrintable(session.MotsCle[1]),
                            qPrintable(session.MotsCle[2]), qPrintable(session.MotsCle[3]));
            double letterMs = -1.0;
            if (jeu <= 2) {
                const QString lettre = lettreUtile(session, controleur.board());
                if (lettre.isEmpty())
                    continue;
                t.restart();
                clavier.Form_KeyPress(lettre.toLower());
                if (controleur.board()->acceptsInput())
                    boardView.render(&image);
                letterMs = msSince(t);
            } else {
                auto* chenille = qobject_cast<Chenille*>(controleur.board());
                const int k = chenille ? bandeUtile(session, *chenille) : 0;
                if (k == 0)
                    continue;
                t.restart();
                chenille->AnaL1_Click(k);
                if (controleur.board()->acceptsInput())
                    boardView.render(&image);
                letterMs = msSince(t);
            }
            // A letter that ends the text begins its end (the sounds, the pause): not an answer to time.
            if (!controleur.board()->acceptsInput()) {
                ++m.endedTexts;
                continue;
            }
            if (session.NbBonsResultats == bons) {
                ++m.notGood;
                continue;
            }
            m.letters.push_back(letterMs);
        }
        const double start = median(m.starts);
        const double letter = median(m.letters);
        const bool startOver = m.starts.empty() || start > kBudgetStartMs;
        const bool letterOver = m.letters.empty() || letter > kBudgetLetterMs;
        over = over || startOver || letterOver;
        const auto maxOf = [](const std::vector<double>& v) {
            return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
        };
        std::printf("game %d start: median %.2f ms, max %.2f ms over %zu starts (budget %.0f ms)%s\n", jeu, start,
                    maxOf(m.starts), m.starts.size(), kBudgetStartMs, startOver ? " OVER" : "");
        std::printf("game %d letter: median %.3f ms, max %.3f ms over %zu letters (budget %.0f ms)%s\n", jeu, letter,
                    maxOf(m.letters), m.letters.size(), kBudgetLetterMs, letterOver ? " OVER" : "");
        if (m.failedStarts > 0 || m.endedTexts > 0 || m.notGood > 0)
            std::printf("game %d: not counted: %d starts without a text, %d letters that ended the text, %d letters "
                        "not taken\n",
                        jeu, m.failedStarts, m.endedTexts, m.notGood);
    }
    return over ? 1 : 0;
}
