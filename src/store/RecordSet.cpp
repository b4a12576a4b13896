/*
 * Holds a query's whole result in memory as QSqlRecords, with each row's rowid kept beside it, and
 * runs a cursor over that copy. openTable resolves the stored table name and selects every column;
 * openQuery takes any SELECT plus the table to edit. load adds a hidden rowid column when a table
 * is known and moves it out of each record into m_rowIds, so m_rows and m_rowIds stay the same
 * length and index-aligned. setValue and addRecord write to the file first and change the copy
 * only after success; each such change drops the intColumn cache.
 */
#include "store/RecordSet.h"

#include "store/Database.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {
// Removed from every record during load, so callers never see this column.
const QString kRowId = u"__vocarelle_rowid"_s;
}

bool RecordSet::openTable(Database& db, const QString& table)
{
    // tableName gives the table's stored spelling, or empty when there is no such table.
    const QString real = db.tableName(table);
    if (real.isEmpty())
        return false;
    return openQuery(db, u"SELECT * FROM %1"_s.arg(Database::quoted(real)), {}, real);
}

bool RecordSet::openQuery(Database& db, const QString& select, const QVariantList& values, const QString& table)
{
    m_db = &db;
    // When this gives nothing, m_table is empty and the set is read-only: setValue and addRecord
    // refuse.
    m_table = db.tableName(table);
    return load(db, select, values);
}

bool RecordSet::load(Database& db, const QString& select, const QVariantList& values)
{
    m_rows.clear();
    m_rowIds.clear();
    m_columnKept = false;
    // Reset first, so a failed query leaves an empty set with the cursor at 0.
    m_pos = 0;
    QString sql = select;
    // Carry the rowid along so that a stored edit names its record, whatever the table's keys.
    if (!m_table.isEmpty() && sql.startsWith(u"SELECT "_s, Qt::CaseInsensitive))
        sql.insert(7, u"rowid AS %1, "_s.arg(kRowId));
    QSqlQuery q(db.connection());
    // Each row is read once and copied, so no backward moves are needed.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        db.setLastError(q.lastError().text());
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        db.setLastError(q.lastError().text());
        return false;
    }
    while (q.next()) {
        QSqlRecord r = q.record();
        const int idIndex = r.indexOf(kRowId);
        if (idIndex >= 0) {
            m_rowIds.push_back(r.value(idIndex).toLongLong());
            r.remove(idIndex);
        } else {
            // -1 marks a row without rowid; setValue refuses it.
            m_rowIds.push_back(-1);
        }
        m_rows.push_back(std::move(r));
    }
    // A row that cannot be read (a damaged page) ends the loop above as the end of the table would:
    // only the error tells them apart, and a set cut short is no set at all.
    if (q.lastError().isValid()) {
        db.setLastError(q.lastError().text());
        m_rows.clear();
        m_rowIds.clear();
        return false;
    }
    return true;
}

// On an empty set, next() leaves the cursor at 0 and first() keeps it there, so the set stays at
// its end.
void RecordSet::nextWrapping()
{
    next();
    if (atEnd())
        first();
}

bool RecordSet::findFirst(const QString& field, const QVariant& value)
{
    // Only a QString value is compared without case; any other type uses QVariant equality.
    const bool isText = value.typeId() == QMetaType::QString;
    return findFirst([&](const QSqlRecord& r) {
        const QVariant v = r.value(field);
        if (isText)
            return v.toString().compare(value.toString(), Qt::CaseInsensitive) == 0;
        return v == value;
    });
}

bool RecordSet::findFirst(const std::function<bool(const QSqlRecord&)>& test)
{
    // Scans from the first record whatever the cursor's place; the first match wins.
    for (int i = 0; i < recordCount(); ++i) {
        if (test(m_rows[std::size_t(i)])) {
            m_pos = i;
            return true;
        }
    }
    return false;
}

const QSqlRecord* RecordSet::current() const
{
    // moveTo accepts any index, so both negative positions and positions past the end give
    // nullptr.
    if (m_pos < 0 || m_pos >= recordCount())
        return nullptr;
    return &m_rows[std::size_t(m_pos)];
}

QVariant RecordSet::value(const QString& field) const
{
    const QSqlRecord* r = current();
    if (!r)
        return {};
    // QSqlRecord matches field names without regard to case.
    return r->value(field);
}

bool RecordSet::setValue(const QString& field, const QVariant& value)
{
    if (!m_db || m_table.isEmpty() || !current())
        return false;
    // columnName gives the column's stored spelling; an unknown field gives empty and nothing is
    // written.
    const QString column = m_db->columnName(m_table, field);
    const qint64 rowId = m_rowIds[std::size_t(m_pos)];
    if (column.isEmpty() || rowId < 0)
        return false;
    QSqlQuery q(m_db->connection());
    // Addressed by rowid, so the edit reaches the right row whatever the table's keys.
    q.prepare(u"UPDATE %1 SET %2 = ? WHERE rowid = ?"_s.arg(Database::quoted(m_table), Database::quoted(column)));
    q.addBindValue(value);
    q.addBindValue(rowId);
    if (!q.exec()) {
        m_db->setLastError(q.lastError().text());
        return false;
    }
    // The copy uses the stored column spelling; the cache is dropped because this column may be
    // the cached one.
    m_rows[std::size_t(m_pos)].setValue(column, value);
    m_columnKept = false;
    return true;
}

bool RecordSet::addRecord(const QVariantMap& values)
{
    if (!m_db || m_table.isEmpty())
        return false;
    QStringList names;
    QStringList marks;
    QVariantList bound;
    // Any one unknown key refuses the whole record before anything is written.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString column = m_db->columnName(m_table, it.key());
        if (column.isEmpty())
            return false;
        names << Database::quoted(column);
        marks << u"?"_s;
        bound << it.value();
    }
    QSqlQuery q(m_db->connection());
    q.prepare(
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(Database::quoted(m_table), names.join(u", "_s), marks.join(u", "_s)));
    for (const QVariant& v : bound)
        q.addBindValue(v);
    if (!q.exec()) {
        m_db->setLastError(q.lastError().text());
        return false;
    }
    // The new row is read back so that values the table fills itself appear in memory. When it
    // cannot be read, the insert still stands and true is returned, with the set and cursor
    // unchanged.
    const qint64 rowId = q.lastInsertId().toLongLong();
    QSqlQuery back(m_db->connection());
    back.prepare(u"SELECT * FROM %1 WHERE rowid = ?"_s.arg(Database::quoted(m_table)));
    back.addBindValue(rowId);
    if (back.exec() && back.next()) {
        // The reread record carries no hidden rowid column; its id goes into m_rowIds to keep the
        // two lists aligned.
        m_rows.push_back(back.record());
        m_rowIds.push_back(rowId);
        m_columnKept = false;
        m_pos = recordCount() - 1;
    }
    return true;
}

QList<int> RecordSet::intColumn(const QString& field) const
{
    // The cached field is matched without regard to case, as QSqlRecord matches names.
    if (m_columnKept && m_columnField.compare(field, Qt::CaseInsensitive) == 0)
        return m_column;
    QList<int> column;
    column.reserve(recordCount());
    // Every record has the fields of the query: the field is looked up once.
    const int index = isEmpty() ? -1 : m_rows.front().indexOf(field);
    for (const QSqlRecord& r : m_rows)
        column << (index >= 0 ? r.value(index).toInt() : 0);
    m_columnField = field;
    // Stored from a const method through the mutable members.
    m_column = column;
    m_columnKept = true;
    return column;
}
