#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

// One SQLite file opened through its own named Qt SQL connection. Table and field names are matched
// without regard to case against the file's own schema, so callers may spell them as they like; values
// always travel as bound parameters.
class Database
{
public:
    enum class Mode { ReadWrite, ReadOnly };
    // NotADatabase: not a database, or a damaged one (SQLite's quick check failed); Busy: another
    // program holds the file locked.
    enum class Status { Ok, Missing, Unreadable, NotADatabase, Busy };

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file and checks that it is a sound database: its schema reads and SQLite's quick
    // check of every page passes. Never creates nor changes a file. The tables named in `checkedWhenUsed`
    // (names in any case), with their indexes, are left out of that check: journals that only grow, whose
    // pages SQLite checks as it reads or writes them, and which would otherwise make every opening
    // slower year after year.
    static std::unique_ptr<Database> open(const QString& path, Mode mode, Status* status = nullptr,
                                          const QStringList& checkedWhenUsed = {});
    // Loads the database driver and starts SQLite, which the first open would otherwise do: called
    // while the program waits anyway.
    static void prepareDriver();
    // Creates a new, empty database file (the file must not exist yet).
    static std::unique_ptr<Database> create(const QString& path);
    // Builds a new database file at `path` through `fill`: it is written aside as "<path>.part" and
    // renamed over `path` only once `fill` returned true, so a failed build leaves no part file and
    // whatever `path` held before. The reason of a failure goes to `error`.
    static bool createAside(const QString& path, const std::function<bool(Database& db, QString* error)>& fill,
                            QString* error = nullptr);

    QSqlDatabase& connection() { return m_db; }
    const QString& path() const { return m_path; }

    // Name of the table as the file spells it, or an empty string when the file has no such table.
    QString tableName(const QString& anyCase) const;
    // Names of the columns of a table, as the file spells them.
    QStringList columns(const QString& table) const;
    // Column as the file spells it, or an empty string.
    QString columnName(const QString& table, const QString& anyCase) const;

    // Reads every value of every record of a table, inside SQLite, and gives the number of records: a
    // record that cannot be read makes it false, where a plain walk would end early as at the table's
    // end. False too when the table is missing.
    bool readsToEnd(const QString& table, qint64* records = nullptr);

    // Quoted identifier for SQL text; only ever used with names taken from the file's own schema.
    static QString quoted(const QString& identifier);

    // Forgets the cached schema after the caller changed it.
    void invalidateSchema()
    {
        m_tableCache.clear();
        m_columnCache.clear();
    }

    QString lastError() const { return m_lastError; }
    void setLastError(const QString& e) { m_lastError = e; }

private:
    Database(const QString& path, const QString& connectionName);

    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    QString m_lastError;
    mutable QHash<QString, QString> m_tableCache;
    mutable QHash<QString, QStringList> m_columnCache;
};
