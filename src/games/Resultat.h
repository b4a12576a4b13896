#pragma once

#include "games/AnswerSink.h"
#include "store/UserSettings.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <utility>

struct Services;
struct Session;
struct SettingDef;
class GameView;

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
// it marks the language slots found, plays their sounds 4 seconds apart and reports the finished text
// (texteTermine). It owns the result panel's state and pushes it to the view at each change. The
// display type and the joker pictures are options (Options): it applies them when they are chosen or
// loaded, and a click on the panel or a joker chooses the next one through them.
class Resultat final : public QObject, public AnswerSink
{
    Q_OBJECT
public:
    Resultat(Session& session, Services& services, GameView& view, Options& options, QObject* parent = nullptr);
    ~Resultat() override;

    // Answer: 1 good, 0 bad (a joker may absorb it).
    void AffResultat(int reponse) override;
    // After each item found: marks the slots whose EtatLangue reached 0, reports the text finished when
    // all three are found; otherwise plays the sounds of the slots just found, 4 seconds apart for a slot
    // whose hear setting is on (the later ones on the clock: this returns at once).
    void GestionDuResultat() override;
    // A new text is laid out: the sounds still to come of the last one are dropped.
    void nouveauTexte();

    // Redraws the panel after a change of type, counts and jokers unchanged, without a beep.
    void AffResultatRAZ();
    // Redraws the panel for the present counts: no joker taken, no beep.
    void Reaffiche();
    // Every hider to its rest place.
    void ResultatRaz();
    // Visibility of the two joker pictures from JockersRestants.
    void AfficheJockers();

    // Click on the result panel, the figure or "%": 1 next type, 2 pop-up menu.
    void MenuTypeResultat(int mode);
    // Click on a joker picture: the right button pops up the menu, any other moves to the next set.
    void JockerImage_MouseUp(bool boutonDroit);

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

Q_SIGNALS:
    // Every slot of the text is found: the controller ends the text.
    void texteTermine();
    // The Chinese slot is found with CaractereVoir 2: the character picture is shown with its marks.
    void caracteresChinoisTrouves();

private:
    // An option was chosen or loaded: the display type redraws the panel, silently and without taking a
    // joker; the joker set loads its two pictures.
    void applyOption(const SettingDef& setting);
    // The type of display shown again with the present counts.
    void applyResultType(int type);
    // The pictures of joker set 1 … 3 (another number only unticks the set).
    void applyJokerSet(int set);
    // Plays the sounds of the slots still to be heard, 4 seconds after a slot whose hear setting is on.
    void playSlotSounds(QList<int> slots);

    Session& m_session;
    Services& m_services;
    GameView& m_view;
    Options& m_options;
    AffichageResultat m_affichage;
    int m_jockerCoche {0};
    // Set while the panel is only redrawn: no joker is taken, no beep sounds.
    bool m_affichageSansPenalite {false};
    bool m_affichageSilencieux {false};
    // The context of the slot sounds still to come: replaced (and the sounds dropped) when the text ends
    // or a new one starts.
    std::unique_ptr<QObject> m_sounds;
};
