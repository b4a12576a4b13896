/*
 * Saves a file by writing it beside its target and renaming it over the target. open checks the
 * folder and any existing file, then creates a hidden temporary file in that same folder with the
 * target's permission bits, or 0666 less the umask. commit flushes and closes that file, then
 * renames it onto the path. cancel, which the destructor also calls, closes and deletes the
 * temporary file. DisplayPath and SystemReason turn raw path bytes and errno values into text for
 * messages.
 */
#include "store/NativeSaveFile.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
// The length of the UTF-8 sequence that starts `bytes` at `i`, or 0 when it is not a valid one.
int sequenceUtf8(const QByteArray& bytes, qsizetype i)
{
    // Bytes past the end read as 0, which fails every continuation test, so a truncated sequence
    // gives 0.
    const auto at = [&bytes](qsizetype k) {
        return k < bytes.size() ? uchar(bytes[k]) : 0;
    };
    const uchar c = at(i);
    const auto suite = [&](qsizetype k, uchar low = 0x80, uchar high = 0xBF) {
        return at(k) >= low && at(k) <= high;
    };
    if (c < 0x80)
        return 1;
    // Lead bytes 0xC0 and 0xC1 would only encode overlong forms, so they are rejected. For
    // example, 0xC3 0xA9 gives 2.
    if (c >= 0xC2 && c <= 0xDF)
        return suite(i + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // No overlong form, no surrogate.
        const bool second = c == 0xE0 ? suite(i + 1, 0xA0) : (c == 0xED ? suite(i + 1, 0x80, 0x9F) : suite(i + 1));
        return second && suite(i + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // After 0xF0 the second byte must be at least 0x90, which rules out overlong forms. After
        // 0xF4 it must be at most 0x8F, which keeps the code point at or below U+10FFFF.
        const bool second = c == 0xF0 ? suite(i + 1, 0x90) : (c == 0xF4 ? suite(i + 1, 0x80, 0x8F) : suite(i + 1));
        return second && suite(i + 2) && suite(i + 3) ? 4 : 0;
    }
    return 0;
}

QString hex(uchar c)
{
    // For example, 0x1B is written as "\x1B".
    return u"\\x"_s + QString::number(uint(c), 16).toUpper().rightJustified(2, u'0');
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

mode_t currentUmask()
{
    // The umask can only be read by setting it, so the old mask is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
} // namespace

QString DisplayPath(const QByteArray& path)
{
    QString shown;
    for (qsizetype i = 0; i < path.size();) {
        const int n = sequenceUtf8(path, i);
        const uchar c = uchar(path[i]);
        // C0 and C1 controls and DEL move terminals about: shown as their bytes.
        const bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && n == 2 && uchar(path[i + 1]) < 0xA0);
        if (n == 0 || control) {
            // An invalid byte is shown alone, and decoding starts again at the next byte.
            for (int k = 0; k < std::max(n, 1); ++k)
                shown += hex(uchar(path[i + k]));
            i += std::max(n, 1);
            continue;
        }
        shown += QString::fromUtf8(path.constData() + i, n);
        i += n;
    }
    return shown;
}

QByteArray AbsolutePath(const QByteArray& path)
{
    if (path.startsWith('/'))
        return path;
    char buffer[PATH_MAX];
    const QByteArray here
        = ::getcwd(buffer, sizeof buffer) ? QByteArray(buffer) : QFile::encodeName(QDir::currentPath());
    return here.endsWith('/') ? here + path : here + '/' + path;
}

QString SystemReason(int error)
{
    switch (error) {
    case ENOENT:
        return u"le dossier n'existe pas"_s;
    case EACCES:
    case EPERM:
        return u"permission refusée"_s;
    case ENOSPC:
        return u"le disque est plein"_s;
    case EDQUOT:
        return u"le quota d'espace disque est atteint"_s;
    case EROFS:
        return u"le disque est en lecture seule"_s;
    case EISDIR:
        return u"c'est un dossier"_s;
    case ENOTDIR:
        return u"un élément du chemin n'est pas un dossier"_s;
    case ENAMETOOLONG:
        return u"le nom est trop long"_s;
    case EFBIG:
        return u"le fichier dépasse la taille que permet le disque"_s;
    case EIO:
        return u"erreur de lecture ou d'écriture sur le disque"_s;
    case ELOOP:
        return u"trop de liens symboliques dans le chemin"_s;
    case EMFILE:
    case ENFILE:
        return u"trop de fichiers ouverts"_s;
    case EBUSY:
    case ETXTBSY:
        return u"le fichier est occupé"_s;
    default:
        break;
    }
    return u"erreur du système n° %1"_s.arg(error);
}

NativeSaveFile::NativeSaveFile(QByteArray path)
    : m_path(std::move(path))
{
}

NativeSaveFile::~NativeSaveFile()
{
    cancel();
}

bool NativeSaveFile::open(QString* why)
{
    // A second open first drops the temporary file of the previous one. `why` must point to a
    // string on every failure path.
    cancel();
    if (m_path.isEmpty() || m_path.endsWith('/')) {
        *why = m_path.isEmpty() ? u"aucun nom de fichier n'est donné"_s : u"c'est un dossier"_s;
        return false;
    }
    const QByteArray folder = folderOf(m_path);
    struct stat st
    {
    };
    if (::stat(folder.constData(), &st) != 0) {
        const int e = errno;
        *why = e == ENOENT ? u"le dossier %1 n'existe pas"_s.arg(DisplayPath(folder)) : SystemReason(e);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *why = u"%1 n'est pas un dossier"_s.arg(DisplayPath(folder));
        return false;
    }
    // For example, a umask of 022 gives a new file mode 0644.
    mode_t mode = 0666 & ~currentUmask();
    if (::stat(m_path.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            *why = u"c'est un dossier"_s;
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            *why = u"ce n'est pas un fichier ordinaire"_s;
            return false;
        }
        // Marked read-only: kept, whoever asks (root included).
        if ((st.st_mode & 0222) == 0 || ::access(m_path.constData(), W_OK) != 0) {
            *why = u"le fichier existant est en lecture seule (permission refusée)"_s;
            return false;
        }
        // An existing file keeps its permission bits, including the setuid, setgid and sticky
        // bits.
        mode = st.st_mode & 07777;
    }
    // The temporary file sits in the target's own folder so that the final rename stays within one
    // file system.
    QByteArray pattern = folder + (folder.endsWith('/') ? "" : "/") + ".vocarelle-XXXXXX";
    // O_CLOEXEC keeps programs started later from inheriting the descriptor.
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        const int e = errno;
        *why = e == EACCES || e == EPERM
            ? u"le dossier %1 n'est pas accessible en écriture (permission refusée)"_s.arg(DisplayPath(folder))
            : SystemReason(e);
        return false;
    }
    m_temporary = pattern;
    ::fchmod(m_fd, mode);
    return true;
}

bool NativeSaveFile::commit(QString* why)
{
    if (m_fd < 0) {
        *why = u"aucun fichier en cours d'écriture"_s;
        return false;
    }
    int e = 0;
    // EINVAL means the descriptor does not support syncing, and it is not counted as a failure.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        e = errno;
    // The first error is the one that is kept.
    if (::close(m_fd) != 0 && e == 0)
        e = errno;
    // The descriptor is treated as closed whatever close returned, so cancel will not close it a
    // second time.
    m_fd = -1;
    if (e == 0 && ::rename(m_temporary.constData(), m_path.constData()) != 0)
        e = errno;
    if (e != 0) {
        *why = SystemReason(e);
        // On failure, cancel deletes the temporary file and leaves whatever the target held
        // before.
        cancel();
        return false;
    }
    // The temporary name now refers to nothing, so the destructor's cancel must not unlink it.
    m_temporary.clear();
    return true;
}

void NativeSaveFile::cancel()
{
    // cancel may be called any number of times, because every call resets both m_fd and
    // m_temporary.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}
