#include "audio/QtSoundOutput.h"
#include "core/Clock.h"
#include "core/Demarage.h"
#include "core/QtMessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/VklanguesFrm.h"
#include "store/Locations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"vocarelle"_s);
    QApplication::setApplicationDisplayName(u"Vocarelle"_s);
    QApplication::setApplicationVersion(QStringLiteral(VOCARELLE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Vocarelle : apprendre du vocabulaire en cinq langues en jouant."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption config(u"config"_s, u"Répertoire des réglages (VKini.mdb)."_s, u"DIR"_s);
    const QCommandLineOption resources(u"resources"_s, u"Répertoire des ressources (sons, images, textes)."_s,
                                       u"DIR"_s);
    const QCommandLineOption startupBenchmark(u"startup-benchmark"_s,
                                              u"Mesure le démarrage, l'écrit et quitte (développement)."_s);
    parser.addOption(config);
    parser.addOption(resources);
    QCommandLineOption hidden = startupBenchmark;
    hidden.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(hidden);
    parser.process(app);

    Locations locations({parser.value(config), parser.value(resources)});
    if (!QDir::setCurrent(locations.resourceRoot())) {
        std::fprintf(stderr, "vocarelle : répertoire des ressources introuvable : %s\n",
                     qPrintable(locations.resourceRoot()));
        return 1;
    }

    Session session;
    SystemClock clock;
    SystemRandom random;
    QtSoundOutput sound;
    QtMessageBoxes messages;
    Services services {clock, random, sound, messages};
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&clock] { clock.abortAll(); });

    Demarage demarage(session, services, locations);
    const int code = demarage.Main();
    if (code != 0)
        return code;
    if (parser.isSet(hidden)) {
        const qint64 total = sinceStart.elapsed() - qint64(demarage.fixedWait().count());
        std::printf("startup_ms=%lld\n", static_cast<long long>(total));
        std::fflush(stdout);
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return QApplication::exec();
}
