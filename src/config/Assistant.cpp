/*
 * Holds the rules behind the configuration wizard's pages, which are numbered 1 to 3. They cover
 * which language names each page offers and proposes, which levels it offers, its help text and
 * its flag picture. They also build the ordered list of settings written when the wizard ends.
 * Every function works from language names as the combo boxes show them, and turns them into codes
 * through Langues only when the settings are written.
 */
#include "config/Assistant.h"

#include "users/Utilisateurs.h"

using namespace Qt::StringLiterals;

namespace {
// These are compared as text with the names Langues::nom returns. A proposal is selected only when
// it is one of those names.
const QString kFrancais = u"Français"_s;
const QString kAnglais = u"Anglais"_s;
const QString kEspagnol = u"Espagnol"_s;

// A level name as the wizard reads it back: any other text is the highest level.
int niveauLu(const QString& nom, bool consulter)
{
    const int n = Langues::niveauDuNom(nom);
    if (n == 0 && !consulter)
        return 3;
    return n < 0 ? 3 : n;
}
} // namespace

QStringList Assistant::langues(int page, const QString& reference, const QString& premiere)
{
    QStringList noms;
    for (const QString& c : Langues::codes()) {
        const QString n = Langues::nom(c);
        // Page 1 lists every language. Page 2 drops the reference language, and page 3 drops both
        // the reference and the first language.
        if ((page >= 2 && n == reference) || (page >= 3 && n == premiere))
            continue;
        noms << n;
    }
    noms.sort(Qt::CaseInsensitive);
    return noms;
}

QString Assistant::langueProposee(int page, const QString& reference, const QString& premiere)
{
    switch (page) {
    case 1:
        return kFrancais;
    case 2:
        // Page 2 proposes English, or French when English is already the reference.
        return reference == kAnglais ? kFrancais : kAnglais;
    default:
        // Page 3 proposes the first of Spanish, English and French that is not taken. Example:
        // with French as reference and Spanish as first, it proposes English.
        if (reference != kEspagnol && premiere != kEspagnol)
            return kEspagnol;
        if (reference != kAnglais && premiere != kAnglais)
            return kAnglais;
        return kFrancais;
    }
}

QStringList Assistant::niveaux(int page)
{
    QStringList n;
    // Page 3 starts at level 0 and so offers four levels; the other pages offer levels 1 to 3.
    for (int v = page == 3 ? 0 : 1; v <= 3; ++v)
        n << Langues::nomNiveau(v);
    return n;
}

QString Assistant::niveauPropose(int page)
{
    // Page 3 proposes level 1, and every other page proposes level 2.
    return Langues::nomNiveau(page == 3 ? 1 : 2);
}

QString Assistant::aide(int page)
{
    switch (page) {
    case 1:
        return u"Aide : choisissez la langue que vous connaissez le mieux. Vous n'avez pas de niveau de difficulté "
               "sur cette langue. "_s;
    case 2:
        return u"Aide : choisissez la langue que vous désirez apprendre. Vous devez définir un niveau de "
               "difficulté sur cette langue. "_s;
    default:
        return u"Aide : choisissez la deuxième langue que vous désirez apprendre. Vous devez définir un niveau de "
               "difficulté sur cette langue. Vous pouvez choisir d'apprendre une seule langue en neutralisant la "
               "deuxième langue"_s;
    }
}

QString Assistant::drapeau(const QString& langue)
{
    const QString c = Langues::code(langue);
    // Uses only the first letter of the code. Example: code "FR" gives "DrapeauF.BMP".
    return c.isEmpty() ? QString() : u"Drapeau%1.BMP"_s.arg(c.at(0));
}

QList<Ecriture> Assistant::ecritures(const Choix& c, const QString& pathData, const QTime& maintenant)
{
    using namespace Reglage;
    // The defaults come first and the learner's choices after them, which is the order the list is
    // written in.
    QList<Ecriture> e;
    // Every setting of a new configuration that the wizard does not ask about takes its value from the
    // table of settings.
    for (const SettingDef* k :
         {&JockerPendu,        &JockerAnagramme,  &JockerChenille,   &JockerFouillis,     &JockerMotCasse,
          &JockerPuzzle,       &JockerMotCache,   &JockerMotImage,   &Langue1Entendre,    &Langue2Entendre,
          &Langue3Entendre,    &LangueCHEntendre, &LangueESEntendre, &LangueDLEntendre,   &LangueFREntendre,
          &LangueGBEntendre,   &Langue1Niveau,    &TimeurLogoBouge,  &TimeurLogoBougeNum, &TimeurActif,
          &TimeurTouteSession, &TimeurReglage,    &HorlogeAfficher,  &ChoixHorloge,       &CaractereVoir,
          &ChoixDesTextes,     &TypeClavier,      &ClavierMarque,    &LogoPrincipaleFixe, &BarreIconVoir,
          &TypeResultat,       &HorlogeCouleur,   &PauseTempo,       &PauseAffichage,     &AleatoireChoix,
          &AideEnLigneActif,   &AideVocaleActif})
        e << Ecriture {k, k->wizard};
    // What the learner chose.
    e << Ecriture {&Langue2Niveau, niveauLu(c.niveauPremiere, false)};
    e << Ecriture {&Langue3Niveau, niveauLu(c.niveauDeuxieme, true)};
    e << Ecriture {&Langue3Utilise, c.deuxiemeUtilisee ? 1 : 0};
    // A name with no code falls back to a fixed code for that slot, so every language setting gets
    // a value.
    const auto code = [](const QString& nom, const QString& sinon) {
        const QString k = Langues::code(nom);
        return k.isEmpty() ? sinon : k;
    };
    e << Ecriture {&Langue1, code(c.reference, u"FR"_s)};
    e << Ecriture {&Langue2, code(c.premiere, u"GB"_s)};
    e << Ecriture {&Langue3, code(c.deuxieme, u"ES"_s)};
    // The time of day in minutes: the field holds a 16-bit number.
    e << Ecriture {&TimeurTempsEnCours, maintenant.isValid() ? maintenant.msecsSinceStartOfDay() / 60000 : 0};
    e << Ecriture {&UtilisateurPathData, pathData};
    // Beside the usual configuration, the review of texts, off unless the learner ticked it.
    e << Ecriture {&ReviewFirst, c.reviewFirst ? 1 : 0};
    return e;
}
