#pragma once

#include "audio/Programme.h"

#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class Clock;
class RandomSource;
class SettingsStore;
class SortieReservable;
class SoundOutput;
struct Session;

// The rules of the recording window: a listening programme of the corpus, text after text, the sound of
// each text in a first language then in a second one, each followed by the tempo's pause, for a learner
// who records it from the sound output.
//
// Two panels: configuring (the two languages, the order and the tempo) and playing (the texts heard,
// the time since playing began and the count of texts). The programme runs on the clock, one step after
// another; starting it again or closing the window drops what the running one still had to do. While it
// plays it holds the sound output alone, so that nothing else is heard on the recording.
class Cassette : public QObject
{
    Q_OBJECT
public:
    // Buttons `MseBt`(0 … 3).
    static constexpr int kConfigurer = 0;
    static constexpr int kLancer = 1;
    static constexpr int kQuitter = 2;
    static constexpr int kArreter = 3;

    // Text of number `num` in language 1 … 5 (CH, DL, ES, FR, GB), looked up by number.
    using Textes = std::function<QString(int langue, int num)>;

    // `reservable`, when given, is the output that the programme holds while it plays (it then plays on
    // its channel); otherwise it plays on `sortie`. `dernierTexte` is the highest text number of the
    // corpus.
    Cassette(const Session& session, Clock& clock, RandomSource& random, SoundOutput& sortie,
             SortieReservable* reservable, SettingsStore* reglages, Textes textes,
             int dernierTexte = Programme::kNombreTextes, QObject* parent = nullptr);
    ~Cassette() override;

    // The window opens: the two stored languages of the screen-less mode are read, the configuration
    // panel is shown.
    void Form_Load();
    void MseBt_Click(int index);
    // The window is closing: a running programme ends at once and gives the output back.
    void Form_Unload();

    // The lists of the configuration panel.
    void choisitLangue(int liste, int langue);
    void choisitOrdre(OrdreProgramme ordre);
    void choisitTempo(int secondes);

    const ChoixProgramme& choix() const { return m_choix; }
    // The learner's selection in review order, for the order "Révision" (none: that order plays nothing).
    void setReviewTexts(std::function<QList<int>()> texts) { m_reviewTexts = std::move(texts); }
    // The programme as chosen, with the review order as it stands now when that order is chosen.
    ChoixProgramme currentChoice() const;
    // Shown panel: 0 configuring, 1 playing.
    int panneau() const { return m_panneau; }
    bool boutonActif(int index) const { return index >= 0 && index < 4 && m_boutonActif[std::size_t(index)]; }
    // JouerTxt(0 … 3): the text in language 1, in language 2, the time ("hh:mm:ss"), the count.
    QString jouerTxt(int i) const { return m_jouerTxt[std::size_t(i)]; }
    // Whether a programme is running (also the end of a text after "Arrêter").
    bool enCours() const { return m_enCours; }
    int nombre() const { return m_nombre; }
    int texte() const { return m_texte; }
    int dernierTexte() const { return m_dernierTexte; }

    // The time since playing began, "hh:mm:ss".
    static QString duree(std::chrono::milliseconds d);

    static constexpr std::chrono::milliseconds kIntervalleTemps {500};

Q_SIGNALS:
    void changed();
    // "Quitter": the window is to close.
    void fermetureDemandee();

private:
    void configurer();
    void lancer();
    void texteSuivant();
    void fin();
    void joue(int langue, int num);
    void plusTard(std::chrono::seconds d, std::function<void()> suite);
    void Timer1_Timer();
    void montreTemps();

    const Session& m_session;
    Clock& m_clock;
    RandomSource& m_random;
    SoundOutput& m_sortie;
    SortieReservable* m_reservable;
    SettingsStore* m_reglages;
    Textes m_textes;
    int m_dernierTexte;

    ChoixProgramme m_choix;
    std::function<QList<int>()> m_reviewTexts;
    int m_panneau {0};
    std::array<bool, 4> m_boutonActif {false, true, true, false};
    std::array<QString, 4> m_jouerTxt;

    // The programme.
    std::optional<ProgrammeSequence> m_suite;
    unsigned m_sequence {0};
    bool m_arret {false};
    bool m_ferme {false};
    bool m_enCours {false};
    bool m_tient {false};
    int m_nombre {0};
    int m_texte {0};
    std::chrono::milliseconds m_debut {0};
    std::chrono::milliseconds m_finProgramme {-1};
};

// The highest text number of the corpus table (every text, whatever the learner's selection); 0 when
// it cannot be read.
class Database;
int DernierTexte(Database& corpus);
