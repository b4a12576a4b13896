#include "store/SettingsTable.h"

#include <QDateTime>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace {
using S = SettingStore;

const std::array kTable = std::to_array<SettingDef>({
    // General: the installation's records.
    {S::General, u"ChoixUtilisateur", u"UnomUtilisateur", u"Utilisateur1"_s},
    {S::General, u"Utilisateur1", u"UnomUtilisateur", u"Apprenant"_s},
    {S::General, u"Utilisateur1", u"UdefUtilisateur", 1},
    {S::General, u"Utilisateur2", u"UnomUtilisateur", QString()},
    {S::General, u"Utilisateur2", u"UdefUtilisateur", 0},
    {S::General, u"Utilisateur3", u"UnomUtilisateur", QString()},
    {S::General, u"Utilisateur3", u"UdefUtilisateur", 0},
    {S::General, u"Utilisateur4", u"UnomUtilisateur", QString()},
    {S::General, u"Utilisateur4", u"UdefUtilisateur", 0},
    {S::General, u"Utilisateur5", u"UnomUtilisateur", QString()},
    {S::General, u"Utilisateur5", u"UdefUtilisateur", 0},
    {S::General, u"PathData", u"GTxt", QString()},
    {S::General, u"PathLogiciel", u"GTxt", QString()},
    {S::General, u"CouleurDeFond", u"GNum", 1},
    {S::General, u"Presentation", u"GNum", 0},
    {S::General, u"MseLangue1", u"GNum", 4},
    {S::General, u"MseLangue2", u"GNum", 5},

    // User tables: one record per key.
    {S::User, u"AideEnLigneActif", u"Log", -1},
    {S::User, u"AideVocaleActif", u"Num", 1},
    {S::User, u"EntendreMauvaisresultat", u"Log", 0},
    {S::User, u"ChoixDesTextes", u"Txt", u"Fam111111111"_s},
    {S::User, u"CaractereVoir", u"Num", 1},
    {S::User, u"TypeClavier", u"Num", 1},
    {S::User, u"ClavierMarque", u"Log", -1},
    {S::User, u"BarreIconVoir", u"Log", -1},
    {S::User, u"TypeResultat", u"Num", 1},
    {S::User, u"LogoPrincipaleFixe", u"Log", 0},
    {S::User, u"HorlogeAfficher", u"Log", -1},
    {S::User, u"ChoixHorloge", u"Num", 1},
    {S::User, u"HorlogeCouleur", u"Num", 3},
    {S::User, u"TimeurLogoBouge", u"Log", -1},
    {S::User, u"TimeurLogoBougeNum", u"Num", 0},
    {S::User, u"TimeurActif", u"Log", 0},
    {S::User, u"TimeurTouteSession", u"Log", 0},
    {S::User, u"TimeurReglage", u"Tim", QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
    {S::User, u"TimeurTempsEnCours", u"Num", 0},
    {S::User, u"Langue1", u"Txt", u"FR"_s},
    {S::User, u"Langue2", u"Txt", u"GB"_s},
    {S::User, u"Langue3", u"Txt", u"DL"_s},
    {S::User, u"Langue1Entendre", u"Num", 1},
    {S::User, u"Langue2Entendre", u"Num", 1},
    {S::User, u"Langue3Entendre", u"Num", 1},
    {S::User, u"LangueCHEntendre", u"Num", 1},
    {S::User, u"LangueDLEntendre", u"Num", 1},
    {S::User, u"LangueESEntendre", u"Num", 1},
    {S::User, u"LangueFREntendre", u"Num", 1},
    {S::User, u"LangueGBEntendre", u"Num", 1},
    {S::User, u"Langue1Niveau", u"Num", 3},
    {S::User, u"Langue2Niveau", u"Num", 1},
    {S::User, u"Langue3Niveau", u"Num", 1},
    {S::User, u"Langue3Utilise", u"Num", 1},
    {S::User, u"JockerImageNum", u"Num", 1},
    {S::User, u"JockerPendu", u"Num", 1},
    {S::User, u"JockerAnagramme", u"Num", 1},
    {S::User, u"JockerChenille", u"Num", 1},
    {S::User, u"JockerFouillis", u"Num", 1},
    {S::User, u"JockerMotCasse", u"Num", 1},
    {S::User, u"JockerPuzzle", u"Num", 1},
    {S::User, u"JockerMotCache", u"Num", 1},
    {S::User, u"JockerMotImage", u"Num", 1},
    {S::User, u"AleatoireChoix", u"Txt", u"OOOOOOOO"_s},
    {S::User, u"PauseTempo", u"Num", 5},
    {S::User, u"PauseAffichage", u"Log", -1},
    {S::User, u"PathData", u"Txt", QString()},
});

bool same(const char16_t* a, const QString& b)
{
    return QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

std::span<const SettingDef> TableDesReglages()
{
    return kTable;
}

const SettingDef* TrouveReglageGeneral(const QString& ident, const QString& field)
{
    for (const SettingDef& d : kTable) {
        if (d.store == S::General && same(d.name, ident) && same(d.field, field))
            return &d;
    }
    return nullptr;
}

const SettingDef* TrouveReglageUtilisateur(const QString& key)
{
    for (const SettingDef& d : kTable) {
        if (d.store == S::User && same(d.name, key))
            return &d;
    }
    return nullptr;
}

namespace Reglages {
QString nomTableUtilisateur(int slot)
{
    return u"Utilisateur%1"_s.arg(slot);
}

int slotUtilisateur(const QString& tableName)
{
    for (int slot = 1; slot <= kNombreUtilisateurs; ++slot) {
        if (tableName.compare(nomTableUtilisateur(slot), Qt::CaseInsensitive) == 0)
            return slot;
    }
    return 0;
}

const QStringList& champsGeneral()
{
    static const QStringList fields {u"GIdent"_s,          u"GNum"_s,           u"GTxt"_s, u"GLog"_s,
                                     u"UnomUtilisateur"_s, u"UdefUtilisateur"_s};
    return fields;
}
} // namespace Reglages
