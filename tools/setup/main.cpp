#include "store/CorpusCompiler.h"
#include "store/FileLookup.h"
#include "store/SettingsStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
void say(const QString& text)
{
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

void complain(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

QDateTime newestSource(const QString& dir)
{
    QDateTime newest;
    for (const QFileInfo& f : QDir(dir).entryInfoList({u"*.txt"_s}, QDir::Files)) {
        if (!newest.isValid() || f.lastModified() > newest)
            newest = f.lastModified();
    }
    return newest;
}

// Builds VKData.mdb when it is missing or older than its sources.
int makeCorpus(const QString& sourceDir, const QString& resources, bool force)
{
    const QString target = JoinPath(resources, u"VKData.mdb"_s);
    const QFileInfo existing(target);
    if (!force && existing.exists() && existing.lastModified() >= newestSource(sourceDir)) {
        say(u"Textes : VKData.mdb à jour."_s);
        return 0;
    }
    QElapsedTimer timer;
    timer.start();
    QStringList report;
    if (!CompileRepertoireCorpus(sourceDir, target, &report)) {
        complain(u"Textes : le corpus n'a pas été compilé, %1 défaut(s) :"_s.arg(report.size()));
        for (const QString& line : report)
            complain(u"  "_s + line);
        return 1;
    }
    say(u"Textes : VKData.mdb compilé en %1 ms."_s.arg(timer.elapsed()));
    return 0;
}

int checkCorpus(const QString& sourceDir)
{
    CorpusSourceResult result = LitRepertoireCorpus(sourceDir);
    ValideCorpusComplet(&result);
    for (const CorpusFault& f : result.faults)
        complain(f.toString());
    say(u"%1 textes lus, %2 défaut(s)."_s.arg(result.texts.size()).arg(result.faults.size()));
    return result.faults.isEmpty() ? 0 : 1;
}

int makeSettings(const QString& configDir, const QString& resources)
{
    const QString target = JoinPath(configDir, u"VKini.mdb"_s);
    FileLookup files;
    if (!files.find(target).isEmpty()) {
        say(u"Réglages : VKini.mdb présent, laissé tel quel."_s);
        return 0;
    }
    QString error;
    if (!QDir().mkpath(configDir) || !SettingsStore::createDefault(target, WithSlash(resources), &error)) {
        complain(u"Réglages : création de %1 impossible : %2"_s.arg(target, error));
        return 1;
    }
    say(u"Réglages : %1 créé."_s.arg(target));
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    // Pictures are drawn off screen: the setup program needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"vocarelle-setup"_s);
    QGuiApplication::setApplicationVersion(QStringLiteral(VOCARELLE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Prépare ce dont Vocarelle a besoin : la base des réglages, la base des textes et les ressources."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption config(u"config"_s, u"Répertoire des réglages (VKini.mdb)."_s, u"DIR"_s);
    const QCommandLineOption resources(u"resources"_s, u"Répertoire des ressources à préparer."_s, u"DIR"_s);
    const QCommandLineOption only(u"only"_s,
                                  u"Ne prépare que ces parties, séparées par des virgules : settings, corpus."_s,
                                  u"PARTS"_s);
    const QCommandLineOption source(u"corpus-source"_s, u"Répertoire des sources du corpus."_s, u"DIR"_s,
                                    QStringLiteral(VOCARELLE_SOURCE_DIR) + u"/data/corpus"_s);
    const QCommandLineOption check(u"check-corpus"_s, u"Vérifie les sources du corpus sans rien écrire."_s);
    const QCommandLineOption force(u"force"_s, u"Refait ce qui est déjà à jour."_s);
    parser.addOptions({config, resources, only, source, check, force});
    parser.process(app);

    if (parser.isSet(check))
        return checkCorpus(parser.value(source));

    QString configDir = parser.value(config);
    if (configDir.isEmpty())
        configDir = qEnvironmentVariable("VOCARELLE_CONFIG");
    if (configDir.isEmpty())
        configDir = QDir::homePath() + u"/.config/vocarelle"_s;
    QString resourceDir = parser.value(resources);
    if (resourceDir.isEmpty())
        resourceDir = qEnvironmentVariable("VOCARELLE_RESOURCES");
    if (resourceDir.isEmpty())
        resourceDir = QStringLiteral(VOCARELLE_BUILD_RESOURCES);
    configDir = QDir(configDir).absolutePath();
    resourceDir = QDir(resourceDir).absolutePath();
    QDir().mkpath(resourceDir);

    QStringList parts = parser.isSet(only) ? parser.value(only).split(u',', Qt::SkipEmptyParts)
                                           : QStringList {u"settings"_s, u"corpus"_s};
    for (const QString& p : parts) {
        if (p != u"settings"_s && p != u"corpus"_s) {
            complain(u"Partie inconnue : %1 (settings, corpus)"_s.arg(p));
            return 2;
        }
    }
    int status = 0;
    if (parts.contains(u"corpus"_s))
        status |= makeCorpus(parser.value(source), resourceDir, parser.isSet(force));
    if (parts.contains(u"settings"_s))
        status |= makeSettings(configDir, resourceDir);
    return status;
}
