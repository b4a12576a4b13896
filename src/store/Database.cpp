#include "store/Database.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {
// SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file.
bool isBusy(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xFF; // extended codes keep the primary one low
    return ok && (code == 5 || code == 6);
}

QString newConnectionName()
{
    static QAtomicInteger<int> counter {0};
    return u"vocarelle-db-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}
} // namespace

Database::Database(const QString& path, const QString& connectionName)
    : m_path(path)
    , m_connectionName(connectionName)
    , m_db(QSqlDatabase::addDatabase(u"QSQLITE"_s, connectionName))
{
    m_db.setDatabaseName(path);
}

Database::~Database()
{
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::unique_ptr<Database> Database::open(const QString& path, Mode mode, Status* status,
                                         const QStringList& checkedWhenUsed)
{
    auto set = [status](Status s) {
        if (status)
            *status = s;
    };
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        set(Status::Missing);
        return nullptr;
    }
    if (!info.isReadable()) {
        set(Status::Unreadable);
        return nullptr;
    }
    std::unique_ptr<Database> db(new Database(path, newConnectionName()));
    QString options = u"QSQLITE_BUSY_TIMEOUT=2000"_s;
    if (mode == Mode::ReadOnly)
        options += u";QSQLITE_OPEN_READONLY"_s;
    db->m_db.setConnectOptions(options);
    if (!db->m_db.open()) {
        set(Status::Unreadable);
        return nullptr;
    }
    // A query that fails: the file is held by another program, or it is no sound database.
    const auto refused = [&set](const QSqlQuery& q) {
        set(isBusy(q.lastError()) ? Status::Busy : Status::NotADatabase);
        return nullptr;
    };
    // SQLite opens anything lazily: reading the schema is what tells a database from another file, and
    // the quick check of every page finds a damaged one (a few milliseconds on files of this size).
    QSqlQuery probe(db->m_db);
    if (!probe.exec(u"SELECT count(*) FROM sqlite_master"_s) || !probe.next())
        return refused(probe);
    probe.finish();
    // The whole file, or each table but those checked when used.
    QStringList checks {u"PRAGMA quick_check"_s};
    if (!checkedWhenUsed.isEmpty()) {
        QStringList tables;
        bool leftOut = false;
        if (!probe.exec(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s))
            return refused(probe);
        while (probe.next()) {
            const QString table = probe.value(0).toString();
            if (checkedWhenUsed.contains(table, Qt::CaseInsensitive))
                leftOut = true;
            else
                tables << u"PRAGMA quick_check(%1)"_s.arg(quoted(table));
        }
        probe.finish();
        if (leftOut)
            checks = tables;
    }
    for (const QString& statement : std::as_const(checks)) {
        QSqlQuery check(db->m_db);
        if (!check.exec(statement) || !check.next())
            return refused(check);
        if (check.value(0).toString() != u"ok"_s) {
            db->m_lastError = check.value(0).toString();
            set(Status::NotADatabase);
            return nullptr;
        }
    }
    if (mode == Mode::ReadWrite) {
        QSqlQuery pragma(db->m_db);
        // Each write is its own transaction, synced to disk before the call returns.
        pragma.exec(u"PRAGMA synchronous = FULL"_s);
    }
    set(Status::Ok);
    return db;
}

void Database::prepareDriver()
{
    const QString name = newConnectionName();
    {
        QSqlDatabase memory = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        memory.setDatabaseName(u":memory:"_s);
        memory.open();
        memory.close();
    }
    QSqlDatabase::removeDatabase(name);
}

std::unique_ptr<Database> Database::create(const QString& path)
{
    if (QFileInfo::exists(path))
        return nullptr;
    std::unique_ptr<Database> db(new Database(path, newConnectionName()));
    if (!db->m_db.open())
        return nullptr;
    QSqlQuery pragma(db->m_db);
    pragma.exec(u"PRAGMA synchronous = FULL"_s);
    return db;
}

bool Database::createAside(const QString& path, const std::function<bool(Database&, QString*)>& fill, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString temp = path + u".part"_s;
    QFile::remove(temp);
    {
        auto db = create(temp);
        if (!db)
            return fail(u"création impossible de %1"_s.arg(temp));
        QString why;
        if (!fill(*db, &why)) {
            db.reset();
            QFile::remove(temp);
            return fail(why);
        }
    }
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        return fail(u"impossible de renommer %1"_s.arg(temp));
    }
    return true;
}

QString Database::tableName(const QString& anyCase) const
{
    // Every read of a setting names its table: the schema is asked once per name.
    const QString cacheKey = anyCase.toLower();
    if (auto it = m_tableCache.constFind(cacheKey); it != m_tableCache.constEnd())
        return *it;
    QSqlQuery q(m_db);
    q.prepare(u"SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? COLLATE NOCASE"_s);
    q.addBindValue(anyCase);
    if (!q.exec() || !q.next())
        return {}; // not kept: the table may be created later
    const QString real = q.value(0).toString();
    m_tableCache.insert(cacheKey, real);
    return real;
}

QStringList Database::columns(const QString& table) const
{
    const QString cacheKey = table.toLower();
    if (auto it = m_columnCache.constFind(cacheKey); it != m_columnCache.constEnd())
        return *it;
    QStringList names;
    const QString real = tableName(table);
    if (real.isEmpty())
        return names;
    QSqlQuery q(m_db);
    // Table names cannot be bound; this one comes from the schema itself.
    if (q.exec(u"PRAGMA table_info(%1)"_s.arg(quoted(real)))) {
        while (q.next())
            names << q.value(1).toString();
    }
    m_columnCache.insert(cacheKey, names);
    return names;
}

QString Database::columnName(const QString& table, const QString& anyCase) const
{
    for (const QString& c : columns(table)) {
        if (c.compare(anyCase, Qt::CaseInsensitive) == 0)
            return c;
    }
    return {};
}

bool Database::readsToEnd(const QString& table, qint64* records)
{
    const QString real = tableName(table);
    const QStringList names = columns(real);
    if (real.isEmpty() || names.isEmpty())
        return false;
    // length() reads a text to its last character, overflow pages included; the names come from the
    // file's own schema.
    QStringList reads {u"count(*)"_s};
    for (const QString& c : names)
        reads << u"sum(length(%1))"_s.arg(quoted(c));
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT %1 FROM %2"_s.arg(reads.join(u", "_s), quoted(real))) || !q.next()) {
        m_lastError = q.lastError().text();
        return false;
    }
    if (records)
        *records = q.value(0).toLongLong();
    return true;
}

QString Database::quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(u'"', u"\"\""_s);
    return u'"' + q + u'"';
}
