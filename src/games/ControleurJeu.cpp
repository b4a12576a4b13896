#include "games/ControleurJeu.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/FileLookup.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "games/GameView.h"
#include "games/Jeux.h"
#include "games/Resultat.h"
#include "games/TirageTexte.h"
#include "store/Corpus.h"
#include "store/Review.h"
#include "store/SettingsTable.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
const QString kPause = QStringLiteral("Pause");
const QString kSuite = QStringLiteral("Suite");
// How often the pause looks at its button and counts down.
constexpr std::chrono::milliseconds kPasPause {100};
} // namespace

ControleurJeu::ControleurJeu(Session& session, Services& services, Corpus& corpus, GameView& view, Resultat& resultat,
                             Options& options, BoardFactory factory, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_corpus(corpus)
    , m_view(view)
    , m_resultat(resultat)
    , m_factory(std::move(factory))
    , m_ownFiles(std::make_unique<FileLookup>())
    , m_files(m_ownFiles.get())
    , m_turn(std::make_unique<QObject>())
{
    connect(&m_resultat, &Resultat::texteTermine, this, &ControleurJeu::FinDeJeu);
    connect(&m_resultat, &Resultat::caracteresChinoisTrouves, this, &ControleurJeu::AfficheCaractereChinois);
    connect(&options, &Options::applied, this, &ControleurJeu::applyOption);
}

ControleurJeu::~ControleurJeu() = default;

void ControleurJeu::setFileLookup(FileLookup* files)
{
    m_files = files ? files : m_ownFiles.get();
}

bool ControleurJeu::jeuDisponible(int n) const
{
    if (n < 1 || n > 8)
        return false;
    int& connu = m_disponible[std::size_t(n)];
    if (connu == 0)
        connu = (m_factory && m_factory(n)) ? 1 : -1;
    return connu > 0;
}

void ControleurJeu::setPause(bool visible, const QString& caption)
{
    m_pauseVisible = visible;
    m_pauseCaption = caption;
    m_view.showPauseButton(visible, caption);
}

void ControleurJeu::setAideVisible(bool visible)
{
    m_aideVisible = visible;
    m_view.showRulesButton(visible);
}

void ControleurJeu::after(std::chrono::milliseconds d, std::function<void()> step)
{
    m_services.clock.after(d, m_turn.get(), std::move(step));
}

bool ControleurJeu::LanceJeu(int n)
{
    const Lancement r = lance(n);
    if (r == Lancement::AucunTexte)
        signaleAucunTexte({m_session.JeuEnCours});
    return r == Lancement::Lance;
}

bool ControleurJeu::reviewing() const
{
    return m_review && m_session.reviewFirst == 1;
}

bool ControleurJeu::tireTexte(int n, bool phrase, const QSet<int>& excluded)
{
    Session& s = m_session;
    RecordSet& selection = m_corpus.selection();
    const bool review = reviewing();
    bool ok = false;
    if (review) {
        const QList<int> order = reviewOrder(selectionTexts(selection), m_review->states(s.UtilisateurCourant),
                                             m_services.clock.wallNow().date(), m_services.random);
        ok = drawForReview(s, selection, n, phrase, order, excluded);
    } else {
        ok = phrase ? TireTextePhrase(s, selection, m_services.random, n)
                    : TireTexte(s, selection, m_services.random, n);
    }
    if (ok) {
        ChargeTextes(s, selection);
        if (n <= kChenille) {
            ok = ChoisitMots(s, selection, m_services.random, n, {}, review);
            if (ok)
                PrepareLettres(s);
        }
    }
    return ok;
}

ControleurJeu::Lancement ControleurJeu::lance(int n)
{
    Session& s = m_session;
    const JeuInfo* jeu = jeuParNumero(n);
    if (!jeu || !jeuDisponible(n))
        return Lancement::Refuse;
    // The steps still to come of the last text (its sounds, its pause) are dropped.
    m_turn = std::make_unique<QObject>();
    m_ending = false;
    m_resultat.nouveauTexte();

    m_view.NeutraliseMenuEtIconeJeu();
    m_view.showToneBand(false);
    s.NumeroLigneAccent = 1;
    s.textRight = 0;
    s.textMistakes = 0;
    s.textJokers = 0;
    s.textRevealed = 0;
    setPause(false, m_pauseCaption);
    if (isTrue(s.AideEnLigneActif)) {
        QString regle = rulesWithKeys(*jeu);
        if (reviewing()) {
            const int due = dueCount(selectionTexts(m_corpus.selection()), m_review->states(s.UtilisateurCourant),
                                     m_services.clock.wallNow().date());
            // First, so that a narrow status bar, which cuts the long rules, still shows it.
            regle = Review::dueLine(due) + u"   "_s + regle;
        }
        m_view.AideStatut(regle);
    }
    const bool troisiemeConsultee = s.Langue3Niveau == 0 && s.Langue3Utilise == 1;
    if (s.AideVocaleActif >= 3) {
        setAideVisible(false);
    } else if (s.AideVocaleActif == 1) {
        setAideVisible(true);
        if (!troisiemeConsultee)
            JoueSon(m_services.sound, FichierRessource(jeu->voix));
    }
    m_view.LogoTourneUneFois();
    // The key-word marks beside the character picture serve the letter games only.
    m_view.showCharacterMarks(n <= kChenille);

    s.JeuEnCours = jeu->nom;
    m_numero = n;
    m_view.AfficheTitreJeu(s.JeuEnCours);
    s.LongueurMax = jeu->LongueurMax;
    bool tire = tireTexte(n, jeu->phrase);
    std::unique_ptr<GameBoard> board;
    if (tire) {
        board = m_factory(n);
        board->setInputOpen(false);
        board->Affiche();
        // A board may find the text unplayable (a jumble word with no place in the grid, a picture whose
        // word is not in play): another text is drawn, at most once per text of the selection, and then
        // the learner is told that none fits.
        RecordSet& selection = m_corpus.selection();
        // The review draw would take the same text again: it passes over those found unplayable.
        QSet<int> unplayable;
        for (int essai = 0; tire && !board->texteJouable(); ++essai) {
            selection.nextWrapping();
            unplayable << s.NumTexte;
            tire = essai < selection.recordCount() && tireTexte(n, jeu->phrase, unplayable);
            if (tire)
                board->Affiche();
        }
    }
    if (!tire) {
        // Nothing to play: no board stays on screen, and the commands come back so that the learner can
        // choose another game or change the selection.
        if (m_board) {
            m_board->deleteLater();
            m_board.clear();
        }
        m_view.showBoard(nullptr, n);
        m_view.showKeyboard(false);
        m_view.LibereMenuEtIconeJeu();
        Q_EMIT jeuLance(n);
        return Lancement::AucunTexte;
    }

    // The board being replaced may be the one whose answer ended the text, still on the call stack of
    // the click that was given to it.
    if (m_board)
        m_board->deleteLater();
    m_board = board.release();
    m_board->setParent(this);
    m_view.showBoard(m_board, n);
    m_view.showKeyboard(jeu->clavier);

    s.JockersRestants = s.jockersDuJeu(n);
    m_resultat.AfficheJockers();
    if (troisiemeConsultee)
        m_board->ReveleAuDebut(3);
    if (s.Langue3Utilise == 0) {
        s.EtatLangue[3] = 100;
        s.LangueFinie[3] = kTrue;
    }
    // A text found by its own start (the reveal of a third language played at level 0 completed it)
    // has begun its end: it takes no answer.
    if (!m_ending)
        m_board->setInputOpen(true);
    m_view.LibereMenuEtIconeJeu();

    // A text with nothing left to find ends at once: its end only plays its first sound and schedules
    // the rest, so the start goes on to its last steps.
    m_resultat.GestionDuResultat();
    AfficheCaractereDebut();
    Q_EMIT jeuLance(n);
    return Lancement::Lance;
}

int ControleurJeu::tireJeuAleatoire(const QList<int>& exclus)
{
    QList<int> permis;
    QList<int> disponibles;
    bool unPermis = false;
    for (int n = 1; n <= 8; ++n) {
        if (!jeuDisponible(n))
            continue;
        const bool permisParChoix = m_session.AleatoireChoix.mid(n - 1, 1) == u"O"_s;
        unPermis = unPermis || permisParChoix;
        if (exclus.contains(n))
            continue;
        disponibles << n;
        if (permisParChoix)
            permis << n;
    }
    // While none of the games allowed has a board, play among those that have one rather than nothing;
    // allowed games already tried without a text never hand over to games the learner refused.
    if (!unPermis)
        permis = disponibles;
    if (permis.isEmpty())
        return 0;
    // Drawn as one of eight until an allowed game comes; a random source that keeps giving refused
    // numbers ends on the first allowed game instead of turning for ever.
    for (int essai = 0; essai < 1000; ++essai) {
        const int n = m_services.random.draw(8);
        if (permis.contains(n))
            return n;
    }
    return permis.first();
}

void ControleurJeu::RelanceJeu()
{
    if (isTrue(m_session.ModeAleatoire)) {
        QList<int> sansTexte;
        for (;;) {
            const int n = tireJeuAleatoire(sansTexte);
            if (n == 0) {
                m_view.LibereMenuEtIconeJeu();
                if (!sansTexte.isEmpty()) {
                    // The message names every game tried.
                    QStringList noms;
                    for (int essaye : std::as_const(sansTexte))
                        noms << jeuParNumero(essaye)->nom;
                    signaleAucunTexte(noms);
                }
                return;
            }
            if (lance(n) != Lancement::AucunTexte)
                return;
            // Another game may find a text in the same selection.
            sansTexte << n;
        }
    }
    if (m_numero == 0) {
        m_view.LibereMenuEtIconeJeu();
        return;
    }
    LanceJeu(m_numero);
}

void ControleurJeu::signaleAucunTexte(const QStringList& jeux)
{
    m_view.LibereMenuEtIconeJeu();
    m_services.messages.show(MessageAucunTexte(jeux), TitreAucunTexte(), MessageBoxes::Buttons::Ok);
}

void ControleurJeu::FinDeJeu()
{
    // A finished text takes no more answers, from its last answer until the next text is laid out.
    if (m_board)
        m_board->setInputOpen(false);
    // One end per text: whatever reaches a text already ending starts no second end.
    if (m_ending)
        return;
    m_ending = true;
    recordText();
    setAideVisible(false);
    // The slots found by the last answer, heard in slot order 4 seconds apart (a slot whose hear setting
    // is off is silent, but keeps its 4 seconds).
    QList<int> slots;
    for (int l = 1; l <= 3; ++l) {
        if (isTrue(m_session.LangueJusteTrouvee[std::size_t(l)]))
            slots << l;
    }
    endSounds(slots);
}

void ControleurJeu::recordText()
{
    const Session& s = m_session;
    const TextOutcome outcome {s.NumTexte, s.textRight, s.textMistakes, s.textJokers, s.textRevealed, m_numero};
    // A text that ended by itself, without the learner, teaches the memory nothing.
    if (!m_review || !outcome.played())
        return;
    // The memory is a help to the learner: a file that refuses it does not stop the game.
    m_review->record(s.UtilisateurCourant, outcome, m_services.clock.wallNow());
}

void ControleurJeu::endSounds(QList<int> slots)
{
    if (slots.isEmpty()) {
        startPause();
        return;
    }
    EcouteSlot(m_session, m_services.sound, slots.takeFirst());
    if (slots.isEmpty())
        startPause();
    else
        after(4000ms, [this, slots] { endSounds(slots); });
}

void ControleurJeu::startPause()
{
    setPause(m_pauseVisible, kPause);
    const auto tempo = std::chrono::milliseconds(qint64(m_session.PauseTempo) * 1000);
    if (!isTrue(m_session.PauseAffichage)) {
        after(tempo, [this] { endPause(); });
        return;
    }
    m_pauseDeadline = m_services.clock.now() + tempo;
    m_pauseShown = (tempo.count() + 999) / 1000;
    setPause(true, kPause + u' ' + QString::number(m_pauseShown));
    if (m_services.clock.now() >= m_pauseDeadline)
        endPause();
    else
        after(std::min<std::chrono::milliseconds>(kPasPause, m_pauseDeadline - m_services.clock.now()),
              [this] { pauseStep(); });
}

void ControleurJeu::pauseStep()
{
    // A game started meanwhile hid the button: this text's end stops here.
    if (!m_pauseVisible)
        return;
    const auto now = m_services.clock.now();
    // Whole seconds left, counted up so that the button reads "Pause 5" … "Pause 1".
    const qint64 reste = (m_pauseDeadline - now).count();
    const qint64 restant = reste <= 0 ? 0 : (reste + 999) / 1000;
    if (restant != m_pauseShown && m_pauseCaption != kSuite && restant > 0) {
        m_pauseShown = restant;
        setPause(true, kPause + u' ' + QString::number(m_pauseShown));
    }
    // Held: the pause lasts as long as the learner keeps it, and ends a second after it is released.
    if (m_pauseCaption == kSuite)
        m_pauseDeadline = now + 1000ms;
    if (now >= m_pauseDeadline)
        endPause();
    else
        after(std::min<std::chrono::milliseconds>(kPasPause, m_pauseDeadline - now), [this] { pauseStep(); });
}

void ControleurJeu::endPause()
{
    // The buttons are set before the next game, whose own start (and, for a text that ends at once, its
    // own end) has the last word on them.
    setPause(false, m_pauseCaption);
    if (m_session.AideVocaleActif < 3)
        setAideVisible(true);
    RelanceJeu();
}

void ControleurJeu::MnuJeux_Click(int n)
{
    m_view.NeutraliseMenuEtIconeJeu();
    m_view.GereMenuIconJeu(n);
    m_session.ModeAleatoire = kFalse;
    if (!LanceJeu(n))
        m_view.LibereMenuEtIconeJeu();
}

void ControleurJeu::MnuAleatoire_Click()
{
    m_view.NeutraliseMenuEtIconeJeu();
    m_view.GereMenuIconJeu(9);
    m_session.ModeAleatoire = kTrue;
    RelanceJeu();
}

void ControleurJeu::IconBar_ButtonClick(int n)
{
    if (n == 9) {
        MnuAleatoire_Click();
        return;
    }
    m_view.NeutraliseMenuEtIconeJeu();
    m_session.ModeAleatoire = kFalse;
    if (!LanceJeu(n))
        m_view.LibereMenuEtIconeJeu();
    m_view.GereMenuIconJeu(n);
}

void ControleurJeu::PauseBt_MouseDown(bool boutonDroit)
{
    if (boutonDroit) {
        m_view.popupMenu(PopupMenu::Pause);
        return;
    }
    setPause(m_pauseVisible, m_pauseCaption == kSuite ? kPause : kSuite);
}

void ControleurJeu::applyOption(const SettingDef& setting)
{
    // The rules button follows its menu: shown for 1 and 2, hidden for 3.
    if (&setting == &Reglage::AideVocaleActif)
        setAideVisible(m_session.AideVocaleActif < 3);
}

void ControleurJeu::AideRepete_MouseDown(bool boutonDroit)
{
    if (boutonDroit) {
        m_view.popupMenu(PopupMenu::AideSonore);
        return;
    }
    if (const JeuInfo* jeu = jeuParNumero(m_numero))
        JoueSon(m_services.sound, FichierRessource(jeu->voix));
}

void ControleurJeu::Caligraphie_MouseDown(bool boutonDroit)
{
    if (boutonDroit) {
        m_view.popupMenu(PopupMenu::Chinois);
        return;
    }
    EcouteLangue(m_session, m_services.sound, 1);
}

void ControleurJeu::montreCaractere(bool applique, const CaractereAffichage& a)
{
    if (!applique)
        return;
    // A missing picture file leaves the picture shown so far.
    const QString fichier = a.fichier.isEmpty() ? m_caractere.fichier : a.fichier;
    m_caractere = a;
    m_caractere.fichier = fichier;
    m_view.showCharacterPicture(m_caractere);
}

void ControleurJeu::AfficheCaractereChinois()
{
    CaractereAffichage a = m_caractere;
    montreCaractere(::AfficheCaractereChinois(m_session, *m_files, &a), a);
}

void ControleurJeu::AfficheCaractereVide()
{
    CaractereAffichage a = m_caractere;
    montreCaractere(::AfficheCaractereVide(m_session, *m_files, &a), a);
}

void ControleurJeu::AfficheCaractereDebut()
{
    CaractereAffichage a = m_caractere;
    montreCaractere(::AfficheCaractereDebut(m_session, *m_files, &a), a);
}
