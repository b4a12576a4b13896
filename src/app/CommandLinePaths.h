#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// File and folder names given on the command line, kept as the bytes they were given as. Qt turns the
// arguments into text, and a name that is not valid in the system's encoding (a Latin-1 "caf\xe9" on a
// UTF-8 system) loses its odd bytes to U+FFFD there: two names become one, and a folder that exists is
// not found. Nothing in Qt turns that text back into the bytes.

// The program's arguments, as bytes.
QList<QByteArray> RawArguments(int argc, char* argv[]);

// The bytes of the last value given to the long option `name` ("--name VALUE" or "--name=VALUE") before
// a lone "--"; empty when the option is not given.
QByteArray RawOptionValue(const QList<QByteArray>& arguments, const QByteArray& name);

// A folder named on the command line, as a path Qt's file functions reach: its name when the text reads
// back as the same bytes; otherwise, for a folder that exists, a path through a descriptor of it kept
// open for the whole run and by the programs it starts (/proc/self/fd/N). Empty, with the reason in
// `why`, when such a folder cannot be opened; an empty name gives an empty path and no reason.
QString FolderFromCommandLine(const QByteArray& raw, QString* why);
