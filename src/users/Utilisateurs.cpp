/*
 * Maps the five language codes to their names and flag files, and the level numbers to their
 * captions. It also reads, writes, corrects and displays the names and active flags of the user
 * slots kept in the settings. The name lists are parallel to codes() and indexed like it.
 * NomAffiche and NomAEnregistrer work as a pair: the first cuts a long stored name for its box,
 * and the second gives the stored name back while the box still shows that cut text.
 */
#include "users/Utilisateurs.h"

#include "store/SettingsStore.h"
#include "store/SettingsTable.h"

using namespace Qt::StringLiterals;

namespace {
const QStringList kNoms {u"Chinois"_s, u"Allemand"_s, u"Espagnol"_s, u"Français"_s, u"Anglais"_s};
const QStringList kNiveaux {u"Consulter sans jouer"_s, u"Débutant"_s, u"Parlé moyennement"_s, u"Parlé couramment"_s};
} // namespace

const QStringList& Langues::codes()
{
    static const QStringList c {u"CH"_s, u"DL"_s, u"ES"_s, u"FR"_s, u"GB"_s};
    return c;
}

QString Langues::nom(const QString& code)
{
    for (int i = 0; i < kNombre; ++i) {
        // Codes match in any case, so "fr" and "FR" both give the name at the same index of kNoms.
        if (codes().at(i).compare(code, Qt::CaseInsensitive) == 0)
            return kNoms.at(i);
    }
    return {};
}

QString Langues::code(const QString& nom)
{
    // Names match exactly, case included; an unknown name gives an empty code.
    const qsizetype i = kNoms.indexOf(nom);
    return i < 0 ? QString() : codes().at(i);
}

QString Langues::fichierDrapeau(const QString& code)
{
    const QString n = nom(code);
    // The file is named from the upper-cased code, e.g. "fr" gives "DFR.BMP"; an unknown code
    // gives an empty string.
    return n.isEmpty() ? QString() : u"D"_s + code.toUpper() + u".BMP"_s;
}

QString Langues::nomNiveau(int niveau)
{
    return niveau >= 0 && niveau < kNiveaux.size() ? kNiveaux.at(niveau) : QString();
}

int Langues::niveauDuNom(const QString& nom)
{
    // A caption outside the list gives −1.
    return int(kNiveaux.indexOf(nom));
}

FichesUtilisateurs LitUtilisateurs(SettingsStore& store)
{
    FichesUtilisateurs fiches;
    for (int slot = 1; slot <= Reglages::kNombreUtilisateurs; ++slot) {
        FicheUtilisateur& f = fiches[std::size_t(slot - 1)];
        // The flag is read as any integer; readers test it for exactly 1.
        f.actif = store.Lit(Reglage::utilisateurDefini(slot)).toInt();
        f.nom = store.Lit(Reglage::nomUtilisateur(slot)).toString();
    }
    return fiches;
}

bool EcritUtilisateurs(SettingsStore& store, const FichesUtilisateurs& fiches, QString* error)
{
    return store.transaction(
        [&] {
            bool ok = true;
            for (int slot = 1; slot <= Reglages::kNombreUtilisateurs; ++slot)
                ok = ok && store.Ecrit(Reglage::nomUtilisateur(slot), fiches[std::size_t(slot - 1)].nom);
            for (int slot = 1; slot <= Reglages::kNombreUtilisateurs; ++slot)
                ok = ok
                    && store.Ecrit(Reglage::utilisateurDefini(slot), fiches[std::size_t(slot - 1)].actif == 1 ? 1 : 0);
            return ok;
        },
        error);
}

QString NomAffiche(const QString& stocke)
{
    if (stocke.size() <= kLongueurNom)
        return stocke;
    // Never half of a character written with two code units.
    qsizetype garde = kLongueurNom - 1;
    // The cut keeps kLongueurNom − 1 units plus the ellipsis, kLongueurNom in all. For example,
    // with a limit of 40 a 45-unit name keeps 39 units, or 38 when the unit at index 38 opens a
    // surrogate pair.
    if (stocke.at(garde - 1).isHighSurrogate())
        --garde;
    return stocke.left(garde) + u'…';
}

QString NomAEnregistrer(const QString& stocke, const QString& affiche, const QString& saisi)
{
    return saisi == affiche ? stocke : saisi;
}

QList<int> redefinedSlots(const FichesUtilisateurs& before, const FichesUtilisateurs& after)
{
    QList<int> slots;
    for (int slot = 1; slot <= Reglages::kNombreUtilisateurs; ++slot) {
        const QString was = before[std::size_t(slot - 1)].nom.trimmed();
        const QString is = after[std::size_t(slot - 1)].nom.trimmed();
        // Surrounding spaces and case don't count: " Ana" to "ana" is no change, while "Ana" to
        // "Eva" puts that slot, numbered from 1, in the list.
        if (was.compare(is, Qt::CaseInsensitive) != 0)
            slots << slot;
    }
    return slots;
}

QStringList CorrigeUtilisateurs(FichesUtilisateurs& fiches)
{
    QStringList messages;
    // A blank or spaces-only name for slot 1 is replaced with a default one, and each correction
    // adds its own message.
    if (fiches[0].nom.trimmed().isEmpty()) {
        fiches[0].nom = u"Ilvano"_s;
        messages << u"L'utilisateur N° 1 doit avoir un nom."_s;
    }
    if (fiches[0].actif != 1) {
        fiches[0].actif = 1;
        messages << u"L'utilisateur N° 1 ne doit pas être désactivé."_s;
    }
    return messages;
}

PanneauUtilisateur PanneauDe(SettingsStore& store, const QString& table)
{
    PanneauUtilisateur p;
    for (int i = 0; i < 3; ++i) {
        p.codes[std::size_t(i)] = store.LitDe(table, Reglage::langue(i + 1)).toString();
        p.langues[std::size_t(i)] = Langues::nom(p.codes[std::size_t(i)]);
    }
    // The first language is always shown at level 3, whatever is stored. A second language at
    // level 0 or below shows no level, while the third shows any level nomNiveau knows.
    p.niveaux[0] = Langues::nomNiveau(3);
    const int n2 = store.LitDe(table, Reglage::Langue2Niveau).toInt();
    p.niveaux[1] = n2 >= 1 ? Langues::nomNiveau(n2) : QString();
    p.niveaux[2] = Langues::nomNiveau(store.LitDe(table, Reglage::Langue3Niveau).toInt());
    return p;
}
