#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Ways of damaging the files the program reads: databases, sounds and pictures, as a bad disk, a
// stray copy, another program or a hand-made file would leave them.
namespace DamagedFiles {

// `size` bytes that look like nothing, the same for the same seed.
QByteArray randomBytes(qsizetype size, unsigned seed);
// Replaces whatever stands at `path` (a file or a link) by a file holding `bytes`.
bool writeFile(const QString& path, const QByteArray& bytes);
// Replaces whatever stands at `path` by a sparse file of `size` bytes, zeros but for a WAV or BMP header
// at its beginning when one is given: a huge file that costs no disk.
bool writeSparse(const QString& path, qint64 size, const QByteArray& header);
// Cuts the file to its first `size` bytes.
bool truncate(const QString& path, qint64 size);

// Changes made to every table of a database, as another program might leave them.
enum class Rows {
    Nulls, // every column NULL
    WrongTypes, // text where numbers are expected, numbers and blobs where text is
    HugeStrings, // each text column of each table's first row half a megabyte long
    OutOfRangeNumbers, // the largest and smallest 64-bit integers in every number column
};
// Applies `change` to every table of the database at `path`. A column SQLite refuses to change (the
// row id) is left as it is.
bool changeRows(const QString& path, Rows change);
// The numbers of the texts of the corpus at `path`.
QList<int> textNumbers(const QString& path);
// Runs the statements on the database at `path`; false at the first one that fails.
bool runSql(const QString& path, const QStringList& statements);

// A WAV file: RIFF header, a "fmt " chunk as given and a "data" chunk holding `samples`, its size given
// as `declaredData` when that is not negative.
QByteArray wav(quint16 format, quint16 channels, quint32 rate, quint16 bits, const QByteArray& samples,
               qint64 declaredData = -1);
// A BMP file of `width` × `height` at 24 bits, with `pixelBytes` bytes of pixels after its header.
QByteArray bmp(qint32 width, qint32 height, qsizetype pixelBytes);
// A valid one-pixel PNG file.
QByteArray png();

} // namespace DamagedFiles
