/*
 * Runs the listening-programme export without a window. ExportEnLigneDeCommande checks each option
 * into a ChoixProgramme and returns 2 at the first bad one. It then resolves the config and
 * resource folders from their raw bytes and opens the text corpus to bound the text numbers. For
 * the revision order it takes the learner's review order from the settings. Last, it draws the
 * text list and writes the file with progress in tenths on stderr, returning 1 if the export fails
 * and 0 once the file is written. ExportDemande lets the caller spot the option in argv before any
 * parser runs.
 */
#include "ExportCommande.h"

#include "CommandLinePaths.h"
#include "TerminationSignals.h"
#include "audio/ExportProgramme.h"
#include "audio/Programme.h"
#include "core/FileLookup.h"
#include "core/Random.h"
#include "core/Session.h"
#include "games/TirageTexte.h"
#include "noscreen/Cassette.h"
#include "store/Corpus.h"
#include "store/CorpusSource.h"
#include "store/Locations.h"
#include "store/NativeSaveFile.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"

#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {
// Used both to declare the option and, as Latin-1 bytes, to read its raw value, so the two always
// name the same option.
const QString kExport = u"export-programme"_s;

void dit(const QString& texte)
{
    std::fprintf(stderr, "vocarelle : %s\n", qPrintable(texte));
    std::fflush(stderr);
}

// A language code ("fr", "GB", …) as a number 1 … 5, or 0.
int langue(const QString& code)
{
    return CorpusLangues::index(code.trimmed()) + 1;
}

// An absent option leaves *valeur at its default and succeeds; a present one must be an integer in
// [min, max]: "--tempo 6" with 3 to 5 prints the message, fails and leaves *valeur unchanged.
bool entier(const QCommandLineParser& parser, const QString& option, int min, int max, int* valeur)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const int v = parser.value(option).toInt(&ok);
    if (!ok || v < min || v > max) {
        dit(u"--%1 attend un nombre de %2 à %3."_s.arg(option).arg(min).arg(max));
        return false;
    }
    *valeur = v;
    return true;
}

// The current learner's selection in review order, read from the settings of `locations`.
bool reviewProgramme(const Locations& locations, Corpus* corpus, RandomSource& random, QList<int>* texts, QString* why)
{
    const QString path = locations.files().find(JoinPath(locations.RepertoireWindows(), Fichiers::reglages()));
    auto settings = path.isEmpty() ? nullptr : SettingsStore::open(path);
    // Missing settings or a missing corpus both fail with the same reason.
    if (!settings || !corpus) {
        *why = u"L'ordre revision demande les réglages (VKini.mdb) et les textes de l'utilisateur."_s;
        return false;
    }
    // The learner named in the settings is opened before the text selection is read and the review
    // states are taken from that learner's table.
    settings->OuvreBaseUtilisateur(settings->Lit(Reglage::ChoixUtilisateur).toString());
    corpus->SelectionDesTextes(settings->Lit(Reglage::ChoixDesTextes).toString());
    ReviewMemory memory(*settings);
    *texts = reviewOrder(selectionTexts(corpus->selection()), memory.states(settings->tableUtilisateur()),
                         QDate::currentDate(), random);
    return true;
}
} // namespace

void OptionsExportProgramme(QCommandLineParser& parser)
{
    parser.addOption({kExport,
                      u"Enregistre le programme d'écoute (les sons des textes dans deux langues) dans FICHIER "
                      "(.ogg, .flac ou .wav), sans fenêtre, puis quitte."_s,
                      u"FICHIER"_s});
    parser.addOption({u"languages"_s, u"Les deux langues du programme, parmi ch, dl, es, fr, gb (fr,gb par défaut)."_s,
                      u"L1,L2"_s, u"fr,gb"_s});
    parser.addOption({u"order"_s,
                      u"Ordre des textes : descendant, ascendant, aleatoire (par défaut) ou revision (la sélection "
                      "de l'utilisateur en cours, les textes à revoir d'abord)."_s,
                      u"ORDRE"_s, u"aleatoire"_s});
    parser.addOption(
        {u"tempo"_s, u"Silence après chaque son, en secondes : 3, 4 (par défaut) ou 5."_s, u"S"_s, u"4"_s});
    parser.addOption({u"from"_s, u"Premier texte pris (1 par défaut)."_s, u"N"_s});
    parser.addOption({u"to"_s, u"Dernier texte pris (le dernier du corpus par défaut)."_s, u"N"_s});
    parser.addOption({u"count"_s, u"Nombre de textes (par défaut tous ceux de l'intervalle)."_s, u"N"_s});
}

bool ExportDemande(int argc, char* argv[])
{
    // Reads argv directly so the export is detected before the parser runs; 19 is the length of
    // "--export-programme=".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--export-programme") == 0 || std::strncmp(argv[i], "--export-programme=", 19) == 0)
            return true;
    }
    return false;
}

int ExportEnLigneDeCommande(const QCommandLineParser& parser, const QList<QByteArray>& arguments)
{
    // The file name comes from the raw bytes, since the parser's text would have lost bytes that
    // are not valid in the system's encoding.
    const QByteArray fichier = RawOptionValue(arguments, kExport.toLatin1());
    ChoixProgramme choix;
    const QStringList langues = parser.value(u"languages"_s).split(u',');
    // "fr,gb" splits into two known codes; "fr" alone or "fr,gb,es" gives the wrong count and is
    // refused.
    if (langues.size() != 2 || langue(langues[0]) == 0 || langue(langues[1]) == 0) {
        dit(u"--languages attend deux codes séparés par une virgule, parmi ch, dl, es, fr, gb."_s);
        return 2;
    }
    choix.langue1 = langue(langues[0]);
    choix.langue2 = langue(langues[1]);
    // Case and the accented spellings are both accepted.
    const QString ordre = parser.value(u"order"_s).trimmed().toLower();
    if (ordre == u"descendant"_s)
        choix.ordre = OrdreProgramme::Descendant;
    else if (ordre == u"ascendant"_s)
        choix.ordre = OrdreProgramme::Ascendant;
    else if (ordre == u"aleatoire"_s || ordre == u"aléatoire"_s)
        choix.ordre = OrdreProgramme::Aleatoire;
    else if (ordre == u"revision"_s || ordre == u"révision"_s)
        choix.ordre = OrdreProgramme::Revision;
    else {
        dit(u"--order attend descendant, ascendant, aleatoire ou revision."_s);
        return 2;
    }
    if (!entier(parser, u"tempo"_s, 3, 5, &choix.tempo))
        return 2;

    QString pourquoi;
    // Both calls share one reason: an empty name gives an empty path and no reason, so only a
    // folder that cannot be opened stops the run, and a second failure's reason replaces the
    // first.
    const QString config = FolderFromCommandLine(RawOptionValue(arguments, "config"), &pourquoi);
    const QString ressources = FolderFromCommandLine(RawOptionValue(arguments, "resources"), &pourquoi);
    if (!pourquoi.isEmpty()) {
        dit(pourquoi + u'.');
        return 2;
    }
    Locations locations({config, ressources});
    Session session;
    ChargementDesChemins(session, locations.resourceRoot());
    // The corpus's last text number bounds --from and --to and is --to's default; without a
    // corpus, or if it reports no positive number, kNombreTextes stands in its place.
    int dernier = 0;
    const QString base = locations.files().find(JoinPath(locations.resourceRoot(), Fichiers::textes()));
    auto corpus = base.isEmpty() ? nullptr : Corpus::open(base);
    if (corpus)
        dernier = DernierTexte(corpus->database());
    if (dernier <= 0)
        dernier = Programme::kNombreTextes;
    choix.dernier = dernier;
    // --count is bounded by kPlusDeTextesExportes, not by the corpus.
    if (!entier(parser, u"from"_s, 1, dernier, &choix.premier) || !entier(parser, u"to"_s, 1, dernier, &choix.dernier)
        || !entier(parser, u"count"_s, 1, Programme::kPlusDeTextesExportes, &choix.nombre))
        return 2;
    // For example, --from 10 --to 5 is refused here.
    if (choix.dernier < choix.premier) {
        dit(u"--to est avant --from."_s);
        return 2;
    }

    SystemRandom random;
    random.seedFromClock();
    // A revision order without usable settings or corpus is a run failure (1), not a command-line
    // error (2).
    if (choix.ordre == OrdreProgramme::Revision) {
        QString why;
        if (!reviewProgramme(locations, corpus.get(), random, &choix.revision, &why)) {
            dit(why);
            return 1;
        }
    }
    const QList<int> textes = Programme::textes(choix, random);
    // Interrupted (a terminal's Ctrl+C, the end of the desktop session): the file is given up cleanly.
    TerminationSignals::catchSignals();
    int dixieme = 0;
    const auto progres = [&dixieme](int fait, int total) {
        // Once a termination signal has been received, the callback returns false.
        if (TerminationSignals::received() != 0)
            return false;
        // With 37 of 120 done, 370/120 gives 3 and "30 %" is printed once; a later tenth is
        // printed only when it is higher, and a zero total counts as all done.
        const int d = total > 0 ? fait * 10 / total : 10;
        if (d > dixieme) {
            dixieme = d;
            dit(u"%1 %"_s.arg(d * 10));
        }
        return true;
    };
    QString erreur;
    QByteArray ecrit;
    if (!ExporteProgramme(session, choix, textes, fichier, progres, &erreur, &ecrit)) {
        dit(erreur);
        return 1;
    }
    // Reports the path actually written, made absolute for display.
    dit(u"programme de %1 enregistré dans %2"_s.arg(NombreDeTextes(textes.size()), DisplayPath(AbsolutePath(ecrit))));
    return 0;
}
