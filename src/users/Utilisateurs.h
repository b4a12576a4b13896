#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class SettingsStore;

// The five user slots of the installation: display names, active flags, and each slot's languages and
// levels as the user windows show them.

// Names of the languages and levels as the windows show them.
namespace Langues {
inline constexpr int kNombre = 5;
// The five codes in their order: "CH", "DL", "ES", "FR", "GB".
const QStringList& codes();
// "Chinois" … "Anglais" for a code (any case), empty for any other text.
QString nom(const QString& code);
// The code of a name ("Français" → "FR"), empty for any other text.
QString code(const QString& nom);
// The flag picture of a code in the user windows ("DCH.BMP"), empty for an unknown code.
QString fichierDrapeau(const QString& code);
// "Consulter sans jouer", "Débutant", "Parlé moyennement", "Parlé couramment" for 0 … 3; empty otherwise.
QString nomNiveau(int niveau);
// The level of a name, or -1.
int niveauDuNom(const QString& nom);
} // namespace Langues

struct FicheUtilisateur
{
    QString nom;
    int actif {0}; // 1 = active; any other value counts as inactive
};
using FichesUtilisateurs = std::array<FicheUtilisateur, 5>;

// The five slots' names and flags from the General table.
FichesUtilisateurs LitUtilisateurs(SettingsStore& store);
// Writes the five names exactly as given and the five flags, in one transaction.
bool EcritUtilisateurs(SettingsStore& store, const FichesUtilisateurs& fiches, QString* error = nullptr);

// The longest name a learner types in the definition window. A longer name already stored (written by an
// older version, or by hand) is kept as it is until the learner changes it.
inline constexpr int kLongueurNom = 40;
// What the definition window's box shows of a stored name: the name, or its first characters and "…"
// when it is longer than kLongueurNom.
QString NomAffiche(const QString& stocke);
// The name "Ok" writes for a slot: the stored name when the box still shows what it was given (even a
// name longer than a box can hold), else what the learner typed.
QString NomAEnregistrer(const QString& stocke, const QString& affiche, const QString& saisi);

// The slots (1 … 5) given to another learner between two sets of names: a name changed beyond case and
// blanks at its ends. Their review memory goes with the learner who leaves.
QList<int> redefinedSlots(const FichesUtilisateurs& before, const FichesUtilisateurs& after);

// Slot 1 must keep a name and stay active. Corrects the slots and returns the messages to show, in order
// (none when nothing had to change).
QStringList CorrigeUtilisateurs(FichesUtilisateurs& fiches);

// The information panel of a user slot: the names of its three languages and their levels. A code
// outside the five gives an empty name (its flag is left as it was); a level outside those of its
// language gives an empty text. Language 1 always reads "Parlé couramment".
struct PanneauUtilisateur
{
    std::array<QString, 3> codes;
    std::array<QString, 3> langues;
    std::array<QString, 3> niveaux;
};
PanneauUtilisateur PanneauDe(SettingsStore& store, const QString& table);
