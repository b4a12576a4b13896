/*
 * Command-line entry of the setup program. It parses the options, fills BuildOptions, and then
 * runs exactly one path: checking the corpus, writing a contact sheet, removing the teacher's
 * texts, or building the parts asked for with --only (resources first, then settings). The
 * resource folder comes from --resources, then from VOCARELLE_RESOURCES, then from the learner's
 * folder or the build tree's default. Exit status is 0 on success, 1 when work failed and 2 for an
 * invalid command line.
 */
#include "BuildPaths.h"
#include "ContactSheet.h"
#include "Manifest.h"
#include "ResourceBuilder.h"
#include "Terminal.h"
#include "core/FileLookup.h"
#include "store/CorpusSource.h"
#include "store/Locations.h"
#include "store/OuvertureBases.h"
#include "store/SettingsStore.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {
int checkSources(Terminal& term, const BuildOptions& options)
{
    // Reads and checks only; nothing is written. Any fault makes the status 1.
    const CorpusCheck check = checkCorpus(options);
    for (const QString& f : check.faults)
        term.complain(f);
    term.say(u"%1 textes lus, %2 défaut(s)."_s.arg(check.texts.size()).arg(check.faults.size()));
    return check.faults.isEmpty() ? 0 : 1;
}

// The sources the package installs beside the program (share/vocarelle/sources), else the checkout's.
QString defaultSource(const QString& installed, const QString& inCheckout)
{
    // shipped is empty in a build tree, so the default then falls back to the checkout's data
    // folder fixed at compile time. Example: "textes" gives shipped/sources/textes when that
    // folder exists.
    const QString shipped = Locations::trees().shipped;
    const QString there = JoinPath(shipped, u"sources/"_s + installed);
    if (!shipped.isEmpty() && QFileInfo(there).isDir())
        return there;
    return QStringLiteral(VOCARELLE_SOURCE_DIR) + u"/data/"_s + inCheckout;
}

// For an installed program, the tree whose files are linked to rather than made: the system's when it
// is complete and not the one being made, else the one the package ships. None in a build tree.
QString defaultReadyMade(const QString& root)
{
    const Locations::Trees t = Locations::trees();
    // Canonical paths resolve links and different spellings, so another path to the tree being
    // made is still recognised as the same folder, and a tree is never linked to itself.
    const auto same = [](const QString& a, const QString& b) {
        return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
    };
    if (Locations::isComplete(t.system) && !same(t.system, root))
        return t.system;
    // This can be empty in a build tree, which means no ready-made tree.
    return t.shipped;
}

// Takes the teacher's texts out of a tree: every file its manifest records, the manifest, the mark of a
// complete tree, then the folders left empty. Nothing else in the folder is touched.
int removeTeacherTree(Terminal& term, const QString& root)
{
    // Without a manifest there is no record of which files are the teacher's, so nothing is
    // removed.
    if (!QFileInfo::exists(JoinPath(root, QString::fromUtf16(Manifest::kFileName)))) {
        term.say(u"Aucun texte d'enseignant dans %1 : rien à retirer."_s.arg(root));
        return 0;
    }
    const Manifest manifest = Manifest::load(root);
    // The mark of a complete tree is removed before any recorded file.
    QFile::remove(JoinPath(root, QString::fromUtf16(kStampName)));
    int removed = 0;
    for (const QString& path : manifest.paths()) {
        // Only files actually removed are counted. Recorded files that are already gone are passed
        // over.
        if (QFile::remove(JoinPath(root, path)))
            ++removed;
    }
    QFile::remove(JoinPath(root, QString::fromUtf16(Manifest::kFileName)));
    QStringList dirs = ResourceNames::directories();
    // Longest paths first, so nested folders are removed before their parents. rmdir removes only
    // empty folders, so a folder holding other files stays.
    std::sort(dirs.begin(), dirs.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& d : std::as_const(dirs))
        QDir(root).rmdir(d);
    // The root goes as well, but only if it is now empty.
    QDir().rmdir(root);
    term.say(u"Textes de l'enseignant retirés (%1 fichiers) : Vocarelle reprend les textes livrés."_s.arg(removed));
    return 0;
}

int makeSettings(Terminal& term, const QString& configDir, const QString& resources)
{
    const QString target = JoinPath(configDir, Fichiers::reglages());
    FileLookup files;
    // Whatever stands at the settings' name is the learner's: kept, and a link that leads nowhere (a
    // drive not mounted) is never replaced by new settings.
    const EtatReglages etat = ExamineReglages(configDir, files);
    // Existing settings are never overwritten.
    if (etat.cas == EtatReglages::Cas::Present) {
        term.say(u"Réglages : VKini.mdb présent, laissé tel quel."_s);
        return 0;
    }
    // Any state other than Present or Absent, such as a dangling link, is reported and fails with
    // 1.
    if (etat.cas != EtatReglages::Cas::Absent) {
        term.complain(u"Réglages : "_s + etat.message);
        return 1;
    }
    QString error;
    // The folder is created first. The new settings record the resource folder with a trailing
    // slash.
    if (!QDir().mkpath(configDir) || !SettingsStore::createDefault(target, WithSlash(resources), &error)) {
        term.complain(u"Réglages : création de %1 impossible : %2"_s.arg(target, error));
        return 1;
    }
    term.say(u"Réglages : %1 créé."_s.arg(target));
    return 0;
}

// Builds the parts of the resource tree asked for, in one run: a fault anywhere leaves the tree as it was.
int makeResources(Terminal& term, BuildOptions options)
{
    // No resource part was asked for, so the builder is not run.
    if (!options.corpus && !options.sounds && !options.pictures && !options.voices)
        return 0;
    // term is captured by reference. This is valid because the builder runs and finishes inside
    // this call.
    options.progress = [&term](int done, int total) {
        term.progress(u"Ressources"_s, done, total);
    };
    const BuildReport report = ResourceBuilder(options).run();
    term.summary(report);
    return report.ok() ? 0 : 1;
}

int makeContactSheet(Terminal& term, const QString& resources, const QString& file)
{
    // Unreadable or missing pictures are reported, but the sheet is still written without them.
    // They still make the status 1.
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
    // The platform variable must be set before this object is constructed to take effect.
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
    // Defaults are computed before parsing, so they are used when the option is not given.
    const QCommandLineOption source(u"corpus-source"_s, u"Répertoire des sources du corpus livré."_s, u"DIR"_s,
                                    defaultSource(u"textes"_s, u"corpus"_s));
    const QCommandLineOption voiceSource(u"voice-source"_s, u"Répertoire des textes des voix."_s, u"DIR"_s,
                                         defaultSource(u"voix"_s, u"voices"_s));
    const QCommandLineOption strokeSource(
        u"stroke-source"_s,
        u"Paquet npm hanzi-writer-data des traits des caractères (installé par scripts/install-deps.sh)."_s, u"DIR"_s,
        QStringLiteral(VOCARELLE_SOURCE_DIR) + u"/data/traits/node_modules/hanzi-writer-data"_s);
    const QCommandLineOption emojiSource(
        u"emoji-source"_s,
        u"Paquet npm @twemoji/svg des dessins des emoji des images (installé par scripts/install-deps.sh)."_s, u"DIR"_s,
        QStringLiteral(VOCARELLE_SOURCE_DIR) + u"/data/traits/node_modules/@twemoji/svg"_s);
    const QCommandLineOption teacher(u"corpus"_s,
                                     u"Textes de l'enseignant (au format du corpus, ou tableurs enregistrés en CSV "
                                     u"ou TSV) à compiler avec les textes livrés dans le dossier de l'élève "
                                     u"(~/.local/share/vocarelle)."_s,
                                     u"DIR"_s);
    const QCommandLineOption replace(u"replace"_s,
                                     u"Avec --corpus : les textes de l'enseignant remplacent les textes livrés."_s);
    const QCommandLineOption removeTeacher(u"remove-corpus"_s,
                                           u"Retire les textes de l'enseignant du dossier de l'élève : Vocarelle "
                                           u"reprend les textes livrés."_s);
    const QCommandLineOption readyMade(u"from"_s,
                                       u"Arbre de ressources déjà fait : ses fichiers faits de la même recette sont "
                                       u"liés au lieu d'être refaits (par défaut : celui du paquet)."_s,
                                       u"DIR"_s);
    const QCommandLineOption check(u"check-corpus"_s,
                                   u"Vérifie les sources du corpus (ou, avec --corpus, les textes de l'enseignant) "
                                   u"sans rien écrire."_s);
    const QCommandLineOption force(u"force"_s, u"Refait ce qui est déjà à jour."_s);
    const QCommandLineOption threads(u"threads"_s, u"Nombre de fils pour dessiner (par défaut : un par cœur)."_s,
                                     u"N"_s, u"0"_s);
    QCommandLineOption progressLines(u"progress-lines"_s, u"Écrit l'avancement en lignes « avancement N/M »."_s);
    // Used only by the program that runs this one.
    progressLines.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption contactSheet(u"contact-sheet"_s,
                                          u"Écrit dans FILE (PNG) une planche de toutes les images du répertoire "
                                          u"des ressources déjà préparé, sans rien préparer."_s,
                                          u"FILE"_s);
    parser.addOptions({config, resources, only, source, voiceSource, strokeSource, emojiSource, teacher, replace,
                       removeTeacher, readyMade, check, force, threads, progressLines, contactSheet});
    // Exits the process for --help, --version or an invalid option.
    parser.process(app);

    Terminal term;
    term.setProgressLines(parser.isSet(progressLines));
    BuildOptions options;
    options.corpusSource = parser.value(source);
    options.voiceSource = parser.value(voiceSource);
    options.emojiSource = parser.value(emojiSource);
    options.teacherSource = parser.value(teacher);
    options.replaceShipped = parser.isSet(replace);
    // Misuse of the command line exits with 2, like an unknown part does.
    if (options.replaceShipped && options.teacherSource.isEmpty()) {
        term.complain(u"--replace va avec --corpus DIR : les textes qui remplacent ceux livrés."_s);
        return 2;
    }
    // The check is done before the resource folder is chosen, since it writes nothing.
    if (parser.isSet(check))
        return checkSources(term, options);

    // The settings go where the program will look for them.
    const QString configDir = Locations({parser.value(config), {}}).RepertoireWindows();
    // A teacher's texts, and the resources of an installed program, go to the learner's data folder,
    // which the program prefers once it is complete.
    const bool learnerTree
        = parser.isSet(teacher) || parser.isSet(removeTeacher) || !Locations::trees().shipped.isEmpty();
    // Order of precedence: --resources, then VOCARELLE_RESOURCES, then the learner's folder or the
    // build tree's default. The result is made absolute.
    QString resourceDir = parser.value(resources);
    if (resourceDir.isEmpty())
        resourceDir = qEnvironmentVariable("VOCARELLE_RESOURCES");
    if (resourceDir.isEmpty())
        resourceDir = learnerTree ? Locations::trees().learner : QStringLiteral(VOCARELLE_BUILD_RESOURCES);
    resourceDir = QDir(resourceDir).absolutePath();
    // Both of these return before --only is read, so they ignore it.
    if (parser.isSet(contactSheet))
        return makeContactSheet(term, resourceDir, parser.value(contactSheet));
    if (parser.isSet(removeTeacher))
        return removeTeacherTree(term, resourceDir);

    const QStringList known {u"settings"_s, u"corpus"_s, u"resources"_s, u"sounds"_s, u"pictures"_s, u"voices"_s};
    // Empty items are skipped, so "settings,,corpus" gives two parts. Without --only, all three
    // main parts are made.
    const QStringList parts = parser.isSet(only) ? parser.value(only).split(u',', Qt::SkipEmptyParts)
                                                 : QStringList {u"settings"_s, u"corpus"_s, u"resources"_s};
    for (const QString& p : parts) {
        if (!known.contains(p)) {
            term.complain(u"Partie inconnue : %1 (%2)"_s.arg(p, known.join(u", "_s)));
            return 2;
        }
    }
    // "resources" stands for sounds, pictures and voices together. The corpus is chosen on its
    // own.
    const bool all = parts.contains(u"resources"_s);
    options.root = resourceDir;
    options.strokeSource = parser.value(strokeSource);
    // An explicit --from takes precedence over the default tree.
    options.readyMade = parser.isSet(readyMade) ? parser.value(readyMade) : defaultReadyMade(resourceDir);
    options.corpus = parts.contains(u"corpus"_s);
    options.sounds = all || parts.contains(u"sounds"_s);
    options.pictures = all || parts.contains(u"pictures"_s);
    options.voices = all || parts.contains(u"voices"_s);
    options.force = parser.isSet(force);
    options.threads = parser.value(threads).toInt();

    // A folder that cannot take the files is told at once, before seconds of work that would all be lost.
    if (options.corpus || options.sounds || options.pictures || options.voices) {
        // The folder is created first so that a folder that does not exist yet can be tested,
        // rather than rejected.
        QDir().mkpath(resourceDir);
        const QString why = RaisonDossierInutilisable(resourceDir);
        if (!why.isEmpty()) {
            term.complain(u"Le dossier des ressources « %1 » ne peut pas servir : %2. Rien n'a été préparé."_s.arg(
                resourceDir, why));
            return 1;
        }
    }
    // With settings only, the folder that the new settings record is still created.
    if (parts.contains(u"settings"_s) && !options.corpus && !options.sounds && !options.pictures && !options.voices)
        QDir().mkpath(resourceDir);

    // Settings are attempted even when the resources fail. The statuses are combined bitwise, so
    // any 1 gives 1.
    int status = makeResources(term, options);
    if (parts.contains(u"settings"_s))
        status |= makeSettings(term, configDir, resourceDir);
    return status;
}
