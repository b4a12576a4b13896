/*
 * Holds the spoken help's tables and navigation state, with no widgets. Two static tables give
 * each page's item titles and each leaf's sound file with its fallback length. Every click handler
 * updates the code, the stack of chosen items, the path and the title, opens the topic with
 * ouvreTopic and emits changed. A leaf starts speech through parleDurant, and a clock callback
 * numbered by m_parole ends it with finDeParole, which goes back one level. The talking head moves
 * through a chain of clock callbacks numbered by m_tick that emit picture names, and a new start
 * or a stop ends older chains.
 */
#include "help/AideVocale.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/FileLookup.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/SoundOutput.h"

#include <QHash>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Items = std::array<QString, AideVocale::kItems>;

// Item numbers are 1-based. Indexes that are not given stay empty, and the window hides those
// items: the summary has none at 2, 7 or 10.
Items page(std::initializer_list<std::pair<int, QString>> items)
{
    Items r {};
    for (const auto& [i, titre] : items)
        r[std::size_t(i - 1)] = titre;
    return r;
}

const QHash<QString, Items>& pages()
{
    // Built once, on first use. A topic's code is its parent's code plus the item's number, so
    // item 10 of "01" is "0110", which is a leaf in feuilles().
    static const QHash<QString, Items> table = [] {
        QHash<QString, Items> t;
        t.insert(u"0"_s,
                 page({{1, u"Jeux (et aléatoire)"_s},
                       {3, u"Configuration (Jeux,Langues,Textes)"_s},
                       {4, u"Les Utilisateurs"_s},
                       {5, u"Timeur"_s},
                       {6, u"Consultation (Voir,Entendre,Rechercher)"_s},
                       {8, u"Mode sans écran"_s},
                       {9, u"Écran (ce que vous voyez à l'écran)"_s}}));
        t.insert(u"01"_s,
                 page({{1, u"Pendu"_s},
                       {2, u"Anagramme"_s},
                       {3, u"La Chenille"_s},
                       {4, u"Le Fouillis"_s},
                       {5, u"Mot Brisé"_s},
                       {6, u"Puzzle"_s},
                       {7, u"Où est le Mot"_s},
                       {8, u"Image"_s},
                       {10, u"Aléatoire"_s}}));
        // The pages of games 1 and 2 ("011" and "012") have item 4, the keyboards, while games 3 …
        // 8 share the same items without it.
        const Items clavier = page({{1, u"But du Jeu"_s},
                                    {2, u"Les drapeaux"_s},
                                    {4, u"Les claviers"_s},
                                    {5, u"La configuration"_s},
                                    {7, u"Les Jokers"_s}});
        const Items sansClavier
            = page({{1, u"But du Jeu"_s}, {2, u"Les drapeaux"_s}, {5, u"La configuration"_s}, {7, u"Les Jokers"_s}});
        t.insert(u"011"_s, clavier);
        t.insert(u"012"_s, clavier);
        for (int j = 3; j <= 8; ++j)
            t.insert(u"01%1"_s.arg(j), sansClavier);
        t.insert(u"03"_s, page({{1, u"Jeux"_s}, {2, u"Langues"_s}, {3, u"Textes"_s}, {5, u"L'assistant"_s}}));
        t.insert(u"06"_s, page({{1, u"Voir"_s}, {2, u"Entendre"_s}, {5, u"rechercher"_s}}));
        t.insert(u"09"_s,
                 page({{1, u"Horloge"_s},
                       {2, u"Joker"_s},
                       {3, u"Bouton pause"_s},
                       {4, u"Logo"_s},
                       {5, u"Résultat"_s},
                       {6, u"Caractère Chinois"_s},
                       {7, u"Icônes"_s},
                       {8, u"Barre d'état"_s},
                       {9, u"Les claviers"_s},
                       {10, u"Les drapeaux"_s}}));
        return t;
    }();
    return table;
}

const QHash<QString, AideVocale::Feuille>& feuilles()
{
    // Maps each leaf code to its sound file and to the seconds used when the file's length cannot
    // be measured. Several leaves share a file, such as "0112" and "0122" with AideDRP.WAV.
    static const QHash<QString, AideVocale::Feuille> table {
        {u"0111"_s, {u"AidePE.WAV", 6}},    {u"0112"_s, {u"AideDRP.WAV", 8}},   {u"0114"_s, {u"AideCLA.WAV", 20}},
        {u"0115"_s, {u"AideCfJe.WAV", 14}}, {u"0117"_s, {u"AideJOK.WAV", 15}},  {u"0121"_s, {u"AideAN.WAV", 13}},
        {u"0122"_s, {u"AideDRP.WAV", 8}},   {u"0124"_s, {u"AideCLA.WAV", 20}},  {u"0125"_s, {u"AideCfJe.WAV", 14}},
        {u"0127"_s, {u"AideJOK.WAV", 15}},  {u"0131"_s, {u"AideCH.WAV", 10}},   {u"0132"_s, {u"AideDRP.WAV", 8}},
        {u"0135"_s, {u"AideCfJe.WAV", 14}}, {u"0137"_s, {u"AideJOK.WAV", 15}},  {u"0141"_s, {u"AideFO.WAV", 9}},
        {u"0142"_s, {u"AideDRP.WAV", 1}},   {u"0145"_s, {u"AideCfJe.WAV", 14}}, {u"0147"_s, {u"AideJOK.WAV", 15}},
        {u"0151"_s, {u"AideBR.WAV", 6}},    {u"0152"_s, {u"AideDRP.WAV", 8}},   {u"0155"_s, {u"AideCfJe.WAV", 15}},
        {u"0157"_s, {u"AideJOK.WAV", 1}},   {u"0161"_s, {u"AidePU.WAV", 1}},    {u"0162"_s, {u"AideDRP.WAV", 8}},
        {u"0165"_s, {u"AideCfJe.WAV", 14}}, {u"0167"_s, {u"AideJOK.WAV", 15}},  {u"0171"_s, {u"AideOU.WAV", 16}},
        {u"0172"_s, {u"AideDRP.WAV", 8}},   {u"0175"_s, {u"AideCfJe.WAV", 14}}, {u"0177"_s, {u"AideJOK.WAV", 15}},
        {u"0181"_s, {u"AideIM.WAV", 5}},    {u"0182"_s, {u"AideDRP.WAV", 8}},   {u"0185"_s, {u"AideCfJe.WAV", 14}},
        {u"0187"_s, {u"AideJOK.WAV", 15}},  {u"0110"_s, {u"AideALE.WAV", 9}},   {u"04"_s, {u"AideUTI.WAV", 16}},
        {u"05"_s, {u"AideTIM.WAV", 17}},    {u"08"_s, {u"AideMSE.WAV", 24}},    {u"031"_s, {u"AideCFj.WAV", 10}},
        {u"032"_s, {u"AideCFla.WAV", 16}},  {u"033"_s, {u"AideCFte.WAV", 8}},   {u"035"_s, {u"AideCFas.WAV", 1}},
        {u"061"_s, {u"AideVOI.WAV", 10}},   {u"062"_s, {u"AideENT.WAV", 10}},   {u"065"_s, {u"AideREC.WAV", 12}},
        {u"091"_s, {u"AideHOR.WAV", 18}},   {u"092"_s, {u"AideJOK.WAV", 15}},   {u"093"_s, {u"AideBtpa.WAV", 13}},
        {u"094"_s, {u"AideLOG.WAV", 8}},    {u"095"_s, {u"AideRES.WAV", 11}},   {u"096"_s, {u"AideCAR.WAV", 18}},
        {u"097"_s, {u"AideICO.WAV", 5}},    {u"098"_s, {u"AideBAR.WAV", 10}},   {u"099"_s, {u"AideCLA.WAV", 20}},
        {u"0910"_s, {u"AideDRP.WAV", 8}},
    };
    return table;
}

// The part of an item's title before its first "(", trimmed.
QString segment(const QString& titre)
{
    // "Jeux (et aléatoire)" gives "Jeux", and a title with no "(" is only trimmed.
    const qsizetype p = titre.indexOf(u'(');
    return (p < 0 ? titre : titre.left(p)).trimmed();
}

} // namespace

AideVocale::AideVocale(Session& session, Services& services, FileLookup& files, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_files(files)
{
}

AideVocale::~AideVocale()
{
    Form_Unload();
}

std::array<QString, AideVocale::kItems> AideVocale::itemsDe(const QString& code)
{
    return pages().value(code, Items {});
}

const AideVocale::Feuille* AideVocale::feuille(const QString& code)
{
    const auto it = feuilles().constFind(code);
    // The pointer points into a static table that is never changed, so it stays valid for the
    // whole program.
    return it == feuilles().constEnd() ? nullptr : &it.value();
}

void AideVocale::Form_Load()
{
    // Opens the summary without the blink that BtSommaire_Click starts, and the title here stays
    // in mixed case.
    m_code = u"0"_s;
    m_pile.clear();
    ouvreTopic(m_code);
    m_chemin = QStringList {u"Sommaire"_s};
    m_titre = u"Sommaire"_s;
    m_navigation = false;
    Q_EMIT changed();
}

void AideVocale::AideBtChoix_Click(int i)
{
    // Nothing is chosen while the head speaks, when i is outside 1 … 10, or when the item is
    // empty.
    if (m_parle || i < 1 || i > kItems || m_items[std::size_t(i - 1)].isEmpty())
        return;
    // The blink must come before ouvreTopic. clignement clears m_parle, so a leaf's parleDurant
    // has to set it afterwards, or the explanation would start already marked as not speaking.
    clignement();
    const QString s = segment(m_items[std::size_t(i - 1)]);
    m_pile.push_back(i);
    // From "01", item 10 gives the code "0110", the stack [1, 10], the path
    // "Sommaire-Jeux-Aléatoire" and the title "ALÉATOIRE".
    m_code += QString::number(i);
    m_chemin << s;
    m_titre = s.toUpper();
    m_navigation = true;
    ouvreTopic(m_code);
    Q_EMIT changed();
}

void AideVocale::BtSommaire_Click()
{
    if (m_parle)
        return;
    clignement();
    m_code = u"0"_s;
    m_pile.clear();
    ouvreTopic(m_code);
    m_chemin = QStringList {u"Sommaire"_s};
    m_titre = u"SOMMAIRE"_s;
    m_navigation = false;
    Q_EMIT changed();
}

void AideVocale::Btprecedent_Click()
{
    // Also ignored at the summary, where the stack is empty.
    if (m_parle || m_pile.empty())
        return;
    m_pile.pop_back();
    m_chemin.removeLast();
    // Going back from a first-level topic such as "04" leaves the stack empty, so the summary is
    // reopened with its reset path and title.
    if (m_pile.empty()) {
        BtSommaire_Click();
        return;
    }
    clignement();
    // The code is rebuilt from the stack: [1, 10] popped to [1] gives "01".
    m_code = u"0"_s;
    for (int i : m_pile)
        m_code += QString::number(i);
    m_titre = m_chemin.last().toUpper();
    ouvreTopic(m_code);
    Q_EMIT changed();
}

void AideVocale::ouvreTopic(const QString& c)
{
    // Items are cleared first, so a leaf shows none.
    m_items.fill(QString());
    const Feuille* f = feuille(c);
    // A topic may have its own recording in the help directory: it is heard instead of the table's,
    // and a page still shows its items.
    const QString propre
        = m_session.RepAide.isEmpty() ? QString() : m_files.find(JoinPath(m_session.RepAide, c + u".Wav"_s));
    // The help directory's own recording plays for pages as well as for leaves.
    if (!propre.isEmpty())
        joue(propre);
    if (pages().contains(c)) {
        m_items = itemsDe(c);
    } else if (f) {
        // A leaf's table sound is played only when no own recording has already started, so only
        // one sound plays.
        const QString son = propre.isEmpty() ? FichierRessource(QString::fromUtf16(f->son)) : propre;
        if (propre.isEmpty())
            joue(son);
        // The head talks, and the page waits, as long as the explanation lasts: the table's time when the
        // sound cannot be measured.
        const std::optional<std::chrono::milliseconds> duree = DureeSon(m_files.find(son));
        // A topic that is neither a page nor a leaf only clears the items and starts no speech.
        parleDurant(duree ? *duree : std::chrono::seconds(f->secondes));
    }
}

void AideVocale::joue(const QString& path)
{
    JoueSon(m_services.sound, path);
}

void AideVocale::parleDurant(std::chrono::milliseconds duree)
{
    m_parle = true;
    m_frame = 1;
    demarreTimer();
    // Each explanation gets a new number, and the callback ends speech only if that number is
    // still the current one. Stop, Form_Unload and a newer explanation all change m_parole, so
    // after any of them an older callback does nothing.
    const int parole = ++m_parole;
    m_services.clock.after(duree, this, [this, parole] {
        if (m_parle && parole == m_parole)
            finDeParole();
    });
}

void AideVocale::StopBT_Click()
{
    if (!m_parle)
        return;
    // Ignored when nothing is being spoken. Otherwise it plays a click and ends the explanation at
    // once, before its timed end.
    joue(FichierRessource(u"clack.WAV"_s));
    finDeParole();
}

void AideVocale::finDeParole()
{
    // Invalidates the pending end callback, so a Stop does not cause a second return later.
    ++m_parole;
    m_parle = false;
    // Clearing m_timer stops the head's chain of ticks.
    m_timer = false;
    m_frame = 1;
    // m_parle must already be false here, or Btprecedent_Click would return at once and the page
    // would not come back.
    Btprecedent_Click();
    Q_EMIT changed();
}

void AideVocale::clignement()
{
    // A blink is the head's non-speaking animation. If the timer is already running, only the
    // frame is reset and the running chain plays the blink.
    m_parle = false;
    m_frame = 1;
    demarreTimer();
}

void AideVocale::demarreTimer()
{
    // Only one chain runs at a time while m_timer is set.
    if (m_timer)
        return;
    m_timer = true;
    // A new number makes any leftover callback of an older chain stop.
    planifieTic(++m_tick);
}

// One frame of the head every interval while the timer runs; a later start (a new tick number) or a
// stop ends this chain.
void AideVocale::planifieTic(int tick)
{
    m_services.clock.after(std::chrono::milliseconds(kIntervalleMs), this, [this, tick] {
        if (!m_timer || tick != m_tick)
            return;
        PapotTimer_Timer();
        // Checked again after the tick, because a finished blink stops the timer inside
        // PapotTimer_Timer.
        if (m_timer && tick == m_tick)
            planifieTic(tick);
    });
}

void AideVocale::PapotTimer_Timer()
{
    static const std::array<QString, 5> parle {u"papote2.BMP"_s, u"papote3.BMP"_s, u"papote4.BMP"_s, u"papote5.BMP"_s,
                                               u"papote1.BMP"_s};
    static const std::array<QString, 5> cligne {u"papote6.BMP"_s, u"papote7.BMP"_s, u"papote8.BMP"_s, u"papote9.BMP"_s,
                                                u"papote1.BMP"_s};
    // A frame outside 1 … 5, such as the 0 left after a blink, is reset to 1 and shows nothing on
    // this tick.
    if (m_frame < 1 || m_frame > 5) {
        m_frame = 1;
        return;
    }
    Q_EMIT image((m_parle ? parle : cligne)[std::size_t(m_frame - 1)]);
    // Speaking loops through papote2 … papote5 and then papote1 for as long as it lasts.
    if (m_parle) {
        m_frame = m_frame >= 5 ? 1 : m_frame + 1;
    } else if (m_frame >= 5) {
        m_frame = 0;
        m_timer = false;
    } else {
        ++m_frame;
    }
}

void AideVocale::Form_Unload()
{
    // The sound stops only for an explanation in progress. The new number keeps its pending end
    // from calling finDeParole, which would otherwise navigate back after the window has gone.
    if (m_parle) {
        ++m_parole;
        m_parle = false;
        m_services.sound.stop();
    }
    // Ends the tick chain in every case.
    m_timer = false;
}
