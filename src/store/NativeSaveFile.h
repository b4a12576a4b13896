#pragma once

#include <QByteArray>
#include <QString>

// A file written under a temporary name in its own folder and given its name only once complete, as
// QSaveFile writes one, but named by the bytes of its path rather than by text: a name that is not valid
// in the system's encoding (a Latin-1 "caf\xe9.ogg" given on a UTF-8 command line) keeps its bytes,
// where Qt would turn them into U+FFFD and two such names into one. An older file of that name stays as
// it was until the new one takes its place, and keeps its permissions; a file marked read-only is not
// replaced. Every failure is told in French, with the file's name.
class NativeSaveFile
{
public:
    explicit NativeSaveFile(QByteArray path);
    // A file not committed is cancelled: its temporary file goes.
    ~NativeSaveFile();
    NativeSaveFile(const NativeSaveFile&) = delete;
    NativeSaveFile& operator=(const NativeSaveFile&) = delete;

    // Creates the temporary file. False, with the reason in `why` (a French phrase, without the file's
    // name), when it cannot be.
    bool open(QString* why);
    // The temporary file's descriptor, open for writing; -1 when closed.
    int handle() const { return m_fd; }
    // Writes the file to the disk and gives it its name.
    bool commit(QString* why);
    // Removes the temporary file; the older file stays.
    void cancel();

    const QByteArray& path() const { return m_path; }

private:
    QByteArray m_path;
    QByteArray m_temporary;
    int m_fd {-1};
};

// The bytes of a path as a learner can read them: valid UTF-8 as it is, any other byte and any control
// character written \xHH, so that the name shown is never mistaken for another nor acts on a terminal.
QString DisplayPath(const QByteArray& path);
// The absolute form of a path's bytes, against the process's working folder.
QByteArray AbsolutePath(const QByteArray& path);
// Why a call of the system failed, by its errno, as a French phrase ("le disque est plein").
QString SystemReason(int error);
