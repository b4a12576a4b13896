#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <span>
#include <variant>

struct Session;

// The one declared list of every setting: where it lives, its kind, the value a newly configured user
// receives and the session value that holds it while the program runs. Each setting is a named key
// (`Reglage::PauseTempo`): the stores read and write by key, loading the settings fills the session
// from the keys, the menus and the wizard name the keys they set, and the setup program builds the
// delivered settings database from the list. A setting's name is written here and nowhere else.
enum class SettingStore { General, User };

// The session value a setting is loaded into (none: read where it is used).
using SessionField = std::variant<std::monostate, qint16 Session::*, QString Session::*, QDateTime Session::*>;

struct SettingDef
{
    SettingStore store;
    const char16_t* name; // GIdent of a General record, or FZXnom of a user key
    const char16_t* field; // General: the field; user tables: the kind "Log", "Num", "Txt", "Tim"
    QVariant wizard; // value of a new configuration
    SessionField session {};

    QString nameText() const { return QString::fromUtf16(name); }
    QString fieldText() const { return QString::fromUtf16(field); }
};

// The keys. General records first, then the keys of every user table.
namespace Reglage {
// General: the current user's slot, the corpus folder, the program folder, the background, whether the
// presentation was seen, the two languages of the screen-less mode.
extern const SettingDef ChoixUtilisateur;
extern const SettingDef PathData;
extern const SettingDef PathLogiciel;
extern const SettingDef CouleurDeFond;
extern const SettingDef Presentation;
extern const SettingDef MseLangue1;
extern const SettingDef MseLangue2;

// User tables.
extern const SettingDef AideEnLigneActif;
extern const SettingDef AideVocaleActif;
extern const SettingDef EntendreMauvaisresultat;
extern const SettingDef ChoixDesTextes;
extern const SettingDef CaractereVoir;
extern const SettingDef TypeClavier;
extern const SettingDef ClavierMarque;
extern const SettingDef BarreIconVoir;
extern const SettingDef TypeResultat;
extern const SettingDef LogoPrincipaleFixe;
extern const SettingDef AnimateAnswers;
extern const SettingDef HorlogeAfficher;
extern const SettingDef ChoixHorloge;
extern const SettingDef HorlogeCouleur;
extern const SettingDef TimeurLogoBouge;
extern const SettingDef TimeurLogoBougeNum;
extern const SettingDef TimeurActif;
extern const SettingDef TimeurTouteSession;
extern const SettingDef TimeurReglage;
extern const SettingDef TimeurTempsEnCours;
extern const SettingDef Langue1;
extern const SettingDef Langue2;
extern const SettingDef Langue3;
extern const SettingDef Langue1Entendre;
extern const SettingDef Langue2Entendre;
extern const SettingDef Langue3Entendre;
extern const SettingDef LangueCHEntendre;
extern const SettingDef LangueDLEntendre;
extern const SettingDef LangueESEntendre;
extern const SettingDef LangueFREntendre;
extern const SettingDef LangueGBEntendre;
extern const SettingDef Langue1Niveau;
extern const SettingDef Langue2Niveau;
extern const SettingDef Langue3Niveau;
extern const SettingDef Langue3Utilise;
extern const SettingDef JockerImageNum;
extern const SettingDef JockerPendu;
extern const SettingDef JockerAnagramme;
extern const SettingDef JockerChenille;
extern const SettingDef JockerFouillis;
extern const SettingDef JockerMotCasse;
extern const SettingDef JockerPuzzle;
extern const SettingDef JockerMotCache;
extern const SettingDef JockerMotImage;
extern const SettingDef AleatoireChoix;
extern const SettingDef PauseTempo;
extern const SettingDef PauseAffichage;
extern const SettingDef UtilisateurPathData;
// The texts due for review come first in every draw of the games (1), or the usual draws (0).
extern const SettingDef ReviewFirst;
// The screen-less mode takes the learner's selection in review order (1), or its texts 1 … 50 (0).
extern const SettingDef MseReview;

// The keys that come in series: the name and the activity of user slot 1 … 5 (General records named
// after the slot), the language, level and hear setting of language slot 1 … 3, the hear setting of a
// language code ("CH" … "GB"; nullptr for another code), the jokers of game 1 … 8 (nullptr for another
// number).
const SettingDef& nomUtilisateur(int slot);
const SettingDef& utilisateurDefini(int slot);
const SettingDef& langue(int slot);
const SettingDef& langueNiveau(int slot);
const SettingDef& langueEntendre(int slot);
const SettingDef* entendreLangue(const QString& code);
const SettingDef* jocker(int jeu);
} // namespace Reglage

// All General records and all user keys.
std::span<const SettingDef* const> TableDesReglages();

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
