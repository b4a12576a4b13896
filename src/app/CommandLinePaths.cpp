/*
 * Recovers command-line names as the bytes they were given as and turns a folder name into a path
 * Qt's file functions can open: RawOptionValue reads an option from RawArguments' copy of argv,
 * then FolderFromCommandLine returns the decoded text or a descriptor path.
 */
#include "CommandLinePaths.h"

#include "store/NativeSaveFile.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

using namespace Qt::StringLiterals;

QList<QByteArray> RawArguments(int argc, char* argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return arguments;
}

QByteArray RawOptionValue(const QList<QByteArray>& arguments, const QByteArray& name)
{
    const QByteArray option = "--" + name;
    const QByteArray withValue = option + '=';
    QByteArray value;
    // Starts at 1 to skip the program name; a later occurrence of the option overwrites an earlier
    // one, so the last value wins.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& a = arguments[i];
        if (a == "--")
            break;
        if (a.startsWith(withValue))
            value = a.mid(withValue.size());
        else if (a == option && i + 1 < arguments.size())
            value = arguments[++i];
    }
    return value;
}

QString FolderFromCommandLine(const QByteArray& raw, QString* why)
{
    if (raw.isEmpty())
        return {};
    const QString text = QFile::decodeName(raw);
    // A matching round trip means the text names exactly the given bytes, so no descriptor is
    // needed.
    if (QFile::encodeName(text) == raw)
        return text;
    // Left open, and open in the programs started from here (the setup program), for the whole run.
    const int fd = ::open(raw.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        // errno is saved at once, before building the message can change it.
        const int e = errno;
        *why = u"le dossier %1 est inaccessible : %2"_s.arg(DisplayPath(raw),
                                                            e == ENOENT ? u"il n'existe pas"_s : SystemReason(e));
        return {};
    }
    return u"/proc/self/fd/%1"_s.arg(fd);
}
