/*
 * Copies one user's stored settings into the session. A local Reader wraps the settings store and
 * reads each key from one of four typed columns (Log, Num, Txt, Tim), converting the value to the
 * session's type. loadUserSettings first zeroes the result counters and the logo step, then fills
 * the display, timer, language, joker and random-choice fields, and derives the alarm's due time
 * from the opening time read from the clock. Every read goes through the store's LitUtilisateur,
 * so it gets the values of whichever user base the store has open.
 */
#include "core/UserSettings.h"

#include "core/Clock.h"
#include "core/Session.h"
#include "store/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {
// Each reader asks the store for the key's value in one column and converts it. log and num cut
// the integer to 16 bits, so a stored flag of -1 stays -1 (kTrue).
struct Reader
{
    SettingsStore& store;
    qint16 log(const QString& key) { return qint16(store.LitUtilisateur(key, u"Log"_s).toInt()); }
    qint16 num(const QString& key) { return qint16(store.LitUtilisateur(key, u"Num"_s).toInt()); }
    QString txt(const QString& key) { return store.LitUtilisateur(key, u"Txt"_s).toString(); }
    QDateTime tim(const QString& key) { return store.LitUtilisateur(key, u"Tim"_s).toDateTime(); }
};
} // namespace

void loadUserSettings(Session& s, SettingsStore& store, const Clock& clock)
{
    Reader r {store};
    s.NbBonsResultats = 0;
    s.NbResultats = 0;
    s.goodAnswersGiven = 0;
    s.answersGiven = 0;
    s.EtapeLogo = 0;

    s.AideEnLigneActif = r.log(u"AideEnLigneActif"_s);
    s.AideVocaleActif = r.num(u"AideVocaleActif"_s);
    s.EntendreMauvaisresultat = r.log(u"EntendreMauvaisresultat"_s);
    s.ChoixDesTextes = r.txt(u"ChoixDesTextes"_s);
    s.CaractereVoir = r.num(u"CaractereVoir"_s);
    s.TypeClavier = r.num(u"TypeClavier"_s);
    s.ClavierMarque = r.log(u"ClavierMarque"_s);
    s.BarreIconVoir = r.log(u"BarreIconVoir"_s);
    s.TypeResultat = r.num(u"TypeResultat"_s);
    s.LogoPrincipaleFixe = r.log(u"LogoPrincipaleFixe"_s);
    s.HorlogeAfficher = r.log(u"HorlogeAfficher"_s);
    s.ChoixHorloge = r.num(u"ChoixHorloge"_s);
    s.HorlogeCouleur = r.num(u"HorlogeCouleur"_s);

    s.TimeurLogoBouge = r.log(u"TimeurLogoBouge"_s);
    s.TimeurLogoBougeNum = r.num(u"TimeurLogoBougeNum"_s);
    s.TimeurTouteSession = r.log(u"TimeurTouteSession"_s);
    s.TimeurReglage = r.tim(u"TimeurReglage"_s);
    s.HeureOuverture = clock.wallNow();
    // The alarm delay is a time of day (hours:minutes) added to the opening time.
    const QTime delay = s.TimeurReglage.isValid() ? s.TimeurReglage.time() : QTime(0, 0);
    // Example: opening at 14:00 with TimeurReglage holding 00:45 gives a due time of 14:45. An
    // invalid stored value adds nothing, so the timer is due at the opening time itself.
    s.TimeurTempsEnCours = s.HeureOuverture.addSecs(QTime(0, 0).secsTo(delay));
    // This only turns the timer on: when TimeurTouteSession is off, TimeurActif keeps whatever
    // value the session already had.
    if (isTrue(s.TimeurTouteSession))
        s.TimeurActif = kTrue;

    s.Langue3Utilise = r.num(u"Langue3Utilise"_s);
    s.Langue1 = r.txt(u"Langue1"_s);
    s.Langue2 = r.txt(u"Langue2"_s);
    s.Langue3 = r.txt(u"Langue3"_s);
    s.Langue1Entendre = r.num(u"Langue1Entendre"_s);
    s.Langue2Entendre = r.num(u"Langue2Entendre"_s);
    s.Langue3Entendre = r.num(u"Langue3Entendre"_s);
    s.Langue1Niveau = r.num(u"Langue1Niveau"_s);
    s.Langue2Niveau = r.num(u"Langue2Niveau"_s);
    s.Langue3Niveau = r.num(u"Langue3Niveau"_s);

    s.JockerImageNum = r.num(u"JockerImageNum"_s);
    s.JockerPendu = r.num(u"JockerPendu"_s);
    s.JockerAnagramme = r.num(u"JockerAnagramme"_s);
    s.JockerChenille = r.num(u"JockerChenille"_s);
    s.JockerFouillis = r.num(u"JockerFouillis"_s);
    s.JockerMotCasse = r.num(u"JockerMotCasse"_s);
    s.JockerPuzzle = r.num(u"JockerPuzzle"_s);
    s.JockerMotCache = r.num(u"JockerMotCache"_s);
    s.JockerMotImage = r.num(u"JockerMotImage"_s);

    s.AleatoireChoix = r.txt(u"AleatoireChoix"_s);
    s.PauseTempo = r.num(u"PauseTempo"_s);
    s.PauseAffichage = r.log(u"PauseAffichage"_s);
}
