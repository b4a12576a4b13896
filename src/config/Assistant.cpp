#include "config/Assistant.h"

#include "users/Utilisateurs.h"

using namespace Qt::StringLiterals;

namespace {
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
        return reference == kAnglais ? kFrancais : kAnglais;
    default:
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
    for (int v = page == 3 ? 0 : 1; v <= 3; ++v)
        n << Langues::nomNiveau(v);
    return n;
}

QString Assistant::niveauPropose(int page)
{
    return Langues::nomNiveau(page == 3 ? 1 : 2);
}

QString Assistant::aide(int page)
{
    switch (page) {
    case 1:
        return u"Aide : choisissez la langue que vous connaissez le mieu. Vous n'avez pas de niveau de difficulté "
               "sur cette langue. "_s;
    case 2:
        return u"Aide : choisissez la langue que vous désirez apprendre. Vous devez définier un niveau de "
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
    return c.isEmpty() ? QString() : u"Drapeau%1.BMP"_s.arg(c.at(0));
}

QList<Ecriture> Assistant::ecritures(const Choix& c, const QString& pathData, const QTime& maintenant)
{
    QList<Ecriture> e;
    for (const QString& k : {u"JockerPendu"_s, u"JockerAnagramme"_s, u"JockerChenille"_s, u"JockerFouillis"_s,
                             u"JockerMotCasse"_s, u"JockerPuzzle"_s, u"JockerMotCache"_s, u"JockerMotImage"_s})
        e << Ecriture {k, u"Num"_s, 1};
    for (const QString& k :
         {u"Langue1Entendre"_s, u"Langue2Entendre"_s, u"Langue3Entendre"_s, u"LangueCHEntendre"_s,
          u"LangueESEntendre"_s, u"LangueDLEntendre"_s, u"LangueFREntendre"_s, u"LangueGBEntendre"_s})
        e << Ecriture {k, u"Num"_s, 1};
    e << Ecriture {u"Langue1Niveau"_s, u"Num"_s, 3};
    e << Ecriture {u"Langue2Niveau"_s, u"Num"_s, niveauLu(c.niveauPremiere, false)};
    e << Ecriture {u"Langue3Niveau"_s, u"Num"_s, niveauLu(c.niveauDeuxieme, true)};
    e << Ecriture {u"Langue3Utilise"_s, u"Num"_s, c.deuxiemeUtilisee ? 1 : 0};
    const auto code = [](const QString& nom, const QString& sinon) {
        const QString k = Langues::code(nom);
        return k.isEmpty() ? sinon : k;
    };
    e << Ecriture {u"Langue1"_s, u"Txt"_s, code(c.reference, u"FR"_s)};
    e << Ecriture {u"Langue2"_s, u"Txt"_s, code(c.premiere, u"GB"_s)};
    e << Ecriture {u"Langue3"_s, u"Txt"_s, code(c.deuxieme, u"ES"_s)};
    e << Ecriture {u"TimeurLogoBouge"_s, u"Log"_s, -1};
    e << Ecriture {u"TimeurLogoBougeNum"_s, u"Num"_s, 0};
    e << Ecriture {u"TimeurActif"_s, u"Log"_s, 0};
    e << Ecriture {u"TimeurTouteSession"_s, u"Log"_s, 0};
    e << Ecriture {u"TimeurReglage"_s, u"Tim"_s, QDateTime(QDate(1899, 12, 30), QTime(0, 0))};
    // The time of day in minutes: the field holds a 16-bit number.
    e << Ecriture {u"TimeurTempsEnCours"_s, u"Num"_s,
                   maintenant.isValid() ? maintenant.msecsSinceStartOfDay() / 60000 : 0};
    e << Ecriture {u"HorlogeAfficher"_s, u"Log"_s, -1};
    e << Ecriture {u"ChoixHorloge"_s, u"Num"_s, 1};
    e << Ecriture {u"CaractereVoir"_s, u"Num"_s, 1};
    e << Ecriture {u"ChoixDesTextes"_s, u"Txt"_s, u"Fam111111111"_s};
    e << Ecriture {u"TypeClavier"_s, u"Num"_s, 1};
    e << Ecriture {u"ClavierMarque"_s, u"Log"_s, -1};
    e << Ecriture {u"LogoPrincipaleFixe"_s, u"Log"_s, 0};
    e << Ecriture {u"BarreIconVoir"_s, u"Log"_s, -1};
    e << Ecriture {u"TypeResultat"_s, u"Num"_s, 1};
    e << Ecriture {u"PathData"_s, u"Txt"_s, pathData};
    e << Ecriture {u"HorlogeCouleur"_s, u"Num"_s, 3};
    e << Ecriture {u"PauseTempo"_s, u"Num"_s, 5};
    e << Ecriture {u"PauseAffichage"_s, u"Log"_s, -1};
    e << Ecriture {u"AleatoireChoix"_s, u"Txt"_s, u"OOOOOOOO"_s};
    e << Ecriture {u"AideEnLigneActif"_s, u"Log"_s, -1};
    e << Ecriture {u"AideVocaleActif"_s, u"Num"_s, 1};
    return e;
}
