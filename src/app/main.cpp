#include "BuildPaths.h"
#include "CommandLinePaths.h"
#include "ExportCommande.h"
#include "TerminationSignals.h"
#include "audio/SortieSonChargee.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/SortieReservable.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/GestionUtilisateurs.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"
#include "ui/QtMessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(u"Vocarelle : apprendre du vocabulaire en cinq langues en jouant."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({u"config"_s, u"Répertoire des réglages (VKini.mdb)."_s, u"DIR"_s});
    parser.addOption({u"resources"_s, u"Répertoire des ressources (sons, images, textes)."_s, u"DIR"_s});
    OptionsExportProgramme(parser);
    QCommandLineOption benchmark(u"startup-benchmark"_s, u"Mesure le démarrage, l'écrit et quitte."_s);
    benchmark.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(benchmark);
    // For the developers' screenshots: the first game, and a picture of the screen taken after a delay
    // (counted from the start, so that it can catch the splash window as well as the main window).
    QCommandLineOption startGame(u"start-game"_s, u"Commence par ce jeu (1 à 8)."_s, u"N"_s);
    startGame.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(startGame);
    QCommandLineOption screenshot(u"screenshot"_s, u"Enregistre une image de l'écran, puis quitte."_s, u"FILE"_s);
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(screenshot);
    QCommandLineOption open(u"open"_s, u"Déclenche l'entrée de menu ou la touche de ce nom une fois démarré."_s,
                            u"NAME"_s);
    open.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(open);
    QCommandLineOption delay(u"screenshot-delay"_s, u"Délai avant l'image, en millisecondes."_s, u"MS"_s, u"3000"_s);
    delay.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(delay);
    // For the tests that drive the running program from outside: a line on the standard output once the
    // main window is on the screen and the entries of --open are triggered.
    QCommandLineOption ready(u"announce-ready"_s, u"Écrit « ready » quand la fenêtre principale est affichée."_s);
    ready.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(ready);
    // For runs without anyone in front of the screen (the start-up tests): the messages are written on
    // the terminal and answered with their safe button, instead of waiting in a window.
    QCommandLineOption terminal(u"messages-terminal"_s,
                                u"Écrit les messages sur la sortie d'erreur et y répond sans fenêtre."_s);
    terminal.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(terminal);
}

// The messages written on the terminal, each answered with the button that changes nothing: "Ok",
// "Non" to a question, "Annuler" when there is one.
class TerminalMessageBoxes final : public MessageBoxes
{
public:
    Answer show(const QString& text, const QString& title, Buttons buttons) override
    {
        // One line per message, so that each can be found by its beginning.
        QString line = text;
        line.replace(u'\n', u' ');
        std::fprintf(stderr, "vocarelle : [%s] %s\n", qPrintable(title), qPrintable(line.simplified()));
        std::fflush(stderr);
        switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
        case Buttons::YesNoCancel:
            return Answer::Cancel;
        case Buttons::YesNo:
            break;
        }
        return Answer::No;
    }
};

constexpr const char* kSansAffichage
    = "vocarelle : aucun affichage graphique n'est disponible. Vocarelle a besoin d'une session graphique "
      "(X11 ou Wayland) : lancez-le depuis le bureau.\n";

// Whether a display can be asked for: without one, Qt would end the program inside its start.
bool affichageAnnonce()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler g_previousHandler = nullptr;

// While the application starts: a display named but out of reach makes Qt give up with a fatal
// message and abort; the learner gets one French sentence and a clean exit instead.
void handlerDuDemarrage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(kSansAffichage, stderr);
        std::_Exit(1);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Runs once, when its window is first exposed (on the screen).
class FirstExpose : public QObject
{
public:
    FirstExpose(QWindow* window, std::function<void()> then)
        : QObject(window)
        , m_then(std::move(then))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_then && static_cast<QWindow*>(watched)->isExposed())
            std::exchange(m_then, {})();
        return false;
    }

private:
    std::function<void()> m_then;
};

// Saves a picture of the whole screen (under Xvfb, the virtual display) and ends the program.
void takeScreenshot(const QString& file)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
    if (shot.isNull() || !shot.save(file))
        std::fprintf(stderr, "vocarelle : image de l'écran non enregistrée : %s\n", qPrintable(file));
    // The shot may be taken inside the start-up's own waits: end at once rather than unwind them.
    std::_Exit(shot.isNull() ? 1 : 0);
}
} // namespace

int main(int argc, char* argv[])
{
    // First made, last gone: a run ended by a signal ends by it once everything else has been put away.
    TerminationSignals fin;
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QList<QByteArray> arguments = RawArguments(argc, argv);
    // --help and --version answer on the terminal, without needing a display.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h" || arg == "-?" || arg == "--version" || arg == "-v") {
            QCoreApplication info(argc, argv);
            QCoreApplication::setApplicationVersion(QStringLiteral(VOCARELLE_VERSION));
            QCommandLineParser parser;
            describeOptions(parser);
            parser.process(info);
            return 0;
        }
    }
    // An export of the listening programme needs no display either.
    if (ExportDemande(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(VOCARELLE_VERSION));
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app);
        return ExportEnLigneDeCommande(parser, arguments);
    }
    if (!affichageAnnonce()) {
        std::fputs(kSansAffichage, stderr);
        return 1;
    }
    g_previousHandler = qInstallMessageHandler(handlerDuDemarrage);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    QApplication::setApplicationName(u"vocarelle"_s);
    QApplication::setApplicationDisplayName(u"Vocarelle"_s);
    QApplication::setApplicationVersion(QStringLiteral(VOCARELLE_VERSION));

    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);
    QString unusable;
    const QString configDir = FolderFromCommandLine(RawOptionValue(arguments, "config"), &unusable);
    const QString resourceDir = FolderFromCommandLine(RawOptionValue(arguments, "resources"), &unusable);
    if (!unusable.isEmpty()) {
        std::fprintf(stderr, "vocarelle : %s.\n", qPrintable(unusable));
        return 1;
    }
    const bool startupBenchmark = parser.isSet(u"startup-benchmark"_s);

    Locations locations({configDir, resourceDir});
    if (!QDir::setCurrent(locations.resourceRoot())) {
        std::fprintf(stderr, "vocarelle : répertoire des ressources introuvable : %s\n",
                     qPrintable(locations.resourceRoot()));
        return 1;
    }

    Session session;
    SystemClock clock;
    SystemRandom random;
    SortieSonChargee sound;
    QtMessageBoxes windowMessages;
    TerminalMessageBoxes terminalMessages;
    MessageBoxes& messages = parser.isSet(u"messages-terminal"_s) ? static_cast<MessageBoxes&>(terminalMessages)
                                                                  : static_cast<MessageBoxes&>(windowMessages);
    SortieReservable sortie(sound);
    Services services {clock, random, sortie, messages, &sortie};
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&clock] { clock.abortAll(); });

    if (parser.isSet(u"screenshot"_s)) {
        const QString file = parser.value(u"screenshot"_s);
        QTimer::singleShot(parser.value(u"screenshot-delay"_s).toInt(), &app, [file] { takeScreenshot(file); });
    }

    // The sound module is loaded while the splash waits its second: its timer is among the first events
    // the wait handles.
    QTimer::singleShot(0, &app, [&sound] { sound.charge(); });

    Demarage demarage(session, services, locations);
    demarage.setFirstGame(parser.value(u"start-game"_s).toInt());
    const int code = demarage.Main();
    if (code == ExitCodes::kSetupLaunched)
        std::fprintf(stderr, "vocarelle : préparation des réglages lancée, relancez Vocarelle ensuite.\n");
    if (code != 0)
        return code;
    // From here on the end of the desktop session, a shutdown or Ctrl+C in the terminal ends the program
    // as "Quitter la session" does: the session filed and the settings kept, without a window. No window
    // is asked to close, for one would ask questions nobody is there to answer. (Before, nothing has been
    // played yet, and the signal ends the start as it always does.)
    fin.listen();
    QObject::connect(&fin, &TerminationSignals::requested, &app, [&demarage] {
        if (auto* gestion = demarage.mainWindow()->findChild<GestionUtilisateurs*>())
            gestion->finDeSessionBureau();
        QCoreApplication::exit(0);
    });
    const auto announce = [] {
        std::printf("ready\n");
        std::fflush(stdout);
    };
    const bool announced = parser.isSet(u"announce-ready"_s);
    // For the screenshots of the windows: the entries named, in order, once the first game is laid out.
    if (const QStringList entries = parser.values(u"open"_s); !entries.isEmpty())
        QTimer::singleShot(500, &app, [&demarage, entries, announced, announce] {
            for (const QString& name : entries) {
                if (auto* action = demarage.mainWindow()->findChild<QAction*>(name))
                    action->trigger();
                else
                    std::fprintf(stderr, "vocarelle : pas d'entrée %s\n", qPrintable(name));
            }
            if (announced)
                announce();
        });
    else if (announced) {
        QWindow* window = demarage.mainWindow()->windowHandle();
        if (window && !window->isExposed())
            window->installEventFilter(new FirstExpose(window, announce));
        else
            announce();
    }
    if (startupBenchmark) {
        // Measured up to the main window on the screen (exposed), without the splash's fixed wait; the
        // wait is told too, for the measure taken from outside (benchmarks/bench_startmap.cpp).
        const qint64 wait = qint64(demarage.fixedWait().count());
        std::printf("fixed_wait_ms=%lld\n", static_cast<long long>(wait));
        std::fflush(stdout);
        QWindow* window = demarage.mainWindow()->windowHandle();
        if (!window)
            return 1;
        auto report = [&sinceStart, wait] {
            std::printf("startup_ms=%lld\n", static_cast<long long>(sinceStart.elapsed() - wait));
            std::fflush(stdout);
            // Leaves the event loop as it is: quit() would ask the main window to close, which opens
            // the closing window instead.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        };
        if (window->isExposed())
            report();
        else
            window->installEventFilter(new FirstExpose(window, report));
    }
    return QApplication::exec();
}
