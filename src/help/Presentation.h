#pragma once

#include <QObject>
#include <QString>

#include <array>

class SettingsStore;
struct Services;
struct Session;

// The spoken presentation of the program: the sound "presentation.wav" runs while five subjects light up
// in turn and a talking head moves its mouth, one tick every 200 ms; the window closes itself after 35 s.
// While it is open the rules are said at each new game (AideVocaleActif held at 1); the value that held
// before comes back however the presentation ends, also when it is destroyed still open.
class Presentation : public QObject
{
    Q_OBJECT
public:
    enum class Couleur { Noir, Rouge, BleuClair };
    static constexpr int kSujets = 5;
    static constexpr int kIntervalleMs = 200;
    static constexpr int kFin = 175;

    Presentation(Session& session, Services& services, SettingsStore* settings, QObject* parent = nullptr);
    ~Presentation() override;

    // Holds the rules voice on, asks for the speakers, starts the sound and the ticks.
    void Form_Load();
    // One tick: the head's picture, the subjects' colours, the end at tick 175.
    void PapotTimer2_Timer();
    // "Passer": a click cuts the sound short and the presentation ends.
    void Command1_Click();
    // "Répéter": sound and subjects from the beginning.
    void Command2_Click();
    // "Ne plus afficher au démarrage", clicked by the learner: stored at once.
    void Check1_Click(bool coche);
    // The presentation ends, however: the rules voice setting gets its former value back (once).
    void Form_Unload();

    Couleur couleur(int sujet) const { return m_couleurs[std::size_t(sujet)]; }
    int ticks() const { return m_ticks; }
    bool running() const { return m_running; }

Q_SIGNALS:
    // The subjects' colours changed.
    void sujetsChanged();
    // The head shows this picture (bare file name).
    void image(const QString& name);
    // The presentation is over: the window closes.
    void finished();

private:
    void planifie();

    Session& m_session;
    Services& m_services;
    SettingsStore* m_settings;
    std::array<Couleur, kSujets> m_couleurs {};
    int m_ticks {0};
    int m_frame {0};
    int m_aideVocaleAvant {0};
    bool m_loaded {false};
    bool m_running {false};
};
