// Time of the letter games in the real main window (offscreen), on the real corpus and pictures: for
// each of games 1, 2 and 3, its menu entry up to the window laid out and painted with the new board
// (the pending events handled, the paint among them), and for the hangman and the anagram a typed
// letter up to the window painted again. Waits run in virtual
// time, so the end of a text does not sleep. Medians against their budgets; exits non-zero over budget.
//
// bench_window --config DIR --resources DIR [--starts N]

#include "ProgramUnderBench.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"
#include "text/Lettres.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBudgetStartMs = 30.0;
constexpr double kBudgetLetterMs = 5.0;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A letter of the first row's key word that is still to find, as the learner would type it.
QString letterToType(const Session& s)
{
    for (int i = 1; i <= s.LongueurMots[1]; ++i) {
        const QString key = s.LettresCle[1][std::size_t(i)];
        if (key.size() == 1 && key[0] >= u'A' && key[0] <= u'Z')
            return key.toLower();
    }
    return u"e"_s;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{u"config"_s, u"Settings directory."_s, u"DIR"_s},
                       {u"resources"_s, u"Resource tree."_s, u"DIR"_s},
                       {u"starts"_s, u"Starts per game."_s, u"N"_s, u"30"_s}});
    parser.process(app);
    const int starts = std::max(1, parser.value(u"starts"_s).toInt());

    ProgramUnderBench program(parser.value(u"config"_s), parser.value(u"resources"_s));
    VklanguesFrm* main = program.start("bench_window");
    if (!main)
        return 2;
    const Session& session = program.session;

    bool overBudget = false;
    for (int game = 1; game <= 3; ++game) {
        QAction* entry = main->findChild<QAction*>(u"MnuJeux%1"_s.arg(game));
        std::vector<double> startTimes;
        std::vector<double> letterTimes;
        for (int i = 0; i < starts; ++i) {
            QElapsedTimer timer;
            timer.start();
            entry->trigger();
            QCoreApplication::processEvents();
            startTimes.push_back(elapsedMs(timer));

            if (game == 3)
                continue; // the caterpillar is played by clicks on its band, not by typed letters
            const QString letter = letterToType(session);
            const qint16 text = session.NumTexte;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
            timer.restart();
            QCoreApplication::sendEvent(main, &press);
            QCoreApplication::processEvents();
            const double ms = elapsedMs(timer);
            // A letter that ends the text also lays out the next one: not what is measured here.
            if (session.NumTexte == text)
                letterTimes.push_back(ms);
        }
        const double start = median(startTimes);
        std::printf("game %d in the window, start: median %.2f ms over %zu starts (budget %.0f ms)\n", game, start,
                    startTimes.size(), kBudgetStartMs);
        overBudget = overBudget || start > kBudgetStartMs;
        if (!letterTimes.empty()) {
            const double letter = median(letterTimes);
            std::printf("game %d in the window, letter: median %.2f ms over %zu letters (budget %.0f ms)\n", game,
                        letter, letterTimes.size(), kBudgetLetterMs);
            overBudget = overBudget || letter > kBudgetLetterMs;
        }
    }
    return overBudget ? 1 : 0;
}
