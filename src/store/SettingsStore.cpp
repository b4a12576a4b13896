/*
 * Keeps the settings in an SQL database: it opens an existing file after reading each of its
 * tables to the end, builds a new file aside from the table of settings, and reads and writes
 * keyed records in the General table and the user tables. A read takes the first record, by rowid,
 * whose key matches without regard to case, and falls back to the setting's wizard value when
 * there is none. A write updates that same record only when the value differs, and inserts a
 * record when none exists. Each public write reports through noteWrite, so a failure inside
 * transaction() rolls back the whole confirmation. The cached schema is invalidated whenever a
 * table or column may have appeared or vanished.
 */
#include "store/SettingsStore.h"

#include "store/Review.h"
#include "store/SettingsTable.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {
// Names of the General table, its key column and the key column of every user table, as the code
// spells them; the file's own spelling is looked up through tableName and columnName.
const QString kGeneral = u"General"_s;
const QString kGIdent = u"GIdent"_s;
const QString kFZXnom = u"FZXnom"_s;

// Returns the entry of `names` that equals `anyCase` without regard to case, spelled as in the
// list (for example "gnum" gives "GNum"), or an empty string when none matches; callers take empty
// as a refusal.
QString canonical(const QStringList& names, const QString& anyCase)
{
    for (const QString& n : names) {
        if (n.compare(anyCase, Qt::CaseInsensitive) == 0)
            return n;
    }
    return {};
}

// GNum, GLog and UdefUtilisateur hold integers; every other General field, GIdent, GTxt and
// UnomUtilisateur among them, is text. The same answer types a column added later and converts
// what is read.
QString sqlTypeOfGeneralField(const QString& field)
{
    if (field == u"GNum"_s || field == u"GLog"_s || field == u"UdefUtilisateur"_s)
        return u"INTEGER"_s;
    return u"TEXT"_s;
}

// Expects a kind already put in canonical form by NormaliseGenre, because the comparison here is
// case-sensitive.
QString sqlTypeOfKind(const QString& kind)
{
    return (kind == u"Num"_s || kind == u"Log"_s) ? u"INTEGER"_s : u"TEXT"_s;
}

// The statement creating a user table with its usual fields.
QString createUserTable(const QString& table)
{
    return u"CREATE TABLE %1 (FZXnom TEXT, FZXTxt TEXT, FZXNum INTEGER, FZXLog INTEGER, FZXTim TEXT)"_s.arg(
        Database::quoted(table));
}

// Date-times are stored as ISO text, which the Tim branch of ConvertitGenre parses back, and
// booleans as -1 or 0, the Log convention. Every other value is bound unchanged.
QVariant storable(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(Qt::ISODate);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    return value;
}

// A null integer field reads 0 and a text that is not a number reads 0 through toInt; a null text
// field reads as an empty string, never as a null value.
QVariant convertGeneral(const QVariant& raw, const QString& field)
{
    if (sqlTypeOfGeneralField(field) == u"INTEGER"_s)
        return raw.isNull() ? QVariant(0) : QVariant(raw.toInt());
    return raw.isNull() ? QVariant(QString()) : QVariant(raw.toString());
}

// Fills a new settings file: its tables, one General record per identifier and every key of the five
// user tables, each with its wizard value.
bool writeDefaults(Database& db, const QString& pathData, QString* why)
{
    // Stores the reason and returns false, so that each step can end the build with a single
    // return.
    auto fail = [why](const QString& reason) {
        *why = reason;
        return false;
    };
    // Only the two data-path settings, the General one and the user one, compared by address, take
    // the path given to createDefault; every other setting takes its wizard value.
    auto wizard = [&pathData](const SettingDef& d) {
        return &d == &Reglage::PathData || &d == &Reglage::UtilisateurPathData ? QVariant(pathData) : d.wizard;
    };
    QSqlDatabase& c = db.connection();
    QSqlQuery q(c);
    QStringList statements {
        u"CREATE TABLE General (GIdent TEXT, GNum INTEGER, GTxt TEXT, GLog INTEGER, UnomUtilisateur TEXT, "
        "UdefUtilisateur INTEGER)"_s,
        u"CREATE TABLE StatistiquesTable (Acces INTEGER, utilisateur TEXT, resultat INTEGER, "
        "resultatMoyen INTEGER, tempspasse INTEGER, Date TEXT)"_s};
    for (int slot = 1; slot <= Reglages::kNombreUtilisateurs; ++slot)
        statements << createUserTable(Reglages::nomTableUtilisateur(slot));
    // The whole build runs in one transaction, committed only at the end; any failed step returns
    // before the commit.
    c.transaction();
    for (const QString& s : statements) {
        if (!q.exec(s))
            return fail(q.lastError().text());
    }
    // One General record per identifier, its fields gathered from the table of settings.
    QStringList idents;
    // Idents are gathered first, in table order and without duplicates, because kNoms and kDefinis
    // share idents: Utilisateur1 gets one row, whose UnomUtilisateur ("Apprenant") and
    // UdefUtilisateur (1) are then filled by two separate UPDATEs.
    for (const SettingDef* d : TableDesReglages()) {
        if (d->store == SettingStore::General && !idents.contains(d->nameText()))
            idents << d->nameText();
    }
    for (const QString& ident : idents) {
        // Each row starts with zeros and empty texts, so a field that no setting fills is not
        // null.
        q.prepare(u"INSERT INTO General (GIdent, GNum, GTxt, GLog, UnomUtilisateur, UdefUtilisateur) "
                  "VALUES (?, 0, '', 0, '', 0)"_s);
        q.addBindValue(ident);
        if (!q.exec())
            return fail(q.lastError().text());
    }
    for (const SettingDef* d : TableDesReglages()) {
        if (d->store != SettingStore::General)
            continue;
        // The field name comes from the table of settings and is placed into the statement as it
        // is; only the values are bound.
        q.prepare(u"UPDATE General SET %1 = ? WHERE GIdent = ?"_s.arg(d->fieldText()));
        q.addBindValue(storable(wizard(*d)));
        q.addBindValue(d->nameText());
        if (!q.exec())
            return fail(q.lastError().text());
    }
    // Every user table gets one record per user key, with only its FZX column of that kind set;
    // the other four columns stay null, which LitUtilisateurDe reads as missing.
    for (int slot = 1; slot <= Reglages::kNombreUtilisateurs; ++slot) {
        for (const SettingDef* d : TableDesReglages()) {
            if (d->store != SettingStore::User)
                continue;
            q.prepare(u"INSERT INTO %1 (FZXnom, FZX%2) VALUES (?, ?)"_s.arg(Reglages::nomTableUtilisateur(slot),
                                                                            d->fieldText()));
            q.addBindValue(d->nameText());
            q.addBindValue(storable(wizard(*d)));
            if (!q.exec())
                return fail(q.lastError().text());
        }
    }
    if (!c.commit())
        return fail(c.lastError().text());
    return true;
}
} // namespace

// Any other kind, the empty string included, gives an empty result, which every caller treats as a
// refusal.
QString NormaliseGenre(const QString& kind)
{
    static const QStringList kinds {u"Log"_s, u"Num"_s, u"Txt"_s, u"Tim"_s};
    return canonical(kinds, kind);
}

// Log reads as -1 for any non-zero value and 0 otherwise; Num is cut to 16 bits, so 70000 reads
// 4464. Txt reads null as an empty string, and an unknown kind returns the raw value untouched.
QVariant ConvertitGenre(const QVariant& raw, const QString& kind)
{
    const QString k = NormaliseGenre(kind);
    if (k == u"Log"_s)
        return QVariant::fromValue<qint16>(raw.toLongLong() != 0 ? qint16(-1) : qint16(0));
    if (k == u"Num"_s)
        return QVariant::fromValue<qint16>(qint16(raw.toLongLong()));
    if (k == u"Txt"_s)
        return raw.isNull() ? QString() : raw.toString();
    if (k == u"Tim"_s) {
        if (raw.typeId() == QMetaType::QDateTime)
            return raw;
        // A text that is empty or not ISO gives 30 Dec 1899 at midnight, the same instant as the
        // TimeurReglage wizard value.
        QDateTime t = QDateTime::fromString(raw.toString(), Qt::ISODate);
        return t.isValid() ? t : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    }
    return raw;
}

SettingsStore::SettingsStore(std::unique_ptr<Database> db)
    : m_db(std::move(db))
{
}

QStringList SettingsStore::checkedWhenUsed()
{
    // This list is handed to Database::open at 297, so the review history table is left out of the
    // check made at opening.
    return {QString::fromUtf16(Review::kHistoryTable)};
}

std::unique_ptr<SettingsStore> SettingsStore::open(const QString& path, Database::Status* status)
{
    auto db = Database::open(path, Database::Mode::ReadWrite, status, checkedWhenUsed());
    if (!db)
        return nullptr;
    // Every kind of failure after the file has opened is reported as NotADatabase.
    auto damaged = [status] {
        if (status)
            *status = Database::Status::NotADatabase;
        return nullptr;
    };
    // A file without a General table is not taken as a settings file.
    if (db->tableName(kGeneral).isEmpty())
        return damaged();
    // Every table read to its end once: a record that cannot be read would otherwise pass for a
    // missing one, and the learner would play on wizard values without knowing it.
    QStringList tables {kGeneral, u"StatistiquesTable"_s};
    for (int slot = 1; slot <= Reglages::kNombreUtilisateurs; ++slot)
        tables << Reglages::nomTableUtilisateur(slot);
    for (const QString& table : std::as_const(tables)) {
        // A user table or statistics table that is missing is skipped rather than refused: write
        // creates a missing user table the first time one of its keys is stored.
        if (db->tableName(table).isEmpty())
            continue;
        if (!db->readsToEnd(table))
            return damaged();
    }
    return std::make_unique<SettingsStore>(std::move(db));
}

// Refuses a path that already exists before anything is written, so an existing file is never
// overwritten.
bool SettingsStore::createDefault(const QString& path, const QString& pathData, QString* error)
{
    if (QFileInfo::exists(path)) {
        if (error)
            *error = u"le fichier existe déjà"_s;
        return false;
    }
    return Database::createAside(
        path, [&pathData](Database& db, QString* why) { return writeDefaults(db, pathData, why); }, error);
}

// Stores the canonical spelling, so "utilisateur3" selects "Utilisateur3". A slot of 0 means the
// name is not one of the user tables.
bool SettingsStore::OuvreBaseUtilisateur(const QString& table)
{
    const int slot = Reglages::slotUtilisateur(table);
    if (slot == 0)
        return false;
    m_userTable = Reglages::nomTableUtilisateur(slot);
    return true;
}

// Returns an invalid QVariant when the table, the field or the key column is missing, when no
// record matches or when the query fails. Callers tell "missing" (invalid) apart from "stored"
// (valid). Among records whose keys differ only in case, the lowest rowid wins.
QVariant SettingsStore::read(const QString& table, const QString& keyField, const QString& key, const QString& field)
{
    const QString realTable = m_db->tableName(table);
    const QString column = realTable.isEmpty() ? QString() : m_db->columnName(realTable, field);
    const QString keyColumn = realTable.isEmpty() ? QString() : m_db->columnName(realTable, keyField);
    if (column.isEmpty() || keyColumn.isEmpty())
        return {};
    QSqlQuery q(m_db->connection());
    q.prepare(u"SELECT %1 FROM %2 WHERE %3 = ? COLLATE NOCASE ORDER BY rowid LIMIT 1"_s.arg(
        Database::quoted(column), Database::quoted(realTable), Database::quoted(keyColumn)));
    q.addBindValue(key);
    if (!q.exec() || !q.next())
        return {};
    // A record that exists with an empty field answers an empty value, not the default.
    QVariant v = q.value(0);
    if (v.isNull())
        v = QVariant(QString());
    return v;
}

// The schema is invalidated even when ALTER fails. A column added inside a transaction disappears
// on rollback, which is why transaction() invalidates the schema again.
bool SettingsStore::ensureColumn(const QString& table, const QString& field, const QString& sqlType)
{
    if (!m_db->columnName(table, field).isEmpty())
        return true;
    QSqlQuery q(m_db->connection());
    const bool ok
        = q.exec(u"ALTER TABLE %1 ADD COLUMN %2 %3"_s.arg(Database::quoted(table), Database::quoted(field), sqlType));
    m_db->invalidateSchema();
    return ok;
}

bool SettingsStore::write(const QString& table, const QString& keyField, const QString& key, const QString& field,
                          const QVariant& value)
{
    QString realTable = m_db->tableName(table);
    // Any missing table is created here with the user fields. EcritGeneral checks that General
    // exists before it calls write, so only user tables reach this path.
    if (realTable.isEmpty()) {
        // A user table missing from an older file: created with the usual fields.
        QSqlQuery create(m_db->connection());
        if (!create.exec(createUserTable(table)))
            return false;
        m_db->invalidateSchema();
        realTable = m_db->tableName(table);
    }
    const QString column = m_db->columnName(realTable, field);
    const QString keyColumn = m_db->columnName(realTable, keyField);
    if (column.isEmpty() || keyColumn.isEmpty())
        return false;
    // Picks the same record that read picks: the lowest rowid whose key matches without regard to
    // case.
    const QString record = u"(SELECT rowid FROM %1 WHERE %2 = ? COLLATE NOCASE ORDER BY rowid LIMIT 1)"_s.arg(
        Database::quoted(realTable), Database::quoted(keyColumn));
    // A value stored again as it is changes no page: nothing is written, and nothing waits for the disk.
    QSqlQuery q(m_db->connection());
    // IS NOT treats null as a value, so writing 0 into a null field still updates it, while
    // storing the value already there affects no row.
    q.prepare(u"UPDATE %1 SET %2 = ? WHERE rowid = %3 AND %2 IS NOT ?"_s.arg(Database::quoted(realTable),
                                                                             Database::quoted(column), record));
    q.addBindValue(storable(value));
    q.addBindValue(key);
    q.addBindValue(storable(value));
    if (!q.exec()) {
        m_db->setLastError(q.lastError().text());
        return false;
    }
    // Zero rows affected means either that the stored value is equal or that no record exists; the
    // SELECT that follows tells which.
    if (q.numRowsAffected() > 0)
        return true;
    QSqlQuery same(m_db->connection());
    same.prepare(u"SELECT 1 FROM %1 WHERE rowid = %2"_s.arg(Database::quoted(realTable), record));
    same.addBindValue(key);
    if (!same.exec()) {
        m_db->setLastError(same.lastError().text());
        return false;
    }
    // The record exists and already holds the value, so the write succeeds without touching the
    // file.
    if (same.next())
        return true;
    // There is no record for this key: a new one is created holding only the key and this field.
    QSqlQuery insert(m_db->connection());
    insert.prepare(u"INSERT INTO %1 (%2, %3) VALUES (?, ?)"_s.arg(
        Database::quoted(realTable), Database::quoted(keyColumn), Database::quoted(column)));
    insert.addBindValue(key);
    insert.addBindValue(storable(value));
    if (!insert.exec()) {
        m_db->setLastError(insert.lastError().text());
        return false;
    }
    return true;
}

// The order is: the stored value; then the wizard value of the General setting with this ident and
// field (CouleurDeFond missing reads 1); then 0 or an empty text for the field's type. An invalid
// value comes back only when the field is not one of the six General fields.
QVariant SettingsStore::LitGeneral(const QString& ident, const QString& field)
{
    const QString f = canonical(Reglages::champsGeneral(), field);
    const QVariant v = f.isEmpty() ? QVariant() : read(kGeneral, kGIdent, ident, f);
    if (v.isValid())
        return convertGeneral(v, f);
    if (const SettingDef* d = TrouveReglageGeneral(ident, field))
        return convertGeneral(d->wizard, QString::fromUtf16(d->field));
    return f.isEmpty() ? QVariant() : convertGeneral(QVariant(), f);
}

// Marks a failed write inside a transaction, so the commit is refused even when the `writes`
// callback ignores the false it got back.
bool SettingsStore::noteWrite(bool ok)
{
    if (!ok && m_inTransaction)
        m_writeFailed = true;
    return ok;
}

bool SettingsStore::transaction(const std::function<bool()>& writes, QString* error)
{
    // A nested call runs its writes inside the outer transaction and records their failure there;
    // it neither commits nor rolls back on its own.
    if (m_inTransaction)
        return noteWrite(writes());
    QSqlDatabase& c = m_db->connection();
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!c.transaction())
        return fail(c.lastError().text());
    m_inTransaction = true;
    m_writeFailed = false;
    // m_inTransaction is cleared before the commit, so a write made after this point is no longer
    // tied to the transaction.
    const bool done = writes();
    m_inTransaction = false;
    if (done && !m_writeFailed && c.commit())
        return true;
    // The reason comes from the connection's error, then from the last error recorded by write,
    // and otherwise from a French fallback: "écriture refusée" when `writes` returned true,
    // "enregistrement interrompu" when it returned false.
    QString why = c.lastError().text().trimmed();
    if (why.isEmpty())
        why = m_db->lastError();
    c.rollback();
    // A column added by the writes is gone with them.
    m_db->invalidateSchema();
    return fail(why.isEmpty() ? (done ? u"écriture refusée"_s : u"enregistrement interrompu"_s) : why);
}

// The detail, when given, goes on a second line in parentheses.
QString MessageEchecEnregistrement(const QString& detail)
{
    QString text = u"L'enregistrement des réglages a échoué : les modifications n'ont pas été gardées."_s;
    if (!detail.isEmpty())
        text += u"\n(%1)"_s.arg(detail);
    return text;
}

// The field must be one of the six General fields, in any case. A missing column is added with the
// type from sqlTypeOfGeneralField, but a missing General table is never created here.
bool SettingsStore::EcritGeneral(const QString& ident, const QString& field, const QVariant& value)
{
    const QString f = canonical(Reglages::champsGeneral(), field);
    if (f.isEmpty() || ident.isEmpty())
        return noteWrite(false);
    const QString table = m_db->tableName(kGeneral);
    if (table.isEmpty() || !ensureColumn(table, f, sqlTypeOfGeneralField(f)))
        return noteWrite(false);
    return noteWrite(write(table, kGIdent, ident, f, value));
}

// The table must be one of the user tables. The value comes from FZX plus the kind, for example
// FZXLog. Because read turns null into an empty string, an empty value in a column that is not Txt
// counts as missing: a null FZXLog for AnimateAnswers reads -1, its wizard value. In Txt, an empty
// string is kept as the value.
QVariant SettingsStore::LitUtilisateurDe(const QString& table, const QString& key, const QString& kind)
{
    const QString k = NormaliseGenre(kind);
    if (k.isEmpty() || Reglages::slotUtilisateur(table) == 0)
        return {};
    const QVariant v = read(table, kFZXnom, key, u"FZX"_s + k);
    if (v.isValid() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty() && k != u"Txt"_s))
        return ConvertitGenre(v, k);
    // The wizard lookup goes by key only, and the result is converted to the kind that was asked
    // for.
    if (const SettingDef* d = TrouveReglageUtilisateur(key))
        return ConvertitGenre(d->wizard, k);
    return ConvertitGenre(QVariant(), k);
}

QVariant SettingsStore::LitUtilisateur(const QString& key, const QString& kind)
{
    return LitUtilisateurDe(m_userTable, key, kind);
}

// For a user setting, fieldText is its kind ("Log", "Num", …); for a General setting it is the
// column name.
QVariant SettingsStore::Lit(const SettingDef& setting)
{
    return setting.store == SettingStore::General ? LitGeneral(setting.nameText(), setting.fieldText())
                                                  : LitUtilisateur(setting.nameText(), setting.fieldText());
}

bool SettingsStore::Ecrit(const SettingDef& setting, const QVariant& value)
{
    return setting.store == SettingStore::General ? EcritGeneral(setting.nameText(), setting.fieldText(), value)
                                                  : EcritUtilisateur(setting.nameText(), setting.fieldText(), value);
}

QVariant SettingsStore::LitDe(const QString& table, const SettingDef& setting)
{
    return LitUtilisateurDe(table, setting.nameText(), setting.fieldText());
}

// When the current user table is missing, no column is added; write then creates the table with
// all five FZX columns under the name held in m_userTable.
bool SettingsStore::EcritUtilisateur(const QString& key, const QString& kind, const QVariant& value)
{
    const QString k = NormaliseGenre(kind);
    if (k.isEmpty() || key.isEmpty())
        return noteWrite(false);
    const QString field = u"FZX"_s + k;
    QString table = m_db->tableName(m_userTable);
    if (!table.isEmpty() && !ensureColumn(table, field, sqlTypeOfKind(k)))
        return noteWrite(false);
    return noteWrite(write(table.isEmpty() ? m_userTable : table, kFZXnom, key, field, value));
}
