/*
 * Builds damaged inputs for tests: repeatable random bytes, files written over whatever stood at a
 * path, sparse and cut files, SQLite databases altered through Qt SQL, and WAV, BMP and PNG files
 * assembled byte by byte. Both file writers go through replaceWith, which removes the path and
 * then creates a new file. The three database functions share one connection name: each opens it
 * inside an inner block and removes it once that block has closed, so the next call can add it
 * again.
 */
#include "DamagedFiles.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;

namespace DamagedFiles {

namespace {
// Shared by runSql, textNumbers and changeRows; each removes it before returning.
const QString kConnection = u"damaged-files"_s;

bool replaceWith(const QString& path, const std::function<bool(QFile&)>& fill)
{
    QFile::remove(path); // a link, not what it leads to
    QFile f(path);
    // NewOnly makes the open fail if anything still stands at the path, so fill runs only on a
    // freshly created file.
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && fill(f);
}

// Makes an SQL identifier: each double quote is doubled and the whole is wrapped in double quotes,
// so a"b becomes "a""b".
QString quoted(const QString& name)
{
    return u"\"%1\""_s.arg(QString(name).replace(u'"', u"\"\""_s));
}
} // namespace

// std::mt19937 yields the same sequence for a given seed on every platform; the low eight bits of
// each 32-bit draw make one byte.
QByteArray randomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(random() & 0xFF);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    return replaceWith(path, [&bytes](QFile& f) { return f.write(bytes) == bytes.size(); });
}

bool writeSparse(const QString& path, qint64 size, const QByteArray& header)
{
    // The header is written, then resize extends the file to `size` without writing the rest; a
    // `size` below the header's length cuts the header instead.
    return replaceWith(path, [&](QFile& f) { return f.write(header) == header.size() && f.resize(size); });
}

bool truncate(const QString& path, qint64 size)
{
    // Shrinks the file to `size`; a `size` past its end would extend it with zeros instead.
    return QFile::resize(path, size);
}

// The inner block destroys `db` and `q` before removeDatabase, which Qt expects of a connection
// being removed. After the first failure, `ok &&` stops the remaining statements from running.
bool runSql(const QString& path, const QStringList& statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, kConnection);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString& s : statements)
            ok = ok && q.exec(s);
    }
    QSqlDatabase::removeDatabase(kConnection);
    return ok;
}

// A database that does not open or has no VKTextes table gives an empty list; a Num value that is
// not a number reads as 0.
QList<int> textNumbers(const QString& path)
{
    QList<int> numbers;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, kConnection);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(u"SELECT Num FROM VKTextes"_s)) {
            while (q.next())
                numbers << q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(kConnection);
    return numbers;
}

bool changeRows(const QString& path, Rows change)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, kConnection);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery tables(db);
        ok = ok && tables.exec(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
        QStringList names;
        while (ok && tables.next())
            names << tables.value(0).toString();
        // Releases the statement before other queries run on the same connection.
        tables.finish();
        // 512 × 1024 characters: the half megabyte of the HugeStrings case.
        const QString huge(512 * 1024, u'W');
        int changed = 0;
        for (const QString& table : std::as_const(names)) {
            QSqlQuery columns(db);
            ok = ok && columns.exec(u"SELECT name, type FROM pragma_table_info(%1)"_s.arg(u"'"_s + table + u"'"_s));
            QList<std::pair<QString, bool>> cols; // name, whether it holds numbers
            while (ok && columns.next())
                cols << std::pair {columns.value(0).toString(), columns.value(1).toString().contains(u"INT"_s)};
            columns.finish();
            for (const auto& [column, numeric] : std::as_const(cols)) {
                const QString set = u"UPDATE %1 SET %2 = "_s.arg(quoted(table), quoted(column));
                QStringList statements;
                switch (change) {
                case Rows::Nulls:
                    statements << set + u"NULL"_s;
                    break;
                case Rows::WrongTypes:
                    // Number columns get text; text columns get 123456789 on even row ids and a
                    // four-byte blob on odd ones.
                    statements << set
                            + (numeric ? u"'pas un nombre'"_s
                                       : u"CASE WHEN rowid % 2 = 0 THEN 123456789 ELSE x'00FF7F80' END"_s);
                    break;
                case Rows::HugeStrings:
                    // Only the row with the smallest rowid in each table is changed.
                    if (!numeric)
                        statements << set
                                + u"'%1' WHERE rowid = (SELECT min(rowid) FROM %2)"_s.arg(huge, quoted(table));
                    break;
                case Rows::OutOfRangeNumbers:
                    if (numeric)
                        statements << set
                                + u"CASE WHEN rowid % 2 = 0 THEN %1 ELSE %2 END"_s
                                      .arg(std::numeric_limits<qint64>::max())
                                      .arg(std::numeric_limits<qint64>::min());
                    break;
                }
                for (const QString& s : std::as_const(statements)) {
                    // The row id (INTEGER PRIMARY KEY) takes neither NULL nor text.
                    QSqlQuery q(db);
                    changed += q.exec(s) ? 1 : 0;
                }
            }
        }
        // `changed` counts statements that succeeded, not rows, so an UPDATE on an empty table
        // still counts.
        ok = ok && changed > 0;
    }
    QSqlDatabase::removeDatabase(kConnection);
    return ok;
}

// 44 bytes come before the samples: a 12-byte RIFF header, a 24-byte "fmt " chunk and the 8-byte
// "data" header. Two channels at 16 bits give block 4, so rate 44100 gives a byte rate of 176400.
QByteArray wav(quint16 format, quint16 channels, quint32 rate, quint16 bits, const QByteArray& samples,
               qint64 declaredData)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 data = declaredData < 0 ? quint32(samples.size()) : quint32(declaredData);
    const quint16 block = quint16(channels * bits / 8);
    out.writeRawData("RIFF", 4);
    // The RIFF size covers everything after its own eight bytes: 4 for "WAVE", 24 for fmt and 8
    // for the data header, plus the data.
    out << quint32(36U + data);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << format << channels << rate << quint32(rate * block) << block << bits;
    out.writeRawData("data", 4);
    out << data;
    // The samples are always written in full, whatever size the header declares.
    out.writeRawData(samples.constData(), int(samples.size()));
    return bytes;
}

// A 14-byte file header and a 40-byte info header (54 bytes), followed by `pixelBytes` random
// bytes from seed 7, whether or not they match the declared image size.
QByteArray bmp(qint32 width, qint32 height, qsizetype pixelBytes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Each row is padded to a multiple of four bytes: width 5 gives 15 bytes, and (15 + 3) & ~3 =
    // 16.
    const quint32 row = (quint32(width) * 3U + 3U) & ~3U;
    const quint32 image = row * quint32(height);
    out.writeRawData("BM", 2);
    // File size, two reserved zero fields, then the pixel data's offset of 54.
    out << quint32(54U + image) << quint32(0) << quint32(54);
    // Header size 40, width, height, one plane, 24 bits, compression 0, image size, the two
    // resolution fields, then zero for colours used and important.
    out << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0) << image << qint32(2835)
        << qint32(2835) << quint32(0) << quint32(0);
    bytes.append(randomBytes(pixelBytes, 7));
    return bytes;
}

QByteArray png()
{
    return QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010806000000"
                               "1f15c4890000000d49444154789c63f8cfc0f01f00050001ff89993d"
                               "1d0000000049454e44ae426082");
}

} // namespace DamagedFiles
