/*
 * Runs the recording window's listening programme on the injected clock. Form_Load shows the
 * configuration, and "Lancer" reaches lancer, which builds a ProgrammeSequence from the current
 * choice and steps through it with texteSuivant: each step plays the text in language 1, waits the
 * tempo, plays it in language 2, then waits again. Every delayed step goes through plusTard, which
 * keeps the value of m_sequence at the time it was scheduled; lancer and Form_Unload increment it,
 * so steps left over from an earlier run do nothing. fin ends a run, gives back a held output and
 * freezes the shown time. The panel, the button states and the JouerTxt strings live here, and
 * changed() tells the window to read them.
 */
#include "noscreen/Cassette.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "core/SortieReservable.h"
#include "core/SoundOutput.h"
#include "store/CorpusSource.h"
#include "store/Database.h"
#include "store/SettingsStore.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr int kLangueDefaut1 = 4; // FR
constexpr int kLangueDefaut2 = 5; // GB
constexpr int kTempoDefaut = 4;

// Languages are numbered 1 … 5; joue uses language − 1 as the index into CorpusLangues::kCodes.
bool langueValide(int langue)
{
    return langue >= 1 && langue <= 5;
}
} // namespace

// A count of zero or less falls back to Programme::kNombreTextes. DernierTexte returns 0 when the
// corpus cannot be read.
Cassette::Cassette(const Session& session, Clock& clock, RandomSource& random, SoundOutput& sortie,
                   SortieReservable* reservable, SettingsStore* reglages, Textes textes, int dernierTexte,
                   QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_clock(clock)
    , m_random(random)
    , m_sortie(sortie)
    , m_reservable(reservable)
    , m_reglages(reglages)
    , m_textes(std::move(textes))
    , m_dernierTexte(dernierTexte > 0 ? dernierTexte : Programme::kNombreTextes)
{
    // The choice's upper bound starts at the corpus's last text, so a programme covers every text
    // up to it.
    m_choix.dernier = m_dernierTexte;
}

Cassette::~Cassette()
{
    // The output is never left held by a window that has gone.
    if (m_tient && m_reservable)
        m_reservable->rend();
}

// Negative durations show as 00:00:00, and hours are not wrapped. Example: 3 725 000 ms gives 3725
// s, so 3725/3600 = 1, (3725/60) % 60 = 2 and 3725 % 60 = 5, shown as "01:02:05".
QString Cassette::duree(std::chrono::milliseconds d)
{
    const long long s = std::max<long long>(0, d.count() / 1000);
    return u"%1:%2:%3"_s.arg(s / 3600, 2, 10, QChar(u'0'))
        .arg((s / 60) % 60, 2, 10, QChar(u'0'))
        .arg(s % 60, 2, 10, QChar(u'0'));
}

// ---- Window events ----

void Cassette::Form_Load()
{
    // Clears the closed state so that MseBt_Click, plusTard's steps and Timer1_Timer act again.
    m_ferme = false;
    m_debut = m_clock.now();
    // A negative end time means no programme has ended, so montreTemps counts up to the clock's
    // present time.
    m_finProgramme = -1ms;
    m_arret = false;
    // "Arrêter" stays unavailable until a programme is launched.
    m_boutonActif[kArreter] = false;
    configurer();
    montreTemps();
    // Starts the half-second tick chain; each Timer1_Timer schedules the next one.
    m_clock.after(kIntervalleTemps, this, [this] { Timer1_Timer(); });
}

void Cassette::MseBt_Click(int index)
{
    // A button that is not available does nothing, however it is reached.
    if (!boutonActif(index) || m_ferme)
        return;
    // The stop flag is set before any branch. A running programme then sees it at its next step,
    // where texteSuivant calls fin. Only lancer clears it again.
    m_arret = true;
    m_panneau = -1;
    // After any click the default is Configurer, Lancer and Quitter enabled and Arrêter disabled.
    m_boutonActif = {true, true, true, false};
    switch (index) {
    case kLancer:
        m_panneau = 1;
        // While a programme plays, "Arrêter" is the only button enabled.
        m_boutonActif = {false, false, false, true};
        lancer();
        break;
    case kQuitter:
        Q_EMIT changed();
        Q_EMIT fermetureDemandee();
        break;
    default:
        // "Arrêter" shows the configuration at once; the text being heard still has its second sound and
        // pause, then the programme ends.
        configurer();
        break;
    }
}

void Cassette::Form_Unload()
{
    // Incrementing the sequence drops every step still queued by plusTard, and m_ferme ends
    // Timer1_Timer's chain.
    m_ferme = true;
    m_arret = true;
    ++m_sequence;
    // fin runs only while a programme is running, so closing an idle window leaves the output and
    // the end time alone.
    if (m_enCours)
        fin();
}

void Cassette::choisitLangue(int liste, int langue)
{
    // An invalid language is ignored, as is any list other than 0 or 1.
    if (!langueValide(langue))
        return;
    if (liste == 0)
        m_choix.langue1 = langue;
    else if (liste == 1)
        m_choix.langue2 = langue;
}

void Cassette::choisitOrdre(OrdreProgramme ordre)
{
    m_choix.ordre = ordre;
}

void Cassette::choisitTempo(int secondes)
{
    // Any value other than 3 or 4 becomes 5; for example, 7 gives 5.
    m_choix.tempo = secondes == 3 || secondes == 4 ? secondes : 5;
}

// The configuration panel, its lists on the two stored languages, "Aléatoire" and "4 Secondes".
void Cassette::configurer()
{
    // The configuration panel is shown, and Configurer is disabled while it is up.
    m_panneau = 0;
    m_boutonActif[kConfigurer] = false;
    // Values outside the five languages (a damaged or hand-edited record) read as French and English.
    int l1 = kLangueDefaut1;
    int l2 = kLangueDefaut2;
    if (m_reglages) {
        // Without a store, the defaults are kept.
        l1 = m_reglages->Lit(Reglage::MseLangue1).toInt();
        l2 = m_reglages->Lit(Reglage::MseLangue2).toInt();
    }
    // If either language is invalid, both are reset. A valid language 1 paired with an invalid
    // language 2 still becomes 4 and 5.
    if (!langueValide(l1) || !langueValide(l2)) {
        l1 = kLangueDefaut1;
        l2 = kLangueDefaut2;
    }
    m_choix.langue1 = l1;
    m_choix.langue2 = l2;
    // The order and tempo go back to Aléatoire and 4 seconds, which replaces what the learner
    // chose earlier in the lists.
    m_choix.ordre = OrdreProgramme::Aleatoire;
    m_choix.tempo = kTempoDefaut;
    Q_EMIT changed();
}

// ---- The programme ----

ChoixProgramme Cassette::currentChoice() const
{
    ChoixProgramme choix = m_choix;
    // The review list is read at each call, so it reflects the learner's selection at the moment
    // the programme starts.
    if (choix.ordre == OrdreProgramme::Revision && m_reviewTexts)
        choix.revision = m_reviewTexts();
    return choix;
}

void Cassette::lancer()
{
    // Steps still pending from a previous run become stale and are dropped.
    ++m_sequence;
    m_nombre = 0;
    m_texte = 0;
    m_jouerTxt[0].clear();
    m_jouerTxt[1].clear();
    // The count shows "0" until the first text plays.
    m_jouerTxt[3] = u"0"_s;
    m_debut = m_clock.now();
    m_finProgramme = -1ms;
    m_arret = false;
    m_enCours = true;
    // The sequence yields text numbers from suivant() until it returns 0.
    m_suite.emplace(currentChoice(), m_random);
    // From now on only the programme is heard.
    if (!m_tient && m_reservable)
        m_tient = m_reservable->reserve();
    montreTemps();
    texteSuivant();
}

void Cassette::texteSuivant()
{
    // Arrêter and closing take effect here, at the next step. The text being heard therefore keeps
    // both of its sounds and pauses.
    if (m_arret || m_ferme) {
        fin();
        return;
    }
    // Without a sequence, the programme counts as finished.
    const int n = m_suite ? m_suite->suivant() : 0;
    if (n == 0) {
        // The last text of the order has been heard: the programme ends on its panel.
        m_boutonActif = {true, true, true, false};
        fin();
        return;
    }
    m_texte = n;
    m_jouerTxt[0] = m_textes ? m_textes(m_choix.langue1, n) : QString();
    m_jouerTxt[1] = m_textes ? m_textes(m_choix.langue2, n) : QString();
    ++m_nombre;
    m_jouerTxt[3] = QString::number(m_nombre);
    Q_EMIT changed();
    // Each wait is scheduled right after joue returns. With a tempo of 4, language 1 plays at t,
    // language 2 at t + 4 s, and the next text at t + 8 s.
    const auto tempo = std::chrono::seconds(m_choix.tempo);
    joue(m_choix.langue1, n);
    plusTard(tempo, [this, n, tempo] {
        joue(m_choix.langue2, n);
        plusTard(tempo, [this] { texteSuivant(); });
    });
}

void Cassette::fin()
{
    m_enCours = false;
    // The end time freezes the shown time at the programme's length.
    m_finProgramme = m_clock.now();
    if (m_tient && m_reservable)
        m_reservable->rend();
    // m_tient is cleared in every case, so the next lancer reserves the output again.
    m_tient = false;
    montreTemps();
    Q_EMIT changed();
}

void Cassette::joue(int langue, int num)
{
    if (!langueValide(langue))
        return;
    // While the output is held, sounds go on the reserved channel; otherwise they go to the shared
    // output.
    SoundOutput& sortie = m_tient && m_reservable ? m_reservable->canal() : m_sortie;
    JoueSon(sortie, CheminSonTexte(m_session, QString::fromUtf16(CorpusLangues::kCodes[std::size_t(langue - 1)]), num));
}

void Cassette::plusTard(std::chrono::seconds d, std::function<void()> suite)
{
    // The sequence number is captured when the step is scheduled. If lancer or Form_Unload runs in
    // the meantime, it no longer matches and the step is dropped.
    m_clock.after(d, this, [this, sequence = m_sequence, suite = std::move(suite)] {
        if (sequence == m_sequence && !m_ferme)
            suite();
    });
}

// ---- Time shown ----

void Cassette::Timer1_Timer()
{
    if (m_ferme)
        return;
    // changed is emitted only when the "hh:mm:ss" string moves. Ticks within the same second, or
    // after the time is frozen, therefore do not refresh the window.
    const QString avant = m_jouerTxt[2];
    montreTemps();
    if (m_jouerTxt[2] != avant)
        Q_EMIT changed();
    // The next tick is scheduled on every pass; only m_ferme stops the chain.
    m_clock.after(kIntervalleTemps, this, [this] { Timer1_Timer(); });
}

// The time since playing began; once the programme has ended, its length.
void Cassette::montreTemps()
{
    const auto jusqua = m_finProgramme.count() >= 0 ? m_finProgramme : m_clock.now();
    m_jouerTxt[2] = duree(jusqua - m_debut);
}

// ---- The corpus ----

int DernierTexte(Database& corpus)
{
    // The table and the key column are looked up by name. A missing name, a failed query or an
    // empty table, whose MAX reads as a null value converted to 0, all give 0.
    const QString table = corpus.tableName(u"VKTextes"_s);
    const QString cle = table.isEmpty() ? QString() : corpus.columnName(table, u"Num"_s);
    if (cle.isEmpty())
        return 0;
    QSqlQuery query(corpus.connection());
    // The names come from the database, so both are quoted before being placed in the SQL.
    if (!query.exec(u"SELECT MAX(%1) FROM %2"_s.arg(Database::quoted(cle), Database::quoted(table))) || !query.next())
        return 0;
    return query.value(0).toInt();
}
