/*
 * Builds the stroke files of the resource tree from the hanzi-writer-data package. files() makes a
 * File for the extract and one for each shipped notice. Each File has a recipe string that holds
 * every input it depends on, and a make closure that reads the package only when it is called.
 * extract reads each character's JSON file, parses it with Traits::parseCharacter and writes one
 * StrokeLibrary line per character under a header that names the package version. packageVersion
 * and fault check that the folder holds the right package before anything is made.
 */
#include "StrokeExtraction.h"

#include "core/FileLookup.h"
#include "writing/StrokeLibrary.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace StrokeExtraction {

namespace {
// Bumped when the extract is written differently.
constexpr int kFormatVersion = 1;
// A character's file is a few kilobytes; the largest is far below this.
constexpr qint64 kMaxCharacterBytes = 256 * 1024;

// The package's files shipped beside the extract, and their names there.
struct Shipped
{
    const char16_t* source;
    const char16_t* target;
};
// Each entry pairs a file name in the package with its name in the tree. README.md is stored under
// a name that carries the package's name.
constexpr Shipped kShipped[] {
    {u"ARPHICPL.TXT", u"ARPHICPL.TXT"},
    {u"README.md", u"hanzi-writer-data-README.md"},
};

// A path relative to the tree's root, inside the stroke directory.
QString inTree(const QString& name)
{
    return QString::fromUtf16(StrokeLibrary::kDirectory) + u'/' + name;
}

QByteArray readFile(const QString& path, qint64 limit)
{
    QByteArray bytes;
    // Every outcome other than Lecture::Ok gives an empty array, so a file that is missing, too
    // large or unreadable looks the same as an empty one to callers.
    return LitFichierRegulier(path, limit, &bytes) == Lecture::Ok ? bytes : QByteArray();
}
} // namespace

QString packageVersion(const QString& packageDir)
{
    const QJsonObject o
        = QJsonDocument::fromJson(readFile(JoinPath(packageDir, u"package.json"_s), 64 * 1024)).object();
    // A package.json that belongs to another package gives an empty version, and fault() reports
    // that as the package not being found.
    if (o.value(u"name"_s).toString() != QString::fromUtf16(kPackage))
        return {};
    return o.value(u"version"_s).toString();
}

QString fault(const QString& packageDir)
{
    // Only the first problem is returned: the package itself first, then each shipped file in the
    // order of kShipped.
    if (packageVersion(packageDir).isEmpty())
        return u"données des traits des caractères (paquet npm %1) introuvables dans %2 : lancez "
               u"scripts/install-deps.sh"_s.arg(QString::fromUtf16(kPackage), packageDir);
    for (const Shipped& s : kShipped) {
        if (!QFile::exists(JoinPath(packageDir, QString::fromUtf16(s.source))))
            return u"%1 : fichier %2 du paquet %3 absent"_s.arg(packageDir, QString::fromUtf16(s.source),
                                                                QString::fromUtf16(kPackage));
    }
    return {};
}

QList<char32_t> corpusCharacters(const QList<CorpusText>& texts)
{
    QList<char32_t> chars;
    for (const CorpusText& t : texts) {
        // UCS-4 makes a character outside the BMP a single code point rather than two surrogates.
        // Whitespace between characters is dropped.
        for (uint c : t.hanzi.toUcs4()) {
            if (!QChar::isSpace(c))
                chars << char32_t(c);
        }
    }
    // Sorting and then erasing adjacent duplicates leaves each character once, in code order:
    // "你好你" gives 你 (U+4F60) and then 好 (U+597D).
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    return chars;
}

QByteArray extract(const QString& packageDir, const QList<char32_t>& characters, QList<char32_t>* missing)
{
    QByteArray out = StrokeLibrary::header(u"%1 %2 (Make Me a Hanzi, Arphic Public License)"_s.arg(
                         QString::fromUtf16(kPackage), packageVersion(packageDir)))
        + '\n';
    for (char32_t c : characters) {
        const QString name = QString::fromUcs4(&c, 1);
        Traits::CharacterStrokes strokes;
        const QByteArray json = readFile(JoinPath(packageDir, name + u".json"_s), kMaxCharacterBytes);
        // A missing or oversized file reads as empty, and a file that fails to parse is treated
        // the same way. Either one is listed as missing and gets no line, so the extract holds
        // only the characters it can draw.
        if (json.isEmpty() || !Traits::parseCharacter(json, c, &strokes)) {
            if (missing)
                *missing << c;
            continue;
        }
        out += StrokeLibrary::line(strokes) + '\n';
    }
    return out;
}

QList<File> files(const QString& packageDir, const QList<CorpusText>& texts)
{
    const QString version = packageVersion(packageDir);
    const QList<char32_t> chars = corpusCharacters(texts);
    QList<File> list;
    File data;
    data.path = inTree(QString::fromUtf16(StrokeLibrary::kFileName));
    // The recipe holds the format version, the package version and every character. Adding a
    // character or changing the package therefore changes the recipe: with version V and
    // characters 你好 it reads "traits|1|V|你好".
    data.recipe = u"traits|%1|%2|%3"_s.arg(kFormatVersion).arg(version, QString::fromUcs4(chars.data(), chars.size()));
    // packageDir and chars are captured by value, so the closure stays valid after files()
    // returns.
    data.make = [packageDir, chars] {
        return extract(packageDir, chars);
    };
    list << data;
    for (const Shipped& s : kShipped) {
        File f;
        f.path = inTree(QString::fromUtf16(s.target));
        // A notice's recipe depends only on the package version and its source name, not on the
        // file's contents.
        f.recipe = u"traits-notice|%1|%2"_s.arg(version, QString::fromUtf16(s.source));
        const QString source = JoinPath(packageDir, QString::fromUtf16(s.source));
        f.make = [source] {
            return readFile(source, 1024 * 1024);
        };
        list << f;
    }
    return list;
}

QStringList paths()
{
    // Lists the same targets as files(), in the same order, without reading the package.
    QStringList list {inTree(QString::fromUtf16(StrokeLibrary::kFileName))};
    for (const Shipped& s : kShipped)
        list << inTree(QString::fromUtf16(s.target));
    return list;
}

} // namespace StrokeExtraction
