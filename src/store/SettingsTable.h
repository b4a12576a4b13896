#pragma once

#include <QString>
#include <QVariant>

#include <span>

// The one declared list of every setting: where it lives, its kind and the value a newly configured
// user receives. The setup program builds the delivered settings database from it, and the stores
// answer it for a record or a field that is missing.
enum class SettingStore { General, User };

struct SettingDef
{
    SettingStore store;
    const char16_t* name; // GIdent of a General record, or FZXnom of a user key
    const char16_t* field; // General: the field; user tables: the kind "Log", "Num", "Txt", "Tim"
    QVariant wizard; // value of a new configuration
};

// All General records and all user keys.
std::span<const SettingDef> TableDesReglages();

// The definition of a General field or a user key, any case; nullptr when unknown.
const SettingDef* TrouveReglageGeneral(const QString& ident, const QString& field);
const SettingDef* TrouveReglageUtilisateur(const QString& key);

// Names of the settings tables and their fields.
namespace Reglages {
inline constexpr int kNombreUtilisateurs = 5;
QString nomTableUtilisateur(int slot); // "Utilisateur1" … "Utilisateur5"
// Slot 1..5 of a user table name (any case), or 0 when the name is none of the five.
int slotUtilisateur(const QString& tableName);
// The General fields, as the database spells them.
const QStringList& champsGeneral();
} // namespace Reglages
