#include "games/Resultat.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/Services.h"
#include "core/Session.h"
#include "games/ControleurJeu.h"
#include "games/GameView.h"
#include "store/SettingsStore.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr double kCote = kCoteResultat;
// Side of a round hider in play: a circle that at 0 % covers the whole square.
constexpr double kDiametre = 1888.0;
constexpr double kDecalageRond = 277.0;

} // namespace

Resultat::Resultat(Session& session, Services& services, GameView& view)
    : m_session(session)
    , m_services(services)
    , m_view(view)
    , m_affichage(PositionsRepos())
{
}

void Resultat::setControleur(ControleurJeu* controleur)
{
    m_controleur = controleur;
}

qint16 Resultat::Pourcentage(qint32 bons, qint32 total)
{
    if (bons == 0 || total <= 0)
        return 0;
    // Exact integer rounding to the nearest, halves to even.
    const qint64 num = qint64(bons) * 100;
    qint64 q = num / total;
    const qint64 r = num % total;
    if (2 * r > total || (2 * r == total && (q % 2) == 1))
        ++q;
    return qint16(q);
}

QString Resultat::TextePourcentage(int pourcent)
{
    if (pourcent == 0)
        return u"00"_s;
    if (pourcent == 100)
        return u"100"_s;
    return QString::number(pourcent);
}

std::pair<QString, QString> Resultat::FichiersJocker(int set)
{
    switch (set) {
    case 1:
        return {u"Jocker1.BMP"_s, u"Jocker2.BMP"_s};
    case 2:
        return {u"Jocker11.BMP"_s, u"Jocker21.BMP"_s};
    case 3:
        return {u"Jocker12.BMP"_s, u"Jocker22.BMP"_s};
    default:
        return {};
    }
}

AffichageResultat Resultat::PositionsRepos()
{
    AffichageResultat a;
    // The fields the rest places leave alone keep the design's values: each square covers the panel's
    // full extent across the direction it slides in.
    a.Cacheurcarre[0] = {-50.0, 0.0, 20.0, kCote};
    a.Cacheurcarre[1] = {0.0, -50.0, kCote, 20.0};
    a.Cacheurcarre[2] = {1500.0, 0.0, kCote, kCote};
    a.Cacheurcarre[3] = {0.0, 1500.0, kCote, kCote};
    for (Cacheur& c : a.CacheurRond)
        c = {-200.0, -200.0, 188.0, 188.0};
    return a;
}

AffichageResultat Resultat::PlaceCacheurs(AffichageResultat a, int type, double p)
{
    const double cache = (1.0 - p) * kCote;
    auto rond = [&](int i, double top, double left) {
        Cacheur& c = a.CacheurRond[std::size_t(i)];
        c.top = top;
        c.left = left;
        c.height = kDiametre;
        c.width = kDiametre;
    };
    switch (type) {
    case 1:
        a.Cacheurcarre[0].height = cache;
        break;
    case 2:
        a.Cacheurcarre[1].width = cache;
        break;
    case 3:
        a.Cacheurcarre[2].top = kCote - cache;
        break;
    case 4:
        a.Cacheurcarre[3].left = kCote - cache;
        break;
    case 5:
        rond(0, -kDecalageRond - p * kCote, -kDecalageRond - p * kCote);
        break;
    case 6:
        rond(3, p * kCote - kDecalageRond, -kDecalageRond - p * kCote);
        break;
    case 7:
        rond(2, p * kCote - kDecalageRond, p * kCote - kDecalageRond);
        break;
    case 8:
        rond(1, -kDecalageRond - p * kCote, p * kCote - kDecalageRond);
        break;
    default:
        break;
    }
    return a;
}

void Resultat::ResultatRaz()
{
    const QString figure = m_affichage.ResultatPourCent;
    m_affichage = PositionsRepos();
    m_affichage.ResultatPourCent = figure;
    m_view.showResult(m_affichage);
}

void Resultat::AfficheJockers()
{
    m_view.showJokers(m_session.JockersRestants >= 1, m_session.JockersRestants >= 2);
}

void Resultat::AffResultat(int reponse)
{
    Session& s = m_session;
    if (reponse == 1) {
        ++s.NbBonsResultats;
        ++s.goodAnswersGiven;
    } else {
        if (s.JockersRestants > 0 && !isTrue(s.AffichageSansPenalite)) {
            --s.JockersRestants;
            AfficheJockers();
            return;
        }
        if (isTrue(s.EntendreMauvaisresultat) && !isTrue(s.AffichageSilencieux))
            m_view.Beep();
        s.AffichageSilencieux = kFalse;
    }
    ++s.NbResultats;
    ++s.answersGiven;
    s.ResultatSession = Pourcentage(s.NbBonsResultats, s.NbResultats);
    const double p = s.ResultatSession / 100.0;

    if (s.TypeResultat == 9 || s.TypeResultat == 10) {
        qint16& etat = s.TypeResultat == 9 ? s.EtatAnimationDroits : s.EtatAnimationArrondis;
        if (etat < 1 || etat > 4)
            etat = 1;
        // Each answer moves one hider from its rest place; the others rest. The panel is shown once.
        const int premier = s.TypeResultat == 9 ? 1 : 5;
        m_affichage = PlaceCacheurs(PositionsRepos(), premier + etat - 1, p);
        etat = qint16(etat % 4 + 1);
    } else {
        m_affichage = PlaceCacheurs(m_affichage, s.TypeResultat, p);
    }
    m_affichage.ResultatPourCent = TextePourcentage(s.ResultatSession);
    m_view.showResult(m_affichage);
    s.AffichageSansPenalite = kFalse;
}

void Resultat::AffResultatRAZ()
{
    ResultatRaz();
    // Drawn again with the same counts: no answer is added.
    --m_session.NbResultats;
    --m_session.answersGiven;
    AffResultat(0);
}

void Resultat::Reaffiche()
{
    m_session.AffichageSansPenalite = kTrue;
    m_session.AffichageSilencieux = kTrue;
    AffResultatRAZ();
}

void Resultat::mnuresultat_Click(int n)
{
    if (n < 1 || n > 11)
        return;
    m_session.AffichageSilencieux = kTrue;
    m_view.checkResultType(n);
    m_session.TypeResultat = qint16(n);
    m_session.AffichageSansPenalite = kTrue;
    AffResultatRAZ();
    ecritReglage(u"TypeResultat"_s, n);
}

void Resultat::MenuTypeResultat(int mode)
{
    if (mode == 2) {
        m_view.checkResultType(m_session.TypeResultat);
        m_view.popupMenu(PopupMenu::TypeResultat);
        return;
    }
    m_session.TypeResultat
        = qint16(m_session.TypeResultat >= 11 || m_session.TypeResultat < 1 ? 1 : m_session.TypeResultat + 1);
    m_session.AffichageSansPenalite = kTrue;
    m_session.AffichageSilencieux = kTrue;
    AffResultatRAZ();
    ecritReglage(u"TypeResultat"_s, m_session.TypeResultat);
    m_view.checkResultType(m_session.TypeResultat);
}

void Resultat::MnuJocker_Click(int n)
{
    m_view.checkJokerSet(0);
    m_jockerCoche = 0;
    if (n < 1 || n > 3)
        return;
    m_jockerCoche = n;
    m_view.checkJokerSet(n);
    const auto [premier, second] = FichiersJocker(n);
    m_view.showJokerPictures(premier, second);
    m_session.JockerImageNum = qint16(n);
    ecritReglage(u"JockerImageNum"_s, n);
}

void Resultat::JockerImage_MouseUp(bool boutonDroit)
{
    if (boutonDroit) {
        m_view.popupMenu(PopupMenu::Jocker);
        return;
    }
    if (m_jockerCoche >= 1 && m_jockerCoche <= 3)
        MnuJocker_Click(m_jockerCoche % 3 + 1);
}

void Resultat::appliqueReglages()
{
    if (m_session.TypeResultat < 1 || m_session.TypeResultat > 11)
        m_session.TypeResultat = 1;
    m_view.checkResultType(m_session.TypeResultat);
    // Applying the stored set stores it again, which changes nothing.
    MnuJocker_Click(m_session.JockerImageNum);
    m_session.AffichageSansPenalite = kTrue;
    m_session.AffichageSilencieux = kTrue;
    AffResultatRAZ();
    AfficheJockers();
}

void Resultat::GestionDuResultat()
{
    Session& s = m_session;
    for (int l = 1; l <= 3; ++l)
        s.LangueJusteTrouvee[std::size_t(l)] = kFalse;
    for (int l = 1; l <= 3; ++l) {
        if (s.EtatLangue[std::size_t(l)] != 0)
            continue;
        if (s.langueSlot(l) == u"CH"_s && s.CaractereVoir == 2 && m_controleur)
            m_controleur->AfficheCaractereChinois();
        s.EtatLangue[std::size_t(l)] = 100;
        s.LangueFinie[std::size_t(l)] = kTrue;
        s.LangueJusteTrouvee[std::size_t(l)] = kTrue;
    }
    if (isTrue(s.LangueFinie[1]) && isTrue(s.LangueFinie[2]) && isTrue(s.LangueFinie[3])) {
        s.PlaceChenille = 1;
        if (m_controleur)
            m_controleur->FinDeJeu();
        return;
    }
    // Another game may start while this waits (an answer finishing the text, a menu): the sounds of
    // this text then stop.
    QPointer<ControleurJeu> controleur(m_controleur);
    const quint64 generation = m_controleur ? m_controleur->generation() : 0;
    for (int l = 1; l <= 3; ++l) {
        if (!isTrue(s.LangueJusteTrouvee[std::size_t(l)]))
            continue;
        s.LangueJusteTrouvee[std::size_t(l)] = kFalse;
        EcouteSlot(s, m_services.sound, l);
        const qint16 entend = l == 1 ? s.Langue1Entendre : (l == 2 ? s.Langue2Entendre : s.Langue3Entendre);
        if (entend == 1) {
            if (!m_services.clock.Attente(4000ms))
                return;
            if (m_controleur && (!controleur || controleur->generation() != generation))
                return;
        }
    }
}

void Resultat::ecritReglage(const QString& cle, int valeur)
{
    if (m_settings)
        m_settings->EcritUtilisateur(cle, u"Num"_s, valeur);
}
