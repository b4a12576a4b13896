#pragma once

#include "writing/StrokeData.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

struct Session;
class FileLookup;

// The stroke data of the characters the corpus uses, as the setup program extracts it into the
// resource tree: one text file, "Traits/Traits.tsv", beside the character pictures. Its first line
// names the format and the data's source; then one line per character: the character, a tab, and its
// JSON object (StrokeData.h). A character is read only when it is asked for.
class StrokeLibrary
{
public:
    // The folder and file, relative to the resource root.
    static constexpr const char16_t* kDirectory = u"Traits";
    static constexpr const char16_t* kFileName = u"Traits.tsv";
    // The first line begins with this, followed by a tab and the data's source.
    static constexpr const char* kHeader = "# Vocarelle traits 1";
    // More than the extract of any corpus could hold: a larger file is not read.
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

    StrokeLibrary() = default;
    // A library over the file's bytes; an empty one (and `error` says why) when they are not such a file.
    static StrokeLibrary fromBytes(QByteArray bytes, QString* error = nullptr);
    // Reads the file; a missing, unreadable or damaged file gives an empty library.
    static StrokeLibrary load(const QString& path, QString* error = nullptr);

    // The file of the stroke data beside the character pictures of `session` (RepCaracteres), found
    // without regard to case; empty when there is none.
    static QString find(const Session& session, FileLookup& files);

    // The file's first line: its format and the data's source.
    static QByteArray header(const QString& source);
    // One line of the file, without its end of line.
    static QByteArray line(const Traits::CharacterStrokes& c);

    bool isEmpty() const { return m_index.isEmpty(); }
    qsizetype size() const { return m_index.size(); }
    bool contains(char32_t c) const { return m_index.contains(c); }
    // The strokes of `c`; nothing when the library has none or its line cannot be read.
    std::optional<Traits::CharacterStrokes> strokes(char32_t c) const;
    // The data's source, as the first line names it.
    QString source() const { return m_source; }

private:
    QByteArray m_bytes;
    struct Span
    {
        qsizetype from {0};
        qsizetype size {0};
    };
    QHash<char32_t, Span> m_index; // the JSON object of each character, in m_bytes
    QString m_source;
};
