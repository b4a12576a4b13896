#pragma once

#include <QByteArray>
#include <QList>

class QCommandLineParser;

// The options of the export of a listening programme from the command line (--export-programme FILE,
// --languages, --order, --tempo, --from, --to, --count), added to the program's options.
void OptionsExportProgramme(QCommandLineParser& parser);

// Whether the command line asks for an export (then no window opens).
bool ExportDemande(int argc, char* argv[]);

// Writes the programme the options describe, telling its progress and its end on the error output,
// and gives the program's exit code: 0 once written, 1 when it could not be, 2 for a wrong option. The
// file and folder names are taken from `arguments`, the command line's own bytes. SIGINT, SIGTERM or
// SIGHUP meanwhile stops the export and leaves no file.
int ExportEnLigneDeCommande(const QCommandLineParser& parser, const QList<QByteArray>& arguments);
