#include "games/ControleurJeu.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "games/GameView.h"
#include "games/Jeux.h"
#include "games/Resultat.h"
#include "games/SentenceBoard.h"
#include "store/Corpus.h"
#include "store/FileLookup.h"
#include "store/SettingsStore.h"
#include "text/TirageTexte.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
const QString kPause = QStringLiteral("Pause");
const QString kSuite = QStringLiteral("Suite");
// Step of the pause loop: how often the countdown and the pause button are looked at.
constexpr std::chrono::milliseconds kPasPause {100};
} // namespace

ControleurJeu::ControleurJeu(Session& session, Services& services, Corpus& corpus, GameView& view, Resultat& resultat,
                             BoardFactory factory, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_corpus(corpus)
    , m_view(view)
    , m_resultat(resultat)
    , m_factory(std::move(factory))
    , m_ownFiles(std::make_unique<FileLookup>())
    , m_files(m_ownFiles.get())
    , m_step([] {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    })
{
    m_resultat.setControleur(this);
}

ControleurJeu::~ControleurJeu()
{
    m_resultat.setControleur(nullptr);
}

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

bool ControleurJeu::LanceJeu(int n)
{
    const Lancement r = lance(n);
    if (r == Lancement::AucunTexte)
        signaleAucunTexte({m_session.JeuEnCours});
    return r == Lancement::Lance;
}

ControleurJeu::Lancement ControleurJeu::lance(int n)
{
    Session& s = m_session;
    const JeuInfo* jeu = jeuParNumero(n);
    if (m_occupe || !jeu || !jeuDisponible(n))
        return Lancement::Refuse;
    m_occupe = true;
    ++m_generation;
    auto libere = qScopeGuard([this] { m_occupe = false; });

    m_view.NeutraliseMenuEtIconeJeu();
    m_view.showToneBand(false);
    s.NumeroLigneAccent = 1;
    setPause(false, m_pauseCaption);
    if (isTrue(s.AideEnLigneActif))
        m_view.AideStatut(jeu->regle);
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
    m_view.showCharacterMarks(n <= 3);

    s.JeuEnCours = jeu->nom;
    m_view.AfficheTitreJeu(s.JeuEnCours);
    s.LongueurMax = jeu->LongueurMax;
    RecordSet& selection = m_corpus.selection();
    auto tireUnTexte = [&] {
        bool ok = jeu->phrase ? TireTextePhrase(s, selection, m_services.random, m_step)
                              : TireTexte(s, selection, m_services.random, m_step);
        if (ok) {
            ChargeTextes(s, selection);
            if (n <= 3) {
                ok = ChoisitMots(s, selection, m_services.random, m_step);
                if (ok)
                    PrepareLettres(s);
            }
        }
        return ok;
    };
    bool tire = tireUnTexte();
    std::unique_ptr<GameBoard> board;
    if (tire) {
        board = m_factory(n);
        board->setInputOpen(false);
        board->Affiche();
        // A sentence board may find the text unplayable (a jumble word with no place in the grid, a
        // picture whose word is not in play): another text is drawn, at most once per text of the
        // selection, and then the learner is told that none fits.
        auto* phrase = qobject_cast<SentenceBoard*>(board.get());
        for (int essai = 0; tire && phrase && !phrase->texteJouable(); ++essai) {
            selection.nextWrapping();
            tire = essai < selection.recordCount() && tireUnTexte();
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

    // The board being replaced may be the one whose answer ended the text, still on the call stack.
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
    if (n == 1 || n == 2)
        s.ClavierOccupe = kFalse;
    if (s.Langue3Utilise == 0) {
        s.EtatLangue[3] = 100;
        s.LangueFinie[3] = kTrue;
    }
    m_board->setInputOpen(true);
    m_view.LibereMenuEtIconeJeu();

    // A text with nothing left to find ends at once; its end runs once this start is over, so that
    // texts ending at once never pile up on the stack.
    m_finDemandee = false;
    m_resultat.GestionDuResultat();
    AfficheCaractereDebut();
    libere.dismiss();
    m_occupe = false;
    Q_EMIT jeuLance(n);
    if (m_finDemandee) {
        m_finDemandee = false;
        m_services.clock.after(0ms, this, [this] { FinDeJeu(); });
    }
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
    if (m_occupe)
        return;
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
            const Lancement r = lance(n);
            if (r != Lancement::AucunTexte)
                return;
            // Another game may find a text in the same selection.
            sansTexte << n;
        }
    }
    const int n = numeroDuJeu(m_session.JeuEnCours);
    if (n == 0) {
        m_view.LibereMenuEtIconeJeu();
        return;
    }
    LanceJeu(n);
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
    if (m_occupe) {
        m_finDemandee = true;
        return;
    }
    // One end per text: whatever reaches a text already ending starts no second end.
    if (m_finGeneration == m_generation)
        return;
    m_finGeneration = m_generation;
    Session& s = m_session;
    QPointer<ControleurJeu> self(this);
    const quint64 generation = m_generation;
    // Every wait lets the window run: the controller may be gone, the program closing, or another game
    // started from the menus; then this text's end stops where it is.
    auto attente = [&](std::chrono::milliseconds d) {
        return m_services.clock.Attente(d) && self && m_generation == generation;
    };

    setAideVisible(false);
    const bool juste1 = isTrue(s.LangueJusteTrouvee[1]);
    const bool juste2 = isTrue(s.LangueJusteTrouvee[2]);
    const bool juste3 = isTrue(s.LangueJusteTrouvee[3]);
    if (juste1) {
        EcouteSlot(s, m_services.sound, 1);
        if ((juste2 || juste3) && !attente(4000ms))
            return;
    }
    if (juste2) {
        EcouteSlot(s, m_services.sound, 2);
        if (juste3) {
            if (!attente(4000ms))
                return;
            EcouteSlot(s, m_services.sound, 3);
        }
    } else if (juste3) {
        EcouteSlot(s, m_services.sound, 3);
    }

    setPause(m_pauseVisible, kPause);
    const auto tempo = std::chrono::milliseconds(qint64(s.PauseTempo) * 1000);
    if (isTrue(s.PauseAffichage)) {
        auto echeance = m_services.clock.now() + tempo;
        // Whole seconds left, counted up so that the button reads "Pause 5" … "Pause 1".
        auto secondesRestantes = [&] {
            const qint64 reste = (echeance - m_services.clock.now()).count();
            return reste <= 0 ? qint64(0) : (reste + 999) / 1000;
        };
        qint64 affiche = secondesRestantes();
        setPause(true, kPause + u' ' + QString::number(affiche));
        while (m_services.clock.now() < echeance) {
            const auto reste = echeance - m_services.clock.now();
            if (!attente(std::min<std::chrono::milliseconds>(kPasPause, reste)))
                return;
            if (!m_pauseVisible)
                return;
            const qint64 restant = secondesRestantes();
            if (restant != affiche && m_pauseCaption != kSuite && restant > 0) {
                affiche = restant;
                setPause(true, kPause + u' ' + QString::number(affiche));
            }
            if (m_pauseCaption == kSuite)
                echeance = m_services.clock.now() + 1000ms;
        }
    } else if (!attente(tempo)) {
        return;
    }

    RelanceJeu();
    if (!self)
        return;
    setPause(false, m_pauseCaption);
    if (s.AideVocaleActif < 3)
        setAideVisible(true);
}

void ControleurJeu::MnuJeux_Click(int n)
{
    m_view.NeutraliseMenuEtIconeJeu();
    m_view.GereMenuIconJeu(n);
    m_session.ModeAleatoire = kFalse;
    if (!LanceJeu(n) && !m_occupe)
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
    if (!LanceJeu(n) && !m_occupe)
        m_view.LibereMenuEtIconeJeu();
    m_view.GereMenuIconJeu(n);
}

void ControleurJeu::PauseBt_MouseDown(bool boutonDroit)
{
    if (boutonDroit) {
        m_view.checkPauseMenu(isTrue(m_session.PauseAffichage));
        m_view.popupMenu(PopupMenu::Pause);
        return;
    }
    setPause(m_pauseVisible, m_pauseCaption == kSuite ? kPause : kSuite);
}

void ControleurJeu::xMnuPause_Click(int n)
{
    m_session.PauseAffichage = toVb(n != 0);
    m_view.checkPauseMenu(n != 0);
    ecritReglage(u"PauseAffichage"_s, u"Log"_s, int(m_session.PauseAffichage));
}

void ControleurJeu::AideRepete_MouseDown(bool boutonDroit)
{
    if (boutonDroit) {
        m_view.checkRulesMenu(m_session.AideVocaleActif);
        m_view.popupMenu(PopupMenu::AideSonore);
        return;
    }
    if (const JeuInfo* jeu = jeuParNumero(numeroDuJeu(m_session.JeuEnCours)))
        JoueSon(m_services.sound, FichierRessource(jeu->voix));
}

void ControleurJeu::MnuAideSonore_Click(int n)
{
    if (n < 1 || n > 3)
        return;
    m_session.AideVocaleActif = qint16(n);
    m_view.checkRulesMenu(n);
    setAideVisible(n < 3);
    ecritReglage(u"AideVocaleActif"_s, u"Num"_s, n);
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

void ControleurJeu::ecritReglage(const QString& cle, const QString& genre, const QVariant& valeur)
{
    if (m_settings)
        m_settings->EcritUtilisateur(cle, genre, valeur);
}
