#pragma once

#include "store/CorpusSource.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The stroke data of the characters the corpus uses, taken from the npm package hanzi-writer-data (one
// JSON file per character, derived from Make Me a Hanzi, under the Arphic Public License) that
// scripts/install-npm.sh installs: the extract "Traits/Traits.tsv" that the program reads, and the
// package's licence and notice beside it. A character the package lacks is left out: the program then
// shows its still picture only.
namespace StrokeExtraction {

inline constexpr const char16_t* kPackage = u"hanzi-writer-data";

// One file of the resource tree: where it goes, what it is made from, how it is made.
struct File
{
    QString path;
    QString recipe; // every input that makes it what it is
    std::function<QByteArray()> make;
};

// The package's version, from its package.json; empty when the folder holds no such package.
QString packageVersion(const QString& packageDir);
// Why the files cannot be made from `packageDir` (to tell the learner), or an empty string.
QString fault(const QString& packageDir);
// The characters of the corpus, each once, in code order.
QList<char32_t> corpusCharacters(const QList<CorpusText>& texts);
// The extract of `characters` from the package; those it lacks, or whose file cannot be read, are left
// out and listed in `missing`.
QByteArray extract(const QString& packageDir, const QList<char32_t>& characters, QList<char32_t>* missing = nullptr);
// The files for this corpus: the extract, the licence and the package's notice.
QList<File> files(const QString& packageDir, const QList<CorpusText>& texts);
// Their paths, relative to the root of the tree.
QStringList paths();

} // namespace StrokeExtraction
