#pragma once

#include "games/AnswerSink.h"

#include <QPointer>
#include <QString>

#include <array>
#include <utility>

struct Services;
struct Session;
class ControleurJeu;
class GameView;
class SettingsStore;

// Side of the result panel `resultat`, in twips.
inline constexpr int kCoteResultat = 1335;

// One hider of the result panel, in twips inside the panel.
struct Cacheur
{
    double top {0.0};
    double left {0.0};
    double height {0.0};
    double width {0.0};
    friend bool operator==(const Cacheur&, const Cacheur&) = default;
};

// What the result panel shows: the four square hiders `Cacheurcarre`(0..3), the four round hiders
// `CacheurRond`(0..3) and the caption of `ResultatPourCent`.
struct AffichageResultat
{
    std::array<Cacheur, 4> Cacheurcarre {};
    std::array<Cacheur, 4> CacheurRond {};
    QString ResultatPourCent {QStringLiteral("100")};
};

// Scoring of every answer, the result panel and the jokers. Games report to it through AnswerSink;
// it marks the language slots found, plays their sounds 4 seconds apart and hands the finished text to
// the controller. It owns the result panel's state and pushes it to the view at each change.
class Resultat final : public AnswerSink
{
public:
    Resultat(Session& session, Services& services, GameView& view);

    // Where settings changed by the menus are stored (may stay null: nothing is stored).
    void setSettings(SettingsStore* settings) { m_settings = settings; }
    // The controller told when the text is finished and when the Chinese slot is found.
    void setControleur(ControleurJeu* controleur);

    // Answer: 1 good, 0 bad (a joker may absorb it).
    void AffResultat(int reponse) override;
    // After each item found: marks the slots whose EtatLangue reached 0, ends the text when all three
    // are found, otherwise plays the sounds of the slots just found.
    void GestionDuResultat() override;

    // Redraws the panel after a change of type, counts and jokers unchanged, without a beep.
    void AffResultatRAZ();
    // Redraws the panel for the present counts: no joker taken, no beep.
    void Reaffiche();
    // Every hider to its rest place.
    void ResultatRaz();
    // Visibility of the two joker pictures from JockersRestants.
    void AfficheJockers();

    // Menu "Type de Résultat" entry 1 … 11.
    void mnuresultat_Click(int n);
    // Click on the result panel, the figure or "%": 1 next type, 2 pop-up menu.
    void MenuTypeResultat(int mode);
    // Menu "Jocker" entry 1 … 3: the set of joker pictures.
    void MnuJocker_Click(int n);
    // Click on a joker picture: the right button pops up the menu, any other moves to the next set.
    void JockerImage_MouseUp(bool boutonDroit);

    // Applies the user's settings at load: the ticked type, the joker set, the panel redrawn silently.
    void appliqueReglages();

    const AffichageResultat& affichage() const { return m_affichage; }
    int jockerCoche() const { return m_jockerCoche; }

    // Percentage of good answers, rounded to the nearest (halves to even); 0 when none is good.
    static qint16 Pourcentage(qint32 bons, qint32 total);
    // Caption of a percentage: "00" for 0, "100" for 100, else the figure.
    static QString TextePourcentage(int pourcent);
    // The two picture files of joker set 1 … 3 (empty strings for another number).
    static std::pair<QString, QString> FichiersJocker(int set);
    // The hiders of the display type 1 … 8 at p (0 … 1), starting from `base`.
    static AffichageResultat PlaceCacheurs(AffichageResultat base, int type, double p);
    // The rest places of every hider.
    static AffichageResultat PositionsRepos();

private:
    void ecritReglage(const QString& cle, int valeur);

    Session& m_session;
    Services& m_services;
    GameView& m_view;
    SettingsStore* m_settings {nullptr};
    ControleurJeu* m_controleur {nullptr};
    AffichageResultat m_affichage;
    int m_jockerCoche {0};
};
