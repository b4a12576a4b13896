#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <functional>

class Clock;
class RandomSource;
class SettingsStore;
class SoundOutput;
struct Session;

// A short bell, the screen-less mode's cue for "not that one": heard beside the voice, never cutting it.
class Cloche
{
public:
    virtual ~Cloche() = default;
    virtual void sonne() = 0;
};

// The rules of the screen-less mode: three activities (configure the two languages by ear, learn, play)
// driven by five keys ("0", "1", "2", "3", "." — "," counts as ".") and spoken prompts.
//
// Every sequence is a chain of steps run from the clock: a wait is a step scheduled later that the
// keys may end early, a pause holds back the keys and buttons until it is over (they are handled
// afterwards, in order). Starting an activity, a stop or a new activation drops whatever the running
// sequence still had to do, so a stopped activity never starts or resumes afterwards.
class ModeSansEcran : public QObject
{
    Q_OBJECT
public:
    enum class Couleur { Blanc, Jaune, Rouge };

    // Activities, as `ModeSansEcran` numbers them.
    static constexpr int kConfigurer = 0;
    static constexpr int kApprendre = 1;
    static constexpr int kJouer = 2;
    static constexpr int kArrete = 3;
    static constexpr int kMenu = 4;

    // Text of number `num` in language 1 … 5 (CH, DL, ES, FR, GB) for the labels.
    using Textes = std::function<QString(int langue, int num)>;

    ModeSansEcran(Session& session, Clock& clock, RandomSource& random, SoundOutput& voix, Cloche& cloche,
                  SettingsStore* reglages, Textes textes, QObject* parent = nullptr);
    ~ModeSansEcran() override;

    // The learner's selection in review order (store/Review.h). With the setting MseReview on, learning and
    // playing take their texts from it, one after another, instead of drawing among texts 1 … 50.
    void setReviewTexts(std::function<QList<int>()> texts) { m_reviewTexts = std::move(texts); }
    bool reviewing() const;

    // The window opens: the two languages are read from the settings.
    void Form_Load();
    // The window becomes active: "Mse0.wav", then after 2 s the button of the current activity.
    void Form_Activate();
    // A key typed: its text, trimmed, in capitals.
    void Form_KeyPress(const QString& text);
    // A button pressed (0 … 3 on the window, 4 the menu).
    void MseBt_Click(int index);
    // The window is closing: "Mse4.wav"; termine() follows 2 s later.
    void Form_Unload();

    int mode() const { return m_mode; }
    bool arret() const { return m_arret; }
    int langue1() const { return m_langue1; }
    int langue2() const { return m_langue2; }
    QString captionQuitter() const { return m_captionQuitter; }
    // Shown panel, 0 … 2, or -1.
    int panneau() const { return m_panneau; }
    bool boutonActif(int index) const { return index < 0 || index > 2 || m_boutonActif[std::size_t(index)]; }
    QString configTxt(int i) const { return m_configTxt[std::size_t(i)]; }
    QString apprendreTxt(int i) const { return m_apprendreTxt[std::size_t(i)]; }
    QString jouerTxt(int i) const { return m_jouerTxt[std::size_t(i)]; }
    Couleur jouerCouleur(int i) const { return m_jouerCouleur[std::size_t(i)]; }
    // Play: the texts of the turn, question and right position (for the tests and the labels).
    int question() const { return m_q; }
    int bonnePosition() const { return m_bonne; }
    int candidat(int position) const { return m_position[std::size_t(position)]; }
    // Learn: the text being heard.
    int texteAppris() const { return m_n; }

    // Capital name of language 1 … 5 ("CHINOIS" …), empty for any other number.
    static QString nomLangue(int langue);
    // Candidates at positions 1, 2, 3 for the layout k (1 … 6), and the right position.
    static std::array<int, 4> disposition(int k, int q, int x, int y, int* bonne);

    static constexpr std::chrono::milliseconds kTempo {5000};

Q_SIGNALS:
    // Something shown changed (captions, panels, labels, colours).
    void changed();
    // "Quitter": the window is to close.
    void fermetureDemandee();
    // The closing prompt has had its time: the window may go.
    void termine();
    // The two languages could not be stored.
    void echecEnregistrement(const QString& detail);

private:
    struct Entree
    {
        int bouton; // -1 for a key
        QString touche;
        bool activation;
    };

    void entree(const Entree& e);
    void traite(const Entree& e);
    void touche(const QString& t);
    void bouton(int index);
    void retourMenu();
    void inviteMenu();

    // Sequencing: everything scheduled belongs to the running sequence, dropped by nouvelleSequence().
    void nouvelleSequence();
    void plusTard(std::chrono::milliseconds d, std::function<void()> suite);
    void pause(std::chrono::milliseconds d, std::function<void()> suite);
    // Waits `d`; `finit` is asked at once and after every key, and ends the wait early when true.
    void attendre(std::chrono::milliseconds d, std::function<bool()> finit, std::function<void()> suite);
    void attendre(std::chrono::milliseconds d, std::function<void()> suite);
    void finAttente();
    void verifieAttente();

    void joue(const QString& fichier);
    int MseNumeroAuHasard();
    // The next text to hear: the next of the review order, or a draw among texts 1 … 50.
    int nextText();
    void MseJoueSon(int langue, int num);
    void effaceRequetes();
    void montre();

    // Learn.
    void MseApprendre();
    void tourApprendre();
    // Play.
    void MseJouer();
    void tourJouer();
    void candidatJouer(int position);
    bool attenteReponseFinie();
    void finDeTourJouer();
    // Configure.
    void MseConfigurer();
    void offre(int slot, int i);
    void apresOffres(int slot, bool choisi);
    void resume(int etape);
    void nomme(const QString& nom);
    QList<int> offres(int slot) const;
    void enregistreLangues();

    Session& m_session;
    Clock& m_clock;
    RandomSource& m_random;
    SoundOutput& m_voix;
    Cloche& m_cloche;
    SettingsStore* m_reglages;
    Textes m_textes;
    std::function<QList<int>()> m_reviewTexts;
    // The review order of the running activity: the texts still to come, and all of them.
    QList<int> m_reviewQueue;
    QList<int> m_reviewPool;

    int m_mode {0};
    bool m_arret {false};
    int m_langue1 {4};
    int m_langue2 {5};

    // Requests set by the keys.
    bool m_repeter {false};
    bool m_suivant {false};
    int m_reponse {0};
    bool m_passer {false};
    bool m_choisir {false};

    // Sequencing state.
    unsigned m_sequence {0};
    unsigned m_attente {0};
    bool m_enPause {false};
    QList<Entree> m_retenues;
    std::function<bool()> m_finit;
    std::function<void()> m_suite;

    // What is shown.
    QString m_captionQuitter;
    int m_panneau {-1};
    std::array<bool, 3> m_boutonActif {true, true, true};
    std::array<QString, 3> m_configTxt;
    std::array<QString, 3> m_apprendreTxt;
    std::array<QString, 4> m_jouerTxt;
    std::array<Couleur, 4> m_jouerCouleur {Couleur::Blanc, Couleur::Blanc, Couleur::Blanc, Couleur::Blanc};

    // Learn and play turns.
    int m_n {0};
    int m_q {0};
    int m_bonne {0};
    std::array<int, 4> m_position {};
    std::chrono::milliseconds m_bravo {0};
    // Configure: the language 1 before this configuration.
    int m_ancienneLangue1 {4};
};

// The texts of the corpus by number, without moving any cursor: field "TCH" … "TGB" of the record whose
// Num is `num` in the corpus table; empty when there is none.
class Database;
QString MseTexte(Database& corpus, int langue, int num);
