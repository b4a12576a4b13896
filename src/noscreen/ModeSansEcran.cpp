/*
 * Holds the rules of the screen-less mode: a menu and three activities (configure the two
 * languages, learn, play), driven by keys, buttons and activations, heard through recorded sounds
 * and timed waits; the window only draws what the getters return after each changed signal. Every
 * delay goes through plusTard, which tags its callback with m_sequence, so nouvelleSequence or any
 * new attendre silently drops whatever was scheduled before. pause holds the input in m_retenues
 * until its delay ends; attendre ends after its delay or as soon as a condition, checked after
 * each input by verifieAttente, holds, then runs its continuation. The activities are chains of
 * such continuations: tourApprendre and tourJouer call themselves back through attendre, and
 * configuration goes through offre, apresOffres and resume before saving the languages and
 * returning to the menu.
 */
#include "noscreen/ModeSansEcran.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/Session.h"
#include "core/SoundOutput.h"
#include "store/CorpusSource.h"
#include "store/Database.h"
#include "store/SettingsStore.h"
#include "text/Pinyin.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr int kTextesUtilises = 50;
constexpr int kLangueDefaut1 = 4; // FR
constexpr int kLangueDefaut2 = 5; // GB

// Offers in the order they are heard: the offer's sound and the language's number.
struct Offre
{
    const char16_t* fichier;
    int langue;
};
// Language numbers here, in kNommes and in nomLangue follow one numbering, 1 to 5, indexed as
// language − 1.
constexpr std::array<Offre, 5> kOffres {{
    {u"Mse1fr.wav", 4},
    {u"Mse1ch.wav", 1},
    {u"Mse1gb.wav", 5},
    {u"Mse1dl.wav", 2},
    {u"Mse1Es.wav", 3},
}};

// The naming of a language as the chosen one, by the language's number.
constexpr std::array<const char16_t*, 5> kNommes {u"Mse1ChA.wav", u"Mse1DlA.wav", u"Mse1EsA.wav", u"Mse1FrA.wav",
                                                  u"Mse1GbA.wav"};

// The five languages are numbered 1 to 5; MseJoueSon, MseTexte and nomLangue all index by language
// − 1 after this check.
bool langueValide(int langue)
{
    return langue >= 1 && langue <= 5;
}
} // namespace

ModeSansEcran::ModeSansEcran(Session& session, Clock& clock, RandomSource& random, SoundOutput& voix, Cloche& cloche,
                             SettingsStore* reglages, Textes textes, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_clock(clock)
    , m_random(random)
    , m_voix(voix)
    , m_cloche(cloche)
    , m_reglages(reglages)
    , m_textes(std::move(textes))
    , m_mode(session.ModeSansEcran)
    , m_captionQuitter(u"Quitter"_s)
{
}

ModeSansEcran::~ModeSansEcran() = default;

QString ModeSansEcran::nomLangue(int langue)
{
    static const std::array<QString, 5> noms {u"CHINOIS"_s, u"ALLEMAND"_s, u"ESPAGNOL"_s, u"FRANÇAIS"_s, u"ANGLAIS"_s};
    return langueValide(langue) ? noms[std::size_t(langue - 1)] : QString();
}

// Puts the question q and the two others into positions 1 to 3 (position 0 is unused) and stores
// in bonne the position of q; the six values of k, draw(6), give the six orders once each.
// Example: k = 3 gives {0, y, q, x} and bonne = 2.
std::array<int, 4> ModeSansEcran::disposition(int k, int q, int x, int y, int* bonne)
{
    switch (k) {
    case 2:
        *bonne = 3;
        return {0, x, y, q};
    case 3:
        *bonne = 2;
        return {0, y, q, x};
    case 4:
        *bonne = 2;
        return {0, x, q, y};
    case 5:
        *bonne = 3;
        return {0, y, x, q};
    case 6:
        *bonne = 1;
        return {0, q, y, x};
    default:
        *bonne = 1;
        return {0, q, x, y};
    }
}

// ---- Window events ----

void ModeSansEcran::Form_Load()
{
    m_arret = false;
    effaceRequetes();
    // Values outside the five languages (a damaged or hand-edited record) read as French and English; the
    // record is left as it is until the learner configures the languages.
    int l1 = kLangueDefaut1;
    int l2 = kLangueDefaut2;
    if (m_reglages) {
        l1 = m_reglages->Lit(Reglage::MseLangue1).toInt();
        l2 = m_reglages->Lit(Reglage::MseLangue2).toInt();
    }
    // Two equal languages fall back as well: 4 and 4 read as 4 and 5.
    if (!langueValide(l1) || !langueValide(l2) || l1 == l2) {
        l1 = kLangueDefaut1;
        l2 = kLangueDefaut2;
    }
    m_langue1 = l1;
    m_langue2 = l2;
    montre();
}

void ModeSansEcran::Form_Activate()
{
    // An activation replays Mse0.wav, then re-enters the current mode after 2 s, which restarts a
    // running activity from its introduction.
    entree({-1, {}, true});
}

void ModeSansEcran::Form_KeyPress(const QString& text)
{
    entree({-1, text.trimmed().toUpper(), false});
}

void ModeSansEcran::MseBt_Click(int index)
{
    entree({index, {}, false});
}

void ModeSansEcran::Form_Unload()
{
    // Drops every pending wait and held input; with m_arret set, entree ignores all later input.
    nouvelleSequence();
    m_retenues.clear();
    m_arret = true;
    joue(u"Mse4.wav"_s);
    // The clock is called directly rather than through plusTard, so no later change of sequence
    // can cancel termine.
    m_clock.after(2s, this, [this] { Q_EMIT termine(); });
}

// ---- Input ----

// During a pause nothing is taken: keys, buttons and activations are handled once it is over, in order.
void ModeSansEcran::entree(const Entree& e)
{
    if (m_arret)
        return;
    if (m_enPause) {
        m_retenues << e;
        return;
    }
    // The mode holds no pause here: the input is handled at once.
    traite(e);
}

void ModeSansEcran::traite(const Entree& e)
{
    if (e.activation) {
        nouvelleSequence();
        joue(u"Mse0.wav"_s);
        // Coming back after "Arrêter" gives the menu again: the button of mode 3 is "Quitter" by then.
        attendre(2s, [this] { bouton(m_mode == kArrete ? kMenu : m_mode); });
        return;
    }
    if (e.bouton >= 0)
        bouton(e.bouton);
    else
        touche(e.touche);
    // A key that meets the current wait's condition ends that wait now instead of at its delay;
    // after bouton there is no wait left and this does nothing.
    verifieAttente();
}

void ModeSansEcran::touche(const QString& t)
{
    // Any key, even one ignored below, clears the pending requests and the answer.
    effaceRequetes();
    m_reponse = 0;
    // A comma counts as the point; only the point and the digits 0 to 3 are taken.
    const QString k = t == u","_s ? u"."_s : t;
    const bool chiffre = k.size() == 1 && k[0] >= u'0' && k[0] <= u'3';
    const int n = chiffre ? k[0].unicode() - u'0' : -1;
    if (k != u"."_s && !chiffre)
        return;
    switch (m_mode) {
    case kConfigurer:
        if (k == u"."_s)
            retourMenu();
        else if (n == 0)
            m_passer = true;
        else if (n == 1)
            m_choisir = true;
        else
            m_cloche.sonne();
        break;
    case kApprendre:
        if (k == u"."_s)
            retourMenu();
        else if (n == 0)
            m_repeter = true;
        else
            m_suivant = true;
        break;
    case kJouer:
        if (k == u"."_s)
            retourMenu();
        else if (n == 0)
            m_repeter = true;
        else
            m_reponse = n;
        break;
    // The menu and the stopped state: the point presses the fourth button, 0 plays the help, 1 to
    // 3 start activities 0 to 2.
    default:
        if (k == u"."_s)
            bouton(3);
        else if (n == 0)
            joue(u"Mseaide0.wav"_s);
        else
            bouton(n - 1);
        break;
    }
}

void ModeSansEcran::retourMenu()
{
    m_mode = kMenu;
    bouton(kMenu);
}

void ModeSansEcran::bouton(int index)
{
    // Button indices double as mode values, stored in m_mode and in the session.
    if (index < 0 || index > kMenu)
        return;
    nouvelleSequence();
    effaceRequetes();
    m_mode = index;
    m_session.ModeSansEcran = qint16(index);
    m_panneau = -1;
    // Each call starts from all three buttons enabled; an activity disables only its own.
    m_boutonActif = {true, true, true};
    static const std::array<const char16_t*, 3> entrees {u"Mse1.wav", u"Mse2.wav", u"Mse3.wav"};
    static const std::array<const char16_t*, 3> aides {u"MseAIDE1.wav", u"MseAIDE2.wav", u"MseAIDE3.wav"};
    switch (index) {
    case kConfigurer:
    case kApprendre:
    case kJouer: {
        m_captionQuitter = u"Arrêter"_s;
        m_panneau = index;
        m_boutonActif[std::size_t(index)] = false;
        montre();
        joue(QString::fromUtf16(entrees[std::size_t(index)]));
        // The explanation is heard whole: configure 6 s, learn 13 s, play 14 s. A stop meanwhile drops
        // the activity with the rest of the sequence.
        const auto explication = index == kConfigurer ? 6s : (index == kApprendre ? 13s : 14s);
        // The pause holds keys pressed during the introduction until the help has begun.
        pause(2s, [this, index, explication] {
            joue(QString::fromUtf16(aides[std::size_t(index)]));
            attendre(explication, [this, index] {
                if (index == kConfigurer)
                    MseConfigurer();
                else if (index == kApprendre)
                    MseApprendre();
                else
                    MseJouer();
            });
        });
        break;
    }
    case kArrete:
        // The first press during an activity only stops it and gives the menu prompt; a second
        // press, with the caption already "Quitter", stops input for good and asks for closing 3 s
        // later.
        if (m_captionQuitter != u"Quitter"_s) {
            m_captionQuitter = u"Quitter"_s;
            montre();
            inviteMenu();
        } else {
            m_arret = true;
            montre();
            pause(3s, [this] { Q_EMIT fermetureDemandee(); });
        }
        break;
    default:
        m_captionQuitter = u"Quitter"_s;
        montre();
        inviteMenu();
        break;
    }
}

void ModeSansEcran::inviteMenu()
{
    joue(u"Mse5.wav"_s);
    // The pause holds keys for 3 s so that the help plays before any menu key is acted on.
    pause(3s, [this] { joue(u"Mseaide0.wav"_s); });
}

// ---- Sequencing ----

void ModeSansEcran::nouvelleSequence()
{
    // Raising the sequence makes every callback scheduled with plusTard so far do nothing when its
    // delay ends.
    ++m_sequence;
    m_attente = 0;
    m_finit = {};
    m_suite = {};
    m_enPause = false;
}

void ModeSansEcran::plusTard(std::chrono::milliseconds d, std::function<void()> suite)
{
    // Example: a callback tagged 7 finds the sequence at 8 after a new wait and does nothing.
    m_clock.after(d, this, [this, sequence = m_sequence, suite = std::move(suite)] {
        if (sequence == m_sequence)
            suite();
    });
}

void ModeSansEcran::pause(std::chrono::milliseconds d, std::function<void()> suite)
{
    // While m_enPause is set, entree queues every input in m_retenues.
    m_enPause = true;
    plusTard(d, [this, suite = std::move(suite)] {
        m_enPause = false;
        suite();
        // What came during the pause is taken now, at the next wait, as long as no new pause began.
        while (!m_enPause && !m_arret && !m_retenues.isEmpty())
            traite(m_retenues.takeFirst());
    });
}

void ModeSansEcran::attendre(std::chrono::milliseconds d, std::function<void()> suite)
{
    attendre(d, {}, std::move(suite));
}

void ModeSansEcran::attendre(std::chrono::milliseconds d, std::function<bool()> finit, std::function<void()> suite)
{
    // A new wait also raises the sequence, so any earlier timer is dropped. The timer and
    // verifieAttente both go through finAttente, which clears m_attente, so the continuation runs
    // only once.
    const unsigned attente = ++m_sequence;
    m_attente = attente;
    m_finit = std::move(finit);
    m_suite = std::move(suite);
    // A condition already true ends the wait at once, without a timer.
    if (m_finit && m_finit()) {
        finAttente();
        return;
    }
    plusTard(d, [this, attente] {
        if (m_attente == attente)
            finAttente();
    });
}

void ModeSansEcran::finAttente()
{
    // The state is cleared before the continuation runs, so a continuation that starts a new wait
    // keeps it.
    std::function<void()> suite = std::move(m_suite);
    m_attente = 0;
    m_finit = {};
    m_suite = {};
    if (suite)
        suite();
}

void ModeSansEcran::verifieAttente()
{
    if (m_attente != 0 && m_finit && m_finit())
        finAttente();
}

void ModeSansEcran::joue(const QString& fichier)
{
    JoueSon(m_voix, FichierRessource(fichier));
}

void ModeSansEcran::MseJoueSon(int langue, int num)
{
    if (!langueValide(langue))
        return;
    // The sound's path comes from the session, the language's code and the text number; an invalid
    // language plays nothing.
    JoueSon(m_voix, CheminSonTexte(m_session, QString::fromUtf16(CorpusLangues::kCodes[std::size_t(langue - 1)]), num));
}

void ModeSansEcran::effaceRequetes()
{
    m_repeter = false;
    m_suivant = false;
    m_passer = false;
    m_choisir = false;
}

void ModeSansEcran::montre()
{
    Q_EMIT changed();
}

// Only the first fifty texts are used by this mode.
int ModeSansEcran::MseNumeroAuHasard()
{
    return m_random.draw(kTextesUtilises);
}

bool ModeSansEcran::reviewing() const
{
    // Review needs both a list provider and the session flag at 1.
    return m_reviewTexts && m_session.mseReview == 1;
}

int ModeSansEcran::nextText()
{
    if (!reviewing())
        return MseNumeroAuHasard();
    // The queue is refilled from the provider each time it runs out; m_reviewPool keeps the whole
    // list for play's other candidates. An empty list falls back to random numbers.
    if (m_reviewQueue.isEmpty()) {
        m_reviewQueue = m_reviewTexts();
        m_reviewPool = m_reviewQueue;
    }
    return m_reviewQueue.isEmpty() ? MseNumeroAuHasard() : m_reviewQueue.takeFirst();
}

// ---- Learn ----

void ModeSansEcran::MseApprendre()
{
    // Each activity takes the review order as it stands when it starts.
    m_reviewQueue.clear();
    m_repeter = false;
    m_suivant = false;
    tourApprendre();
}

void ModeSansEcran::tourApprendre()
{
    // After "0" the same text is heard again; otherwise the next text is taken.
    if (!m_repeter)
        m_n = nextText();
    m_apprendreTxt[1] = m_textes ? m_textes(m_langue1, m_n) : QString();
    m_apprendreTxt[2] = m_textes ? m_textes(m_langue2, m_n) : QString();
    montre();
    m_repeter = false;
    m_suivant = false;
    const auto finit = [this] {
        return m_repeter || m_suivant;
    };
    MseJoueSon(m_langue1, m_n);
    // Any of 0 to 3 during either language ends the wait: the rest of the turn is skipped and a
    // new turn starts, with the same text after "0". Example: "0" during language 1 replays the
    // same text from language 1.
    attendre(kTempo, finit, [this, finit] {
        if (finit()) {
            tourApprendre();
            return;
        }
        MseJoueSon(m_langue2, m_n);
        attendre(kTempo, finit, [this] { tourApprendre(); });
    });
}

// ---- Play ----

void ModeSansEcran::MseJouer()
{
    m_reviewQueue.clear();
    m_repeter = false;
    m_suivant = false;
    tourJouer();
}

void ModeSansEcran::tourJouer()
{
    if (m_repeter) {
        m_repeter = false;
    } else {
        int q = 0;
        int x = 0;
        int y = 0;
        // The comma expression always takes q from the review order first; with fewer than three
        // texts in the pool, the random branch draws q again.
        if (reviewing() && (q = nextText(), m_reviewPool.size() >= 3)) {
            // The question comes from the review order, the two other candidates from the rest of the
            // selection.
            QList<int> others = m_reviewPool;
            others.removeAll(q);
            // draw(n) is taken as 1 to n here, hence the − 1 for the list index; x is removed
            // before y is drawn, so the three numbers differ.
            x = others.takeAt(m_random.draw(int(others.size())) - 1);
            y = others.takeAt(m_random.draw(int(others.size())) - 1);
        } else {
            // Draws again until all three are distinct.
            do {
                q = MseNumeroAuHasard();
                x = MseNumeroAuHasard();
                y = MseNumeroAuHasard();
            } while (q == x || q == y || x == y);
        }
        const int k = m_random.draw(6);
        m_q = q;
        m_position = disposition(k, q, x, y, &m_bonne);
    }
    // 777 marks "no answer yet": a value that matches neither a position nor m_bonne.
    m_reponse = 777;
    m_suivant = false;
    m_jouerCouleur.fill(Couleur::Blanc);
    m_jouerTxt[0] = m_textes ? m_textes(m_langue1, m_q) : QString();
    for (std::size_t p = 1; p <= 3; ++p)
        m_jouerTxt[p] = m_textes ? m_textes(m_langue2, m_position[p]) : QString();
    montre();
    MseJoueSon(m_langue1, m_q);
    attendre(
        kTempo, [this] { return attenteReponseFinie(); }, [this] { candidatJouer(1); });
}

// The answering wait: a right answer ends it with "bravo", a wrong one turns its candidate red.
bool ModeSansEcran::attenteReponseFinie()
{
    if (m_repeter || m_suivant)
        return true;
    if (m_reponse == m_bonne) {
        m_suivant = true;
        // m_jouerCouleur is indexed by position, 1 to 3, like m_jouerTxt.
        m_jouerCouleur[std::size_t(m_bonne)] = Couleur::Jaune;
        montre();
        joue(u"MseBRAVO.wav"_s);
        m_bravo = m_clock.now();
        return true;
    }
    if (m_reponse >= 1 && m_reponse <= 3) {
        m_jouerCouleur[std::size_t(m_reponse)] = Couleur::Rouge;
        montre();
        m_cloche.sonne();
        // 555 keeps this wrong answer from being counted again when the next wait checks its
        // condition at once; only a new key sets a new answer.
        m_reponse = 555;
    }
    return false;
}

void ModeSansEcran::candidatJouer(int position)
{
    // m_bravo at −1 ms means no bravo is pending. Example: bravo at 10.3 s and a call at 10.5 s
    // leave a 0.8 s wait.
    if (m_suivant && m_bravo.count() >= 0 && m_bravo <= m_clock.now() && m_bravo + 1s > m_clock.now()) {
        // The "bravo" has the rest of its second before the turn goes on.
        const auto reste = m_bravo + 1s - m_clock.now();
        m_bravo = std::chrono::milliseconds(-1);
        attendre(reste, [this] {
            // Found: the next turn follows, whatever key came meanwhile ("0" hears this one again).
            m_suivant = !m_repeter;
            finDeTourJouer();
        });
        return;
    }
    // After "0" the turn starts again at once; the candidates not yet heard are not played.
    if (position > 3 || m_suivant || m_repeter) {
        finDeTourJouer();
        return;
    }
    MseJoueSon(m_langue2, m_position[std::size_t(position)]);
    attendre(
        kTempo, [this] { return attenteReponseFinie(); }, [this, position] { candidatJouer(position + 1); });
}

void ModeSansEcran::finDeTourJouer()
{
    // Repeat keeps q and the positions, so the same question is asked again as it stood.
    m_bravo = std::chrono::milliseconds(-1);
    if (m_repeter) {
        tourJouer();
        return;
    }
    // The answer is shown: the right candidate in yellow, the other two in red.
    for (std::size_t p = 1; p <= 3; ++p)
        m_jouerCouleur[p] = int(p) == m_bonne ? Couleur::Jaune : Couleur::Rouge;
    montre();
    if (m_suivant) {
        tourJouer();
        return;
    }
    m_cloche.sonne();
    // The right answer still counts during the second after the bell and during the right
    // candidate's replay.
    const auto finit = [this] {
        if (m_reponse == m_bonne)
            m_suivant = true;
        return m_repeter || m_suivant;
    };
    attendre(1s, finit, [this, finit] {
        // Found or asked again within the second: the next turn at once, rather than the answer cut
        // off as soon as it starts.
        if (finit()) {
            tourJouer();
            return;
        }
        MseJoueSon(m_langue2, m_q);
        attendre(kTempo, finit, [this] { tourJouer(); });
    });
}

// ---- Configure ----

void ModeSansEcran::MseConfigurer()
{
    // The requests are cleared so that keys from before the introduction do not count;
    // m_ancienneLangue1 is kept for the swap rule in offre.
    m_passer = false;
    m_choisir = false;
    m_ancienneLangue1 = m_langue1;
    m_configTxt[1] = nomLangue(m_langue1);
    m_configTxt[2] = nomLangue(m_langue2);
    montre();
    joue(u"Mse1LG1.wav"_s);
    attendre(3s, [this] {
        m_passer = false;
        m_choisir = false;
        offre(1, 0);
    });
}

QList<int> ModeSansEcran::offres(int slot) const
{
    QList<int> liste;
    for (int i = 0; i < int(kOffres.size()); ++i) {
        // Language 2 is offered every language except the current language 1. Example: with
        // language 1 at 1, the second slot offers entries 0, 2, 3 and 4.
        if (slot == 1 || kOffres[std::size_t(i)].langue != m_langue1)
            liste << i;
    }
    return liste;
}

void ModeSansEcran::offre(int slot, int i)
{
    const QList<int> liste = offres(slot);
    // Past the last offer nothing is chosen and the language stays as it was.
    if (i >= liste.size()) {
        apresOffres(slot, false);
        return;
    }
    const Offre& o = kOffres[std::size_t(liste[i])];
    joue(QString::fromUtf16(o.fichier));
    // Each offer lasts 4 s or until 0 (next offer) or 1 (choose this one).
    attendre(
        4s, [this] { return m_choisir || m_passer; },
        [this, slot, i, langue = o.langue] {
            if (m_choisir) {
                m_configTxt[std::size_t(slot)] = nomLangue(langue);
                if (slot == 1) {
                    m_langue1 = langue;
                    // The two languages stay apart: a language 2 equal to the new language 1 takes the
                    // former language 1 (the offers for language 2 may still change it).
                    if (m_langue2 == m_langue1) {
                        // Example: language 1 was 4 and language 2 is 1; choosing 1 for language 1
                        // moves language 2 to 4. When the former language 1 equals the new one,
                        // language 2 takes 4, or 5 if language 1 is 4.
                        m_langue2 = m_ancienneLangue1 != m_langue1
                            ? m_ancienneLangue1
                            : (m_langue1 == kLangueDefaut1 ? kLangueDefaut2 : kLangueDefaut1);
                        m_configTxt[2] = nomLangue(m_langue2);
                    }
                } else {
                    m_langue2 = langue;
                }
                montre();
                apresOffres(slot, true);
                return;
            }
            m_passer = false;
            offre(slot, i + 1);
        });
}

void ModeSansEcran::nomme(const QString& nom)
{
    for (int l = 1; l <= 5; ++l) {
        // The language is found by its shown name; a name that matches none of the five plays
        // nothing.
        if (nomLangue(l) == nom) {
            joue(QString::fromUtf16(kNommes[std::size_t(l - 1)]));
            return;
        }
    }
}

void ModeSansEcran::apresOffres(int slot, bool choisi)
{
    const auto ensuite = [this, slot] {
        m_choisir = false;
        if (slot == 1) {
            joue(u"Mse1LG2.wav"_s);
            attendre(3s, [this] {
                m_passer = false;
                m_choisir = false;
                offre(2, 0);
            });
        } else {
            resume(0);
        }
    };
    // Without a choice the next step follows at once, with no naming and no 2 s gap.
    if (!choisi) {
        ensuite();
        return;
    }
    nomme(m_configTxt[std::size_t(slot)]);
    attendre(2s, ensuite);
}

void ModeSansEcran::resume(int etape)
{
    // Steps 0 to 3 read back both languages with 2 to 3 s between them; step 4 saves and returns
    // to the menu. A stop before step 4 keeps the new languages in memory for this run but does
    // not write them.
    switch (etape) {
    case 0:
        joue(u"Mse1LG1c.wav"_s);
        attendre(3s, [this] { resume(1); });
        break;
    case 1:
        nomme(m_configTxt[1]);
        attendre(2s, [this] { resume(2); });
        break;
    case 2:
        joue(u"Mse1LG2c.wav"_s);
        attendre(2s, [this] { resume(3); });
        break;
    case 3:
        nomme(m_configTxt[2]);
        attendre(2s, [this] { resume(4); });
        break;
    default:
        enregistreLangues();
        bouton(kMenu);
        break;
    }
}

void ModeSansEcran::enregistreLangues()
{
    if (!m_reglages)
        return;
    QString erreur;
    // Both writes run inside the store's transaction; a failure passes its error text on through
    // echecEnregistrement, and the window shows it.
    const bool ok = m_reglages->transaction(
        [this] {
            return m_reglages->Ecrit(Reglage::MseLangue1, m_langue1)
                && m_reglages->Ecrit(Reglage::MseLangue2, m_langue2);
        },
        &erreur);
    if (!ok)
        Q_EMIT echecEnregistrement(erreur);
}

// ---- Texts ----

QString MseTexte(Database& corpus, int langue, int num)
{
    if (!langueValide(langue))
        return {};
    // Table and column names are resolved through the database; if any cannot be found the text is
    // empty.
    const QString table = corpus.tableName(u"VKTextes"_s);
    const QString code = QString::fromUtf16(CorpusLangues::kCodes[std::size_t(langue - 1)]);
    const QString champ = corpus.columnName(table, u"T"_s + code);
    const QString cle = corpus.columnName(table, u"Num"_s);
    if (table.isEmpty() || champ.isEmpty() || cle.isEmpty())
        return {};
    // Chinese is shown as the games show it: its characters and its pinyin with the tone marks.
    const bool chinois = code == u"CH"_s;
    // A Chinese column that cannot be found is replaced by an empty string literal so that the
    // query still runs; other languages never read these columns.
    const auto colonne = [&](const QString& nom) {
        const QString c = chinois ? corpus.columnName(table, nom) : QString();
        return c.isEmpty() ? u"''"_s : Database::quoted(c);
    };
    QSqlQuery query(corpus.connection());
    // The names are quoted because they go into the SQL text; only the text number is bound.
    query.prepare(u"SELECT %1, %2, %3 FROM %4 WHERE %5 = ?"_s.arg(Database::quoted(champ), colonne(u"CHaccent"_s),
                                                                  colonne(u"CHcaracteres"_s), Database::quoted(table),
                                                                  Database::quoted(cle)));
    query.addBindValue(num);
    if (!query.exec() || !query.next())
        return {};
    const QString texte = query.value(0).toString();
    // Column 2 holds the characters and column 1 the pinyin; both are combined with the text for
    // Chinese only.
    return chinois ? ChinoisAffiche(query.value(2).toString(), texte, query.value(1).toString()) : texte;
}
