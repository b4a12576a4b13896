/*
 * Defines the table of settings: one SettingDef for each General record and for each user key,
 * holding its store, its name, its field or kind, its wizard value and, for most of them, a
 * Session member. kTable lists them all in one order; writeDefaults builds a new file in that
 * order, and TrouveReglageGeneral and TrouveReglageUtilisateur search it for the wizard value of a
 * missing record. The accessors by slot clamp their argument or return null, so they never index
 * outside their arrays. Reglages maps slot numbers to user table names and back, and lists the
 * General columns.
 */
#include "store/SettingsTable.h"

#include "core/Session.h"

#include <QStringList>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {
using S = SettingStore;
} // namespace

namespace Reglage {
// General: the installation's records.
const SettingDef ChoixUtilisateur {S::General, u"ChoixUtilisateur", u"UnomUtilisateur", u"Utilisateur1"_s,
                                   &Session::UtilisateurCourant};
// The empty wizard value is replaced in a new file by the path given to createDefault, matched by
// address in writeDefaults; UtilisateurPathData at 709 is handled the same way.
const SettingDef PathData {S::General, u"PathData", u"GTxt", QString(), &Session::PathData};
const SettingDef PathLogiciel {S::General, u"PathLogiciel", u"GTxt", QString()};
const SettingDef CouleurDeFond {S::General, u"CouleurDeFond", u"GNum", 1, &Session::CouleurDeFond};
const SettingDef Presentation {S::General, u"Presentation", u"GNum", 0};
const SettingDef MseLangue1 {S::General, u"MseLangue1", u"GNum", 4};
const SettingDef MseLangue2 {S::General, u"MseLangue2", u"GNum", 5};

namespace {
// The five records share the field UnomUtilisateur and differ by ident; only slot 1 has a name.
// Together with kDefinis, which uses the same idents with field UdefUtilisateur, each ident's row
// holds a name and a defined flag, and only slot 1 is defined (1).
const std::array<SettingDef, 5> kNoms {{
    {S::General, u"Utilisateur1", u"UnomUtilisateur", u"Apprenant"_s},
    {S::General, u"Utilisateur2", u"UnomUtilisateur", QString()},
    {S::General, u"Utilisateur3", u"UnomUtilisateur", QString()},
    {S::General, u"Utilisateur4", u"UnomUtilisateur", QString()},
    {S::General, u"Utilisateur5", u"UnomUtilisateur", QString()},
}};
const std::array<SettingDef, 5> kDefinis {{
    {S::General, u"Utilisateur1", u"UdefUtilisateur", 1},
    {S::General, u"Utilisateur2", u"UdefUtilisateur", 0},
    {S::General, u"Utilisateur3", u"UdefUtilisateur", 0},
    {S::General, u"Utilisateur4", u"UdefUtilisateur", 0},
    {S::General, u"Utilisateur5", u"UdefUtilisateur", 0},
}};
} // namespace

// User tables: one record per key.
const SettingDef AideEnLigneActif {S::User, u"AideEnLigneActif", u"Log", -1, &Session::AideEnLigneActif};
const SettingDef AideVocaleActif {S::User, u"AideVocaleActif", u"Num", 1, &Session::AideVocaleActif};
const SettingDef EntendreMauvaisresultat {S::User, u"EntendreMauvaisresultat", u"Log", 0,
                                          &Session::EntendreMauvaisresultat};
const SettingDef ChoixDesTextes {S::User, u"ChoixDesTextes", u"Txt", u"Fam111111111"_s, &Session::ChoixDesTextes};
const SettingDef CaractereVoir {S::User, u"CaractereVoir", u"Num", 1, &Session::CaractereVoir};
const SettingDef TypeClavier {S::User, u"TypeClavier", u"Num", 1, &Session::TypeClavier};
const SettingDef ClavierMarque {S::User, u"ClavierMarque", u"Log", -1, &Session::ClavierMarque};
const SettingDef BarreIconVoir {S::User, u"BarreIconVoir", u"Log", -1, &Session::BarreIconVoir};
const SettingDef TypeResultat {S::User, u"TypeResultat", u"Num", 1, &Session::TypeResultat};
const SettingDef LogoPrincipaleFixe {S::User, u"LogoPrincipaleFixe", u"Log", 0, &Session::LogoPrincipaleFixe};
// Added: answers glow or shake on the board ("Affichage" › "Animer les réponses"); a user table written
// before it reads the default, on.
const SettingDef AnimateAnswers {S::User, u"AnimateAnswers", u"Log", -1, &Session::AnimateAnswers};
const SettingDef HorlogeAfficher {S::User, u"HorlogeAfficher", u"Log", -1, &Session::HorlogeAfficher};
const SettingDef ChoixHorloge {S::User, u"ChoixHorloge", u"Num", 1, &Session::ChoixHorloge};
const SettingDef HorlogeCouleur {S::User, u"HorlogeCouleur", u"Num", 3, &Session::HorlogeCouleur};
const SettingDef TimeurLogoBouge {S::User, u"TimeurLogoBouge", u"Log", -1, &Session::TimeurLogoBouge};
const SettingDef TimeurLogoBougeNum {S::User, u"TimeurLogoBougeNum", u"Num", 0, &Session::TimeurLogoBougeNum};
// Read at load only through TimeurTouteSession: an alarm armed for one session does not outlive it.
const SettingDef TimeurActif {S::User, u"TimeurActif", u"Log", 0};
const SettingDef TimeurTouteSession {S::User, u"TimeurTouteSession", u"Log", 0, &Session::TimeurTouteSession};
// Wizard value 30 Dec 1899 at midnight, the same instant ConvertitGenre gives to an unreadable
// Tim.
const SettingDef TimeurReglage {S::User, u"TimeurReglage", u"Tim", QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
                                &Session::TimeurReglage};
const SettingDef TimeurTempsEnCours {S::User, u"TimeurTempsEnCours", u"Num", 0};
const SettingDef Langue1 {S::User, u"Langue1", u"Txt", u"FR"_s, &Session::Langue1};
const SettingDef Langue2 {S::User, u"Langue2", u"Txt", u"GB"_s, &Session::Langue2};
const SettingDef Langue3 {S::User, u"Langue3", u"Txt", u"DL"_s, &Session::Langue3};
const SettingDef Langue1Entendre {S::User, u"Langue1Entendre", u"Num", 1, &Session::Langue1Entendre};
const SettingDef Langue2Entendre {S::User, u"Langue2Entendre", u"Num", 1, &Session::Langue2Entendre};
const SettingDef Langue3Entendre {S::User, u"Langue3Entendre", u"Num", 1, &Session::Langue3Entendre};
// These five per-code settings have no Session member; they are found by language code through
// entendreLangue.
const SettingDef LangueCHEntendre {S::User, u"LangueCHEntendre", u"Num", 1};
const SettingDef LangueDLEntendre {S::User, u"LangueDLEntendre", u"Num", 1};
const SettingDef LangueESEntendre {S::User, u"LangueESEntendre", u"Num", 1};
const SettingDef LangueFREntendre {S::User, u"LangueFREntendre", u"Num", 1};
const SettingDef LangueGBEntendre {S::User, u"LangueGBEntendre", u"Num", 1};
const SettingDef Langue1Niveau {S::User, u"Langue1Niveau", u"Num", 3, &Session::Langue1Niveau};
const SettingDef Langue2Niveau {S::User, u"Langue2Niveau", u"Num", 1, &Session::Langue2Niveau};
const SettingDef Langue3Niveau {S::User, u"Langue3Niveau", u"Num", 1, &Session::Langue3Niveau};
const SettingDef Langue3Utilise {S::User, u"Langue3Utilise", u"Num", 1, &Session::Langue3Utilise};
const SettingDef JockerImageNum {S::User, u"JockerImageNum", u"Num", 1, &Session::JockerImageNum};
const SettingDef JockerPendu {S::User, u"JockerPendu", u"Num", 1, &Session::JockerPendu};
const SettingDef JockerAnagramme {S::User, u"JockerAnagramme", u"Num", 1, &Session::JockerAnagramme};
const SettingDef JockerChenille {S::User, u"JockerChenille", u"Num", 1, &Session::JockerChenille};
const SettingDef JockerFouillis {S::User, u"JockerFouillis", u"Num", 1, &Session::JockerFouillis};
const SettingDef JockerMotCasse {S::User, u"JockerMotCasse", u"Num", 1, &Session::JockerMotCasse};
const SettingDef JockerPuzzle {S::User, u"JockerPuzzle", u"Num", 1, &Session::JockerPuzzle};
const SettingDef JockerMotCache {S::User, u"JockerMotCache", u"Num", 1, &Session::JockerMotCache};
const SettingDef JockerMotImage {S::User, u"JockerMotImage", u"Num", 1, &Session::JockerMotImage};
const SettingDef AleatoireChoix {S::User, u"AleatoireChoix", u"Txt", u"OOOOOOOO"_s, &Session::AleatoireChoix};
const SettingDef PauseTempo {S::User, u"PauseTempo", u"Num", 5, &Session::PauseTempo};
const SettingDef PauseAffichage {S::User, u"PauseAffichage", u"Log", -1, &Session::PauseAffichage};
// Shares the name "PathData" with the General setting at 632. The two stay apart because each
// lookup filters by store: TrouveReglageUtilisateur("PathData") finds only this one.
const SettingDef UtilisateurPathData {S::User, u"PathData", u"Txt", QString()};
// Both review settings are stored as Num, with wizard value 0.
const SettingDef ReviewFirst {S::User, u"ReviewFirst", u"Num", 0, &Session::reviewFirst};
const SettingDef MseReview {S::User, u"MseReview", u"Num", 0, &Session::mseReview};

// An out-of-range slot is clamped: 0 gives slot 1 and 9 gives slot 5, so a record is always
// returned.
const SettingDef& nomUtilisateur(int slot)
{
    return kNoms[std::size_t(std::clamp(slot, 1, 5) - 1)];
}

const SettingDef& utilisateurDefini(int slot)
{
    return kDefinis[std::size_t(std::clamp(slot, 1, 5) - 1)];
}

// Clamped to 1…3 in the same way; langueNiveau and langueEntendre below follow the same rule.
const SettingDef& langue(int slot)
{
    static const std::array kLangues {&Langue1, &Langue2, &Langue3};
    return *kLangues[std::size_t(std::clamp(slot, 1, 3) - 1)];
}

const SettingDef& langueNiveau(int slot)
{
    static const std::array kNiveaux {&Langue1Niveau, &Langue2Niveau, &Langue3Niveau};
    return *kNiveaux[std::size_t(std::clamp(slot, 1, 3) - 1)];
}

const SettingDef& langueEntendre(int slot)
{
    static const std::array kEntendre {&Langue1Entendre, &Langue2Entendre, &Langue3Entendre};
    return *kEntendre[std::size_t(std::clamp(slot, 1, 3) - 1)];
}

// Compares characters 6 and 7 of the name without regard to case: "LangueGBEntendre" gives "GB".
// Returns null for any code not listed, such as "IT".
const SettingDef* entendreLangue(const QString& code)
{
    for (const SettingDef* d :
         {&LangueCHEntendre, &LangueDLEntendre, &LangueESEntendre, &LangueFREntendre, &LangueGBEntendre}) {
        if (QStringView(d->name).mid(6, 2).compare(code, Qt::CaseInsensitive) == 0)
            return d;
    }
    return nullptr;
}

// Games 1 to 8 map to these eight settings in this order; JockerImageNum is not among them. Unlike
// the accessors above, an out-of-range game gives null rather than being clamped.
const SettingDef* jocker(int jeu)
{
    static const std::array kJockers {&JockerPendu,    &JockerAnagramme, &JockerChenille, &JockerFouillis,
                                      &JockerMotCasse, &JockerPuzzle,    &JockerMotCache, &JockerMotImage};
    return jeu >= 1 && jeu <= 8 ? kJockers[std::size_t(jeu - 1)] : nullptr;
}
} // namespace Reglage

namespace {
using namespace Reglage;

// The order matters. writeDefaults inserts the General rows in the order of their first appearance
// here (ChoixUtilisateur, Utilisateur1 … Utilisateur5, PathData …), and each lookup returns the
// first match. A setting left out of this list gets no record in a new file and no wizard value
// when it is read.
const auto kTable = std::to_array<const SettingDef*>({
    &ChoixUtilisateur,
    &kNoms[0],
    &kDefinis[0],
    &kNoms[1],
    &kDefinis[1],
    &kNoms[2],
    &kDefinis[2],
    &kNoms[3],
    &kDefinis[3],
    &kNoms[4],
    &kDefinis[4],
    &PathData,
    &PathLogiciel,
    &CouleurDeFond,
    &Presentation,
    &MseLangue1,
    &MseLangue2,

    &AideEnLigneActif,
    &AideVocaleActif,
    &EntendreMauvaisresultat,
    &ChoixDesTextes,
    &CaractereVoir,
    &TypeClavier,
    &ClavierMarque,
    &BarreIconVoir,
    &TypeResultat,
    &LogoPrincipaleFixe,
    &AnimateAnswers,
    &HorlogeAfficher,
    &ChoixHorloge,
    &HorlogeCouleur,
    &TimeurLogoBouge,
    &TimeurLogoBougeNum,
    &TimeurActif,
    &TimeurTouteSession,
    &TimeurReglage,
    &TimeurTempsEnCours,
    &Langue1,
    &Langue2,
    &Langue3,
    &Langue1Entendre,
    &Langue2Entendre,
    &Langue3Entendre,
    &LangueCHEntendre,
    &LangueDLEntendre,
    &LangueESEntendre,
    &LangueFREntendre,
    &LangueGBEntendre,
    &Langue1Niveau,
    &Langue2Niveau,
    &Langue3Niveau,
    &Langue3Utilise,
    &JockerImageNum,
    &JockerPendu,
    &JockerAnagramme,
    &JockerChenille,
    &JockerFouillis,
    &JockerMotCasse,
    &JockerPuzzle,
    &JockerMotCache,
    &JockerMotImage,
    &AleatoireChoix,
    &PauseTempo,
    &PauseAffichage,
    &UtilisateurPathData,
    &ReviewFirst,
    &MseReview,
});

// Compares the whole name without regard to case, so "pathdata" matches "PathData".
bool same(const char16_t* a, const QString& b)
{
    return QStringView(a).compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const SettingDef* const> TableDesReglages()
{
    return kTable;
}

// Both ident and field must match, because each UtilisateurN ident appears twice, once with
// UnomUtilisateur and once with UdefUtilisateur.
const SettingDef* TrouveReglageGeneral(const QString& ident, const QString& field)
{
    for (const SettingDef* d : kTable) {
        if (d->store == S::General && same(d->name, ident) && same(d->field, field))
            return d;
    }
    return nullptr;
}

// Matches by name alone and only among user entries, so the General PathData is never returned
// here.
const SettingDef* TrouveReglageUtilisateur(const QString& key)
{
    for (const SettingDef* d : kTable) {
        if (d->store == S::User && same(d->name, key))
            return d;
    }
    return nullptr;
}

namespace Reglages {
// Performs no range check: slot 7 gives "Utilisateur7"; callers keep to 1…kNombreUtilisateurs.
QString nomTableUtilisateur(int slot)
{
    return u"Utilisateur%1"_s.arg(slot);
}

// Gives 0 for any other name, "Utilisateur0" and "Utilisateur6" included. SettingsStore uses that
// 0 to refuse a table.
int slotUtilisateur(const QString& tableName)
{
    for (int slot = 1; slot <= kNombreUtilisateurs; ++slot) {
        if (tableName.compare(nomTableUtilisateur(slot), Qt::CaseInsensitive) == 0)
            return slot;
    }
    return 0;
}

// The six General columns in their canonical spelling; LitGeneral and EcritGeneral map a field
// name to one of them, or refuse it.
const QStringList& champsGeneral()
{
    static const QStringList fields {u"GIdent"_s,          u"GNum"_s,           u"GTxt"_s, u"GLog"_s,
                                     u"UnomUtilisateur"_s, u"UdefUtilisateur"_s};
    return fields;
}
} // namespace Reglages
