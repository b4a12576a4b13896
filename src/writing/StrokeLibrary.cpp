/*
 * Indexes the stroke file once and parses a character's JSON only when strokes() asks for it.
 * fromBytes checks the header line and keeps its source text. It then records, for each line whose
 * first field is a single character, where that line's JSON starts and how long it is. The bytes
 * are kept in the library, and the recorded offsets point into them. header() and line() write the
 * layout that fromBytes reads.
 */
#include "writing/StrokeLibrary.h"

#include "core/FileLookup.h"
#include "core/Session.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

StrokeLibrary StrokeLibrary::fromBytes(QByteArray bytes, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return StrokeLibrary();
    };
    StrokeLibrary lib;
    const QByteArrayView all(bytes);
    qsizetype end = all.indexOf('\n');
    if (end < 0)
        end = all.size();
    const QByteArrayView first = all.first(end);
    const QByteArrayView header(kHeader);
    // The header must end the line or be followed by a tab, so a longer word that begins with
    // kHeader is refused.
    if (!first.startsWith(header) || (first.size() > header.size() && first[header.size()] != '\t'))
        return fail(u"ce n'est pas un fichier de tracés de Vocarelle"_s);
    // A header without a tab clamps the slice to the line's end, which gives an empty source.
    lib.m_source = QString::fromUtf8(first.sliced(std::min(first.size(), header.size() + 1))).trimmed();
    qsizetype at = end + 1;
    while (at < all.size()) {
        qsizetype next = all.indexOf('\n', at);
        if (next < 0)
            next = all.size();
        const QByteArrayView lineView = all.sliced(at, next - at);
        const qsizetype tab = lineView.indexOf('\t');
        // A line with no tab, with nothing before its tab, or whose first field is not exactly one
        // code point is skipped; a repeated character keeps its last line, since insert replaces.
        if (tab > 0) {
            const QList<uint> chars = QString::fromUtf8(lineView.first(tab)).toUcs4();
            if (chars.size() == 1)
                lib.m_index.insert(char32_t(chars[0]), Span {at + tab + 1, lineView.size() - tab - 1});
        }
        at = next + 1;
    }
    // Spans are offsets rather than views, so they stay valid after the bytes are moved in.
    lib.m_bytes = std::move(bytes);
    return lib;
}

StrokeLibrary StrokeLibrary::load(const QString& path, QString* error)
{
    QByteArray bytes;
    switch (LitFichierRegulier(path, kMaxBytes, &bytes)) {
    case Lecture::Ok:
        return fromBytes(std::move(bytes), error);
    case Lecture::Missing:
        if (error)
            *error = u"fichier absent"_s;
        return {};
    default:
        if (error)
            *error = u"fichier illisible"_s;
        return {};
    }
}

QString StrokeLibrary::find(const Session& session, FileLookup& files)
{
    // Beside the character pictures, so that a tree taken from the installation medium brings its own.
    const QString pictures = QDir::cleanPath(session.RepCaracteres);
    // An empty or current-folder setting gives no file.
    if (pictures.isEmpty() || pictures == u"."_s)
        return {};
    // The resource root is the pictures folder's parent: with pictures in R/pictures, the file
    // looked for is R/Traits/Traits.tsv.
    const QString root = QFileInfo(pictures).path();
    return files.find(JoinPath(JoinPath(root, QString::fromUtf16(kDirectory)), QString::fromUtf16(kFileName)));
}

QByteArray StrokeLibrary::header(const QString& source)
{
    // simplified() collapses blanks and removes line breaks, so the source stays on the first line
    // and reads back unchanged after fromBytes trims it.
    return QByteArray(kHeader) + '\t' + source.simplified().toUtf8();
}

QByteArray StrokeLibrary::line(const Traits::CharacterStrokes& c)
{
    return QString::fromUcs4(&c.character, 1).toUtf8() + '\t' + Traits::writeCharacter(c);
}

std::optional<Traits::CharacterStrokes> StrokeLibrary::strokes(char32_t c) const
{
    const auto it = m_index.constFind(c);
    if (it == m_index.constEnd())
        return std::nullopt;
    Traits::CharacterStrokes out;
    // Each request parses the line anew; a line that fails to parse gives nothing, even though
    // contains() still reports the character.
    if (!Traits::parseCharacter(QByteArrayView(m_bytes).sliced(it->from, it->size), c, &out))
        return std::nullopt;
    return out;
}
