#pragma once

#include "store/Database.h"
#include "store/SettingsTable.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// The settings database: the General table of the installation and the five user tables. Every read
// goes to the file and every write is stored at once. Identifiers, keys, field names and kinds are
// matched without regard to case. A record or field missing from the file reads as its wizard value
// and is created by the next write of it.
class SettingsStore
{
public:
    explicit SettingsStore(std::unique_ptr<Database> db);

    // Opens an existing settings database; nullptr with the reason when it cannot be used.
    static std::unique_ptr<SettingsStore> open(const QString& path, Database::Status* status = nullptr);
    // The tables of the file checked as they are used rather than at each opening (Database::open).
    static QStringList checkedWhenUsed();
    // Builds the delivered settings database at `path` (which must not exist): every record and key
    // with its wizard value, user slot 1 active. Written aside and renamed, so a failure leaves no file.
    static bool createDefault(const QString& path, const QString& pathData, QString* error = nullptr);

    // Points the user operations at a user table ("Utilisateur1" … "Utilisateur5", any case).
    // Any other name is refused and the previous table stays.
    bool OuvreBaseUtilisateur(const QString& table);
    QString tableUtilisateur() const { return m_userTable; }

    // A setting of the table of settings (store/SettingsTable.h), in its table: the value stored, or its
    // wizard value when the record is missing; a write goes to the current user's table for a user key.
    QVariant Lit(const SettingDef& setting);
    bool Ecrit(const SettingDef& setting, const QVariant& value);
    // A user key of another user's table, without moving the current one.
    QVariant LitDe(const QString& table, const SettingDef& setting);

    // The same by name, for a record the table of settings does not list, or to read the file as it is.
    QVariant LitGeneral(const QString& ident, const QString& field);
    bool EcritGeneral(const QString& ident, const QString& field, const QVariant& value);
    // Kinds: "Log" (read as -1/0), "Num" (16-bit integer), "Txt" (text), "Tim" (date-time).
    QVariant LitUtilisateur(const QString& key, const QString& kind);
    bool EcritUtilisateur(const QString& key, const QString& kind, const QVariant& value);

    // Reads a key of another user's table without moving the current one.
    QVariant LitUtilisateurDe(const QString& table, const QString& key, const QString& kind);

    // Runs the writes of one confirmation ("Ok", "Terminer", quitting) as a whole: they are committed
    // together only when every write succeeded and `writes` returned true; otherwise none of them is
    // kept and the reason goes to `error`. A transaction asked for inside another one joins it.
    bool transaction(const std::function<bool()>& writes, QString* error = nullptr);

    Database& database() { return *m_db; }

private:
    QVariant read(const QString& table, const QString& keyField, const QString& key, const QString& field);
    bool write(const QString& table, const QString& keyField, const QString& key, const QString& field,
               const QVariant& value);
    bool ensureColumn(const QString& table, const QString& field, const QString& sqlType);
    bool noteWrite(bool ok);

    std::unique_ptr<Database> m_db;
    QString m_userTable {QStringLiteral("Utilisateur1")};
    bool m_inTransaction {false};
    bool m_writeFailed {false};
};

// The French message shown when the settings could not be saved, with the reason given.
QString MessageEchecEnregistrement(const QString& detail);

// Canonical spelling of a user kind ("txt" → "Txt"), empty when it is none of the four.
QString NormaliseGenre(const QString& kind);
// Converts a raw stored value to the type of its kind.
QVariant ConvertitGenre(const QVariant& raw, const QString& kind);
