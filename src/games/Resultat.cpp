/*
 * Scores answers and drives the result panel and the jokers. AffResultat updates the session
 * counts, lets a remaining joker absorb a bad answer, computes the rounded percentage and moves
 * the hiders of the current display type before pushing m_affichage to the view. AffResultatRAZ
 * and Reaffiche redraw through it by first undoing the count it adds. GestionDuResultat marks
 * slots whose EtatLangue reached 0, then either ends the text or plays the sounds of the slots
 * found, chained on the clock with m_sounds as context. Option changes arrive through applyOption.
 */
#include "games/Resultat.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/Services.h"
#include "core/Session.h"
#include "games/GameView.h"
#include "store/SettingsTable.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr double kCote = kCoteResultat;
// Side of a round hider in play: a circle that at 0 % covers the whole square.
constexpr double kDiametre = 1888.0;
// At p = 0 a round hider spans −277 … 1611 twips, covering the whole 1335-twip square; as p grows
// it slides away by p × 1335.
constexpr double kDecalageRond = 277.0;

} // namespace

Resultat::Resultat(Session& session, Services& services, GameView& view, Options& options, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_view(view)
    , m_options(options)
    , m_affichage(PositionsRepos())
    , m_sounds(std::make_unique<QObject>())
{
    connect(&m_options, &Options::applied, this, &Resultat::applyOption);
}

Resultat::~Resultat() = default;

qint16 Resultat::Pourcentage(qint32 bons, qint32 total)
{
    // No good answer or no answer at all gives 0, which also avoids a division by zero.
    if (bons == 0 || total <= 0)
        return 0;
    // Exact integer rounding to the nearest, halves to even.
    const qint64 num = qint64(bons) * 100;
    qint64 q = num / total;
    const qint64 r = num % total;
    // 1 of 8 gives 100/8 = 12 remainder 4: 2·4 equals 8 and 12 is even, so 12 %. 3 of 8 gives 37
    // remainder 4: 37 is odd, so 38 %.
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
    // The depth still covered: at 75 %, (1 − 0.75) × 1335 = 333.75 twips. Types 3 and 4 then place
    // a full square 1001.25 twips in.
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
    // The figure is kept, so a reset does not change the percentage shown.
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
        ++s.textRight;
    } else {
        // A bad answer with a joker left spends the joker instead: no count, no beep and no change
        // to the panel. A redraw never spends one.
        if (s.JockersRestants > 0 && !m_affichageSansPenalite) {
            --s.JockersRestants;
            ++s.textJokers;
            AfficheJockers();
            return;
        }
        // A redraw of the panel is no answer.
        if (!m_affichageSansPenalite)
            ++s.textMistakes;
        if (isTrue(s.EntendreMauvaisresultat) && !m_affichageSilencieux)
            m_view.Beep();
        // Silence holds for one call only.
        m_affichageSilencieux = false;
    }
    ++s.NbResultats;
    ++s.answersGiven;
    s.ResultatSession = Pourcentage(s.NbBonsResultats, s.NbResultats);
    const double p = s.ResultatSession / 100.0;

    if (s.TypeResultat == 9 || s.TypeResultat == 10) {
        qint16& etat = s.TypeResultat == 9 ? s.EtatAnimationDroits : s.EtatAnimationArrondis;
        // A state out of range restarts at the first hider.
        if (etat < 1 || etat > 4)
            etat = 1;
        // Each answer moves one hider from its rest place; the others rest. The panel is shown once.
        const int premier = s.TypeResultat == 9 ? 1 : 5;
        // Each answer starts from rest, so only one hider is out. etat cycles 1→2→3→4→1: type 10
        // at state 3 places hider type 7 (5 + 3 − 1).
        m_affichage = PlaceCacheurs(PositionsRepos(), premier + etat - 1, p);
        etat = qint16(etat % 4 + 1);
    } else {
        // Other types build on the previous state; type 11 reaches the default case of
        // PlaceCacheurs, which changes no hider.
        m_affichage = PlaceCacheurs(m_affichage, s.TypeResultat, p);
    }
    m_affichage.ResultatPourCent = TextePourcentage(s.ResultatSession);
    m_view.showResult(m_affichage);
    m_affichageSansPenalite = false;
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
    // AffResultat clears both flags on its bad-answer path.
    m_affichageSansPenalite = true;
    m_affichageSilencieux = true;
    AffResultatRAZ();
}

void Resultat::applyOption(const SettingDef& setting)
{
    // Settings are told apart by the identity of their definitions.
    if (&setting == &Reglage::TypeResultat)
        applyResultType(m_session.TypeResultat);
    else if (&setting == &Reglage::JockerImageNum)
        applyJokerSet(m_session.JockerImageNum);
}

void Resultat::applyResultType(int type)
{
    // A type that cannot be (a damaged setting) is shown as the first one.
    if (type < 1 || type > 11)
        m_session.TypeResultat = 1;
    Reaffiche();
}

void Resultat::MenuTypeResultat(int mode)
{
    if (mode == 2) {
        m_view.popupMenu(PopupMenu::TypeResultat);
        return;
    }
    const int type = m_session.TypeResultat;
    // Types cycle 1 → 11 → 1, and a type out of range restarts at 1.
    m_options.choose(Reglage::TypeResultat, type >= 11 || type < 1 ? 1 : type + 1);
}

void Resultat::applyJokerSet(int set)
{
    // Kept for the next click; a set out of range unticks and leaves the pictures shown unchanged.
    m_jockerCoche = set >= 1 && set <= 3 ? set : 0;
    if (m_jockerCoche == 0)
        return;
    const auto [premier, second] = FichiersJocker(set);
    m_view.showJokerPictures(premier, second);
}

void Resultat::JockerImage_MouseUp(bool boutonDroit)
{
    if (boutonDroit) {
        m_view.popupMenu(PopupMenu::Jocker);
        return;
    }
    if (m_jockerCoche >= 1 && m_jockerCoche <= 3)
        m_options.choose(Reglage::JockerImageNum, m_jockerCoche % 3 + 1);
}

void Resultat::nouveauTexte()
{
    m_sounds = std::make_unique<QObject>();
}

void Resultat::GestionDuResultat()
{
    Session& s = m_session;
    for (int l = 1; l <= 3; ++l)
        s.LangueJusteTrouvee[std::size_t(l)] = kFalse;
    for (int l = 1; l <= 3; ++l) {
        if (s.EtatLangue[std::size_t(l)] != 0)
            continue;
        if (s.langueSlot(l) == u"CH"_s && s.CaractereVoir == 2)
            Q_EMIT caracteresChinoisTrouves();
        // Setting 100 keeps the slot from being marked as just found again at a later call.
        s.EtatLangue[std::size_t(l)] = 100;
        s.LangueFinie[std::size_t(l)] = kTrue;
        s.LangueJusteTrouvee[std::size_t(l)] = kTrue;
    }
    if (isTrue(s.LangueFinie[1]) && isTrue(s.LangueFinie[2]) && isTrue(s.LangueFinie[3])) {
        s.PlaceChenille = 1;
        // The sounds of the last answers give way to the end of the text.
        nouveauTexte();
        Q_EMIT texteTermine();
        return;
    }
    QList<int> slots;
    for (int l = 1; l <= 3; ++l) {
        if (isTrue(s.LangueJusteTrouvee[std::size_t(l)]))
            slots << l;
    }
    playSlotSounds(slots);
}

void Resultat::playSlotSounds(QList<int> slots)
{
    Session& s = m_session;
    while (!slots.isEmpty()) {
        // The remaining list is carried by value into the delayed call, so each step works on its
        // own copy.
        const int l = slots.takeFirst();
        // An answer given meanwhile has handled the slots found before it.
        if (!isTrue(s.LangueJusteTrouvee[std::size_t(l)]))
            continue;
        s.LangueJusteTrouvee[std::size_t(l)] = kFalse;
        EcouteSlot(s, m_services.sound, l);
        const qint16 entend = l == 1 ? s.Langue1Entendre : (l == 2 ? s.Langue2Entendre : s.Langue3Entendre);
        // A slot heard is left 4 seconds before the next one; answers meanwhile are taken as they come.
        if (entend == 1 && !slots.isEmpty()) {
            m_services.clock.after(4000ms, m_sounds.get(), [this, slots] { playSlotSounds(slots); });
            return;
        }
    }
}
