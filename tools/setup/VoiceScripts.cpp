/*
 * Reads the French scripts of the spoken files into a VoiceScriptResult and checks them. Parser
 * reads one file line by line. "= NAME" opens a block, "pour:" and "durée:" may come before the
 * first text, "@ seconds" opens a timed segment, and any other line adds to the current segment's
 * text. close() checks each block and stores it. LitRepertoireVoix feeds every .txt file of a
 * folder into a single result, so the duplicate check covers all the files. ValideScriptsVoix then
 * compares the names found with the names the program expects.
 */
#include "VoiceScripts.h"

#include "core/FileLookup.h"

#include <QDir>

#include <utility>

using namespace Qt::StringLiterals;

QString VoiceScript::recipe() const
{
    // Example: "AidePE.WAV" with no time limit and a single segment saying "Bonjour" gives
    // "AidePE.WAV|0|0@Bonjour".
    QString r = name + u'|' + QString::number(maxSeconds);
    for (const VoiceSegment& s : segments)
        r += u'|' + QString::number(s.at) + u'@' + s.text;
    return r;
}

QString VoiceFault::toString() const
{
    return u"%1:%2: %3"_s.arg(file).arg(line).arg(message);
}

const VoiceScript* VoiceScriptResult::find(const QString& name) const
{
    for (const VoiceScript& s : scripts) {
        // The comparison ignores case, so close() also catches two blocks whose names differ only
        // in case.
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

namespace {
class Parser
{
public:
    Parser(const QString& file, VoiceScriptResult* result)
        : m_file(file)
        , m_result(result)
    {
    }

    void parse(const QString& content)
    {
        // Lines are numbered from 1 in the fault reports. trimmed() removes the '\r' of files
        // written with CRLF line ends.
        const QStringList lines = content.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            readLine(int(i) + 1, lines[i].trimmed());
        // The last block has no following "=" to close it.
        close();
    }

private:
    void fault(int line, const QString& message) { m_result->faults << VoiceFault {m_file, line, message}; }

    void readLine(int line, const QString& text)
    {
        // A '#' at the start of a trimmed line marks a comment anywhere, even inside a block.
        if (text.startsWith(u'#'))
            return;
        if (text.startsWith(u'=')) {
            // The previous block is checked and stored before the new one starts.
            close();
            m_open = true;
            m_script = VoiceScript {};
            m_script.name = text.mid(1).trimmed();
            m_script.file = m_file;
            m_script.line = line;
            if (m_script.name.isEmpty())
                fault(line, u"nom de fichier manquant après « = »"_s);
            return;
        }
        if (text.isEmpty())
            return;
        // Text that comes before the first "=" of a file has no block to belong to.
        if (!m_open) {
            fault(line, u"texte hors d'un bloc : chaque bloc commence par « = FICHIER »"_s);
            return;
        }
        // The "pour:" and "durée:" lines count only before the first segment. Later, the same
        // words are treated as text to speak.
        if (m_script.segments.isEmpty() && text.startsWith(u"pour:"_s)) {
            m_script.purpose = text.mid(5).trimmed();
            return;
        }
        if (m_script.segments.isEmpty() && text.startsWith(u"durée:"_s)) {
            bool ok = false;
            // A decimal comma is accepted, so "durée: 2,5" gives 2.5 seconds.
            m_script.maxSeconds = text.mid(6).trimmed().replace(u',', u'.').toDouble(&ok);
            if (!ok || m_script.maxSeconds <= 0)
                fault(line, u"durée invalide : un nombre de secondes attendu"_s);
            return;
        }
        if (text.startsWith(u'@')) {
            bool ok = false;
            const double at = text.mid(1).trimmed().replace(u',', u'.').toDouble(&ok);
            // Marks must strictly increase. previous starts at -1, so "@0" is allowed first, but
            // "@3" after "@3" is refused.
            const double previous = m_script.segments.isEmpty() ? -1.0 : m_script.segments.last().at;
            if (!ok || at < 0 || at <= previous)
                fault(line, u"repère de temps invalide : des secondes croissantes attendues"_s);
            else
                m_script.segments << VoiceSegment {at, QString(), line};
            return;
        }
        // Text with no mark before it starts an implicit segment at 0 seconds.
        if (m_script.segments.isEmpty())
            m_script.segments << VoiceSegment {0.0, QString(), line};
        QString& t = m_script.segments.last().text;
        // Continuation lines are joined with one space: "Bonjour" then "à tous" gives "Bonjour à
        // tous".
        t += (t.isEmpty() ? QString() : u" "_s) + text;
    }

    void close()
    {
        if (!m_open)
            return;
        m_open = false;
        bool spoken = false;
        for (const VoiceSegment& s : std::as_const(m_script.segments)) {
            spoken = spoken || !s.text.isEmpty();
            // A mark with nothing after it would leave a silence the learner waits through.
            if (s.text.isEmpty() && s.line > 0)
                fault(s.line, u"%1 : repère de temps sans texte à dire"_s.arg(m_script.name));
        }
        if (m_script.purpose.isEmpty())
            fault(m_script.line, u"%1 : la ligne « pour: » qui dit à quoi sert le fichier manque"_s.arg(m_script.name));
        if (!spoken)
            fault(m_script.line, u"%1 : aucun texte à dire"_s.arg(m_script.name));
        // find runs before the script is appended, so it sees only earlier blocks, from this file
        // or from files read before it.
        if (m_result->find(m_script.name))
            fault(m_script.line, u"%1 : fichier déjà décrit"_s.arg(m_script.name));
        // A nameless block is reported when it opens but is never stored.
        if (!m_script.name.isEmpty())
            m_result->scripts << m_script;
    }

    QString m_file;
    VoiceScriptResult* m_result;
    VoiceScript m_script;
    bool m_open {false};
};
} // namespace

void LitScriptsVoix(const QString& fileName, const QString& content, VoiceScriptResult* result)
{
    Parser(fileName, result).parse(content);
}

VoiceScriptResult LitRepertoireVoix(const QString& dir)
{
    // A script file is a few kilobytes.
    constexpr qint64 kLargestScript = 4LL * 1024 * 1024;
    VoiceScriptResult result;
    const QDir d(dir);
    // Special files are listed too, to be refused by name rather than passed over.
    const QStringList files = d.entryList({u"*.txt"_s}, QDir::Files | QDir::System, QDir::Name);
    if (!d.exists() || files.isEmpty())
        result.faults << VoiceFault {dir, 0, u"aucun fichier de textes à dire (*.txt)"_s};
    for (const QString& name : files) {
        QByteArray bytes;
        const Lecture lu = LitFichierRegulier(d.filePath(name), kLargestScript, &bytes);
        if (lu != Lecture::Ok) {
            result.faults << VoiceFault {name, 0, RaisonLecture(lu, kLargestScript)};
            continue;
        }
        // The file is decoded as UTF-8. Faults and scripts accumulate in the shared result.
        LitScriptsVoix(name, QString::fromUtf8(bytes), &result);
    }
    return result;
}

void ValideScriptsVoix(const QStringList& expected, VoiceScriptResult* result)
{
    // A missing script is reported against data/voices, since no file holds it.
    for (const QString& name : expected) {
        if (!result->find(name))
            result->faults << VoiceFault {u"data/voices"_s, 0, u"%1 : aucun texte à dire pour ce fichier"_s.arg(name)};
    }
    for (const VoiceScript& s : std::as_const(result->scripts)) {
        // A name that matches only when case is ignored, such as "aidepe.wav" for "AidePE.WAV", is
        // reported as misspelt rather than unknown.
        if (!expected.contains(s.name, Qt::CaseInsensitive))
            result->faults << VoiceFault {s.file, s.line, u"%1 : fichier que le programme n'ouvre pas"_s.arg(s.name)};
        else if (!expected.contains(s.name))
            result->faults << VoiceFault {s.file, s.line,
                                          u"%1 : écrivez le nom comme le programme l'écrit"_s.arg(s.name)};
    }
}
