#pragma once

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

class Database;

// A cursor over the records of a table or a query, as the windows bind them: next, first, last,
// end-of-set, record count, find-first, field by name (any case), edit and store, add a record.
// The rows are read when the source is opened; a stored edit goes straight to the file.
class RecordSet
{
public:
    RecordSet() = default;

    // Both open calls return false, with an empty set, when the source or any of its rows cannot be read.
    // Every record of a table (name in any case), in the file's natural order.
    bool openTable(Database& db, const QString& table);
    // The rows of a SELECT; `values` are bound to its placeholders in order. The query must select
    // from a single table when records are to be edited.
    bool openQuery(Database& db, const QString& select, const QVariantList& values, const QString& table);

    int recordCount() const { return int(m_rows.size()); }
    int position() const { return m_pos; } // 0-based; recordCount() when past the end
    bool atEnd() const { return m_pos >= recordCount(); }
    bool isEmpty() const { return m_rows.empty(); }

    void first() { m_pos = 0; }
    void last() { m_pos = isEmpty() ? 0 : recordCount() - 1; }
    void next()
    {
        if (m_pos < recordCount())
            ++m_pos;
    }
    // Moves to the next record, back to the first past the last.
    void nextWrapping();
    void moveTo(int index) { m_pos = index; }

    // Moves to the first record whose field equals the value (text compared without regard to case).
    // Returns false, and leaves the cursor where it was, when none does.
    bool findFirst(const QString& field, const QVariant& value);
    // Same with any test on the record.
    bool findFirst(const std::function<bool(const QSqlRecord&)>& test);

    // Value of a field of the current record (name in any case); invalid when off the set.
    QVariant value(const QString& field) const;
    const QSqlRecord* current() const;
    // The record at `index` (0-based), without moving the cursor; nullptr off the set.
    const QSqlRecord* recordAt(int index) const
    {
        return index >= 0 && index < recordCount() ? &m_rows[std::size_t(index)] : nullptr;
    }

    // Edit and store: writes one field of the current record at once.
    bool setValue(const QString& field, const QVariant& value);
    // Appends a record with the given field values; the cursor moves onto it.
    bool addRecord(const QVariantMap& values);

    const QString& tableName() const { return m_table; }

    // One field of every record as numbers (0 where it is not a number or not there), in the set's order.
    // Kept until the set is loaded again or edited, so that asking again costs nothing.
    QList<int> intColumn(const QString& field) const;

private:
    bool load(Database& db, const QString& select, const QVariantList& values);

    Database* m_db {nullptr};
    QString m_table;
    std::vector<QSqlRecord> m_rows;
    std::vector<qint64> m_rowIds;
    int m_pos {0};
    // intColumn's last answer, for the field named.
    mutable QString m_columnField;
    mutable QList<int> m_column;
    mutable bool m_columnKept {false};
};
