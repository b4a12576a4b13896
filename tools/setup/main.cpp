#include "BuildPaths.h"
#include "ContactSheet.h"
#include "ResourceBuilder.h"
#include "Terminal.h"
#include "core/FileLookup.h"
#include "store/CorpusSource.h"
#include "store/Locations.h"
#include "store/OuvertureBases.h"
#include "store/SettingsStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {
int checkCorpus(Terminal& term, const QString& sourceDir)
{
    CorpusSourceResult result = LitRepertoireCorpus(sourceDir);
    ValideCorpusComplet(&result);
    for (const CorpusFault& f : result.faults)
        term.complain(f.toString());
    term.say(u"%1 textes lus, %2 défaut(s)."_s.arg(result.texts.size()).arg(result.faults.size()));
    return result.faults.isEmpty() ? 0 : 1;
}

int makeSettings(Terminal& term, const QString& configDir, const QString& resources)
{
    const QString target = JoinPath(configDir, Fichiers::reglages());
    FileLookup files;
    // Whatever stands at the settings' name is the learner's: kept, and a link that leads nowhere (a
    // drive not mounted) is never replaced by new settings.
    const EtatReglages etat = ExamineReglages(configDir, files);
    if (etat.cas == EtatReglages::Cas::Present) {
        term.say(u"Réglages : VKini.mdb présent, laissé tel quel."_s);
        return 0;
    }
    if (etat.cas != EtatReglages::Cas::Absent) {
        term.complain(u"Réglages : "_s + etat.message);
        return 1;
    }
    QString error;
    if (!QDir().mkpath(configDir) || !SettingsStore::createDefault(target, WithSlash(resources), &error)) {
        term.complain(u"Réglages : création de %1 impossible : %2"_s.arg(target, error));
        return 1;
    }
    term.say(u"Réglages : %1 créé."_s.arg(target));
    return 0;
}

// Builds the corpus database, then the rest of the resource tree, each when asked for.
int makeResources(Terminal& term, BuildOptions options)
{
    int status = 0;
    const bool resources = options.sounds || options.pictures || options.voices;
    if (options.corpus) {
        BuildOptions corpusOnly = options;
        corpusOnly.sounds = corpusOnly.pictures = corpusOnly.voices = false;
        const BuildReport report = ResourceBuilder(corpusOnly).run();
        if (!report.faults.isEmpty()) {
            term.complain(u"Textes : le corpus n'a pas été compilé, %1 défaut(s) :"_s.arg(report.faults.size()));
            for (const QString& line : report.faults)
                term.complain(u"  "_s + line);
            return 1;
        }
        if (!report.failures.isEmpty()) {
            for (const QString& line : report.failures)
                term.complain(u"Textes : "_s + line);
            status = 1;
        } else if (report.made > 0) {
            term.say(u"Textes : VKData.mdb compilé en %1 ms."_s.arg(report.corpusMs));
        } else {
            term.say(u"Textes : VKData.mdb à jour."_s);
        }
    }
    if (resources) {
        options.corpus = false;
        options.progress = [&term](int done, int total) {
            term.progress(u"Ressources"_s, done, total);
        };
        const BuildReport report = ResourceBuilder(options).run();
        term.summary(report);
        if (!report.ok())
            status = 1;
    }
    return status;
}

int makeContactSheet(Terminal& term, const QString& resources, const QString& file)
{
    const ContactSheet::Result sheet = ContactSheet::compose(resources);
    for (const QString& path : sheet.missing)
        term.complain(u"Planche : %1 absent ou illisible"_s.arg(path));
    if (!sheet.sheet.save(file, "PNG")) {
        term.complain(u"Planche : écriture de %1 impossible"_s.arg(file));
        return 1;
    }
    term.say(u"Planche : %1 (%2 × %3 pixels)"_s.arg(file).arg(sheet.sheet.width()).arg(sheet.sheet.height()));
    return sheet.missing.isEmpty() ? 0 : 1;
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
        u"Prépare ce dont Vocarelle a besoin : la base des réglages, la base des textes et les ressources "
        u"(sons des textes, caractères, images, voix et effets)."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption config(u"config"_s, u"Répertoire des réglages (VKini.mdb)."_s, u"DIR"_s);
    const QCommandLineOption resources(u"resources"_s, u"Répertoire des ressources à préparer."_s, u"DIR"_s);
    const QCommandLineOption only(u"only"_s,
                                  u"Ne prépare que ces parties, séparées par des virgules : settings, corpus, "
                                  u"resources (ou, en détail, sounds, pictures, voices)."_s,
                                  u"PARTS"_s);
    const QCommandLineOption source(u"corpus-source"_s, u"Répertoire des sources du corpus."_s, u"DIR"_s,
                                    QStringLiteral(VOCARELLE_SOURCE_DIR) + u"/data/corpus"_s);
    const QCommandLineOption voiceSource(u"voice-source"_s, u"Répertoire des textes des voix."_s, u"DIR"_s,
                                         QStringLiteral(VOCARELLE_SOURCE_DIR) + u"/data/voices"_s);
    const QCommandLineOption strokeSource(
        u"stroke-source"_s,
        u"Paquet npm hanzi-writer-data des traits des caractères (installé par scripts/install-deps.sh)."_s, u"DIR"_s,
        QStringLiteral(VOCARELLE_SOURCE_DIR) + u"/data/traits/node_modules/hanzi-writer-data"_s);
    const QCommandLineOption check(u"check-corpus"_s, u"Vérifie les sources du corpus sans rien écrire."_s);
    const QCommandLineOption force(u"force"_s, u"Refait ce qui est déjà à jour."_s);
    const QCommandLineOption threads(u"threads"_s, u"Nombre de fils pour dessiner (par défaut : un par cœur)."_s,
                                     u"N"_s, u"0"_s);
    const QCommandLineOption contactSheet(u"contact-sheet"_s,
                                          u"Écrit dans FILE (PNG) une planche de toutes les images du répertoire "
                                          u"des ressources déjà préparé, sans rien préparer."_s,
                                          u"FILE"_s);
    parser.addOptions(
        {config, resources, only, source, voiceSource, strokeSource, check, force, threads, contactSheet});
    parser.process(app);

    Terminal term;
    if (parser.isSet(check))
        return checkCorpus(term, parser.value(source));

    // The settings go where the program will look for them.
    const QString configDir = Locations({parser.value(config), {}}).RepertoireWindows();
    QString resourceDir = parser.value(resources);
    if (resourceDir.isEmpty())
        resourceDir = qEnvironmentVariable("VOCARELLE_RESOURCES");
    if (resourceDir.isEmpty())
        resourceDir = QStringLiteral(VOCARELLE_BUILD_RESOURCES);
    resourceDir = QDir(resourceDir).absolutePath();
    if (parser.isSet(contactSheet))
        return makeContactSheet(term, resourceDir, parser.value(contactSheet));

    const QStringList known {u"settings"_s, u"corpus"_s, u"resources"_s, u"sounds"_s, u"pictures"_s, u"voices"_s};
    const QStringList parts = parser.isSet(only) ? parser.value(only).split(u',', Qt::SkipEmptyParts)
                                                 : QStringList {u"settings"_s, u"corpus"_s, u"resources"_s};
    for (const QString& p : parts) {
        if (!known.contains(p)) {
            term.complain(u"Partie inconnue : %1 (%2)"_s.arg(p, known.join(u", "_s)));
            return 2;
        }
    }
    const bool all = parts.contains(u"resources"_s);
    BuildOptions options;
    options.root = resourceDir;
    options.corpusSource = parser.value(source);
    options.voiceSource = parser.value(voiceSource);
    options.strokeSource = parser.value(strokeSource);
    options.corpus = parts.contains(u"corpus"_s);
    options.sounds = all || parts.contains(u"sounds"_s);
    options.pictures = all || parts.contains(u"pictures"_s);
    options.voices = all || parts.contains(u"voices"_s);
    options.force = parser.isSet(force);
    options.threads = parser.value(threads).toInt();

    // A folder that cannot take the files is told at once, before seconds of work that would all be lost.
    if (options.corpus || options.sounds || options.pictures || options.voices) {
        QDir().mkpath(resourceDir);
        const QString why = RaisonDossierInutilisable(resourceDir);
        if (!why.isEmpty()) {
            term.complain(u"Le dossier des ressources « %1 » ne peut pas servir : %2. Rien n'a été préparé."_s.arg(
                resourceDir, why));
            return 1;
        }
    }
    if (parts.contains(u"settings"_s) && !options.corpus && !options.sounds && !options.pictures && !options.voices)
        QDir().mkpath(resourceDir);

    int status = makeResources(term, options);
    if (parts.contains(u"settings"_s))
        status |= makeSettings(term, configDir, resourceDir);
    return status;
}
