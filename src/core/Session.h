#pragma once

#include "core/VbTypes.h"

#include <QDateTime>
#include <QString>

#include <array>

// Colour values are kept as the platform stores them: 0x00BBGGRR. The ui layer turns them into QColor.
namespace Couleurs {
inline constexpr quint32 CouleurNoir = 0x000000;
inline constexpr quint32 CouleurBleu = 0xFF0000;
inline constexpr quint32 CouleurBleuClair = 0xFF8080;
inline constexpr quint32 CouleurRouge = 0x0000FF;
inline constexpr quint32 CouleurOrange = 0x0080FF;
inline constexpr quint32 CouleurJaune = 0x00FFFF;
inline constexpr quint32 CouleurVert = 0x008000;
inline constexpr quint32 CouleurBlanc = 0xFFFFFF;
inline constexpr quint32 CouleurGris = 0xC0C0C0;
inline constexpr quint32 CouleurMagenta = 0xFF00FF;
} // namespace Couleurs

// Red, green and blue components of a 0x00BBGGRR colour value.
inline constexpr int redOf(quint32 bgr)
{
    return int(bgr & 0xFF);
}
inline constexpr int greenOf(quint32 bgr)
{
    return int((bgr >> 8) & 0xFF);
}
inline constexpr int blueOf(quint32 bgr)
{
    return int((bgr >> 16) & 0xFF);
}

// Screen class of the play area: the board scale and the three font sizes, chosen from the screen width.
struct ScreenClass
{
    float EchelleEcran {1.0F};
    float TaillePoliceClavier {20.0F};
    float TaillePoliceTableau {20.0F};
    float TaillePoliceMot {18.0F};
};

// Every value shared by the windows for the whole run. One instance, created by main and passed by
// reference to whoever needs it; there is no global copy.
struct Session
{
    // Settings of the current user, mirrored by ChargementEtConfigurationDesVariables.
    VbBool AideEnLigneActif {kTrue};
    qint16 AideVocaleActif {1};
    VbBool EntendreMauvaisresultat {kFalse};
    QString ChoixDesTextes {QStringLiteral("Fam111111111")};
    qint16 CaractereVoir {1};
    qint16 TypeClavier {1};
    VbBool ClavierMarque {kTrue};
    VbBool BarreIconVoir {kTrue};
    qint16 TypeResultat {1};
    VbBool LogoPrincipaleFixe {kFalse};
    // Whether the boards show each answer (a right one glows, a wrong one shakes).
    VbBool AnimateAnswers {kTrue};
    VbBool HorlogeAfficher {kTrue};
    qint16 ChoixHorloge {1};
    qint16 HorlogeCouleur {3};
    VbBool TimeurLogoBouge {kTrue};
    qint16 TimeurLogoBougeNum {0};
    VbBool TimeurTouteSession {kFalse};
    QDateTime TimeurReglage;
    qint16 Langue3Utilise {0};
    QString Langue1 {QStringLiteral("FR")};
    QString Langue2 {QStringLiteral("GB")};
    QString Langue3 {QStringLiteral("DL")};
    qint16 Langue1Entendre {1};
    qint16 Langue2Entendre {1};
    qint16 Langue3Entendre {1};
    qint16 Langue1Niveau {3};
    qint16 Langue2Niveau {1};
    qint16 Langue3Niveau {1};
    qint16 JockerImageNum {1};
    qint16 JockerPendu {1};
    qint16 JockerAnagramme {1};
    qint16 JockerChenille {1};
    qint16 JockerFouillis {1};
    qint16 JockerMotCasse {1};
    qint16 JockerPuzzle {1};
    qint16 JockerMotCache {1};
    qint16 JockerMotImage {1};
    QString AleatoireChoix {QStringLiteral("OOOOOOOO")};
    qint16 PauseTempo {5};
    VbBool PauseAffichage {kTrue};
    // The texts due for review first (1) instead of the usual draws (0); the screen-less mode likewise.
    qint16 reviewFirst {0};
    qint16 mseReview {0};

    // Installation-wide setting.
    qint16 CouleurDeFond {1};

    // Locations (no trailing separator unless said otherwise).
    QString RepWindows;
    QString RepSysteme;
    QString RepTemp;
    QString RepCourant;
    QString RepBaseIni; // with a trailing separator
    QString PathData; // with a trailing separator once the corpus is opened
    QString PathLogiciel;
    QString RepSonsCH;
    QString RepSonsDL;
    QString RepSonsES;
    QString RepSonsFR;
    QString RepSonsGB;
    QString RepCaracteres;
    QString RepImages;
    QString RepRessources;
    QString RepAide;
    QString RacineCDRom;

    // Current user.
    QString UtilisateurCourant {QStringLiteral("Utilisateur1")};
    QString UtilisateurPrecedent;
    VbBool ChoixAuDemarrage {kFalse};
    VbBool DialogueFerme {kTrue};

    // Run values.
    QDateTime HeureOuverture;
    VbBool TimeurActif {kFalse};
    QDateTime TimeurTempsEnCours;
    VbBool ModeAleatoire {kFalse};
    qint32 NbBonsResultats {0};
    qint32 NbResultats {0};
    // The answers really given since the session's settings were loaded, good and all: the counts above
    // start the display at 10 of 10, the session's record counts these.
    qint32 goodAnswersGiven {0};
    qint32 answersGiven {0};
    // The text being played, for the review memory: its right answers, its mistakes scored and those a
    // joker absorbed, and its rows given up. Started again with each text.
    qint32 textRight {0};
    qint32 textMistakes {0};
    qint32 textJokers {0};
    qint32 textRevealed {0};
    qint16 NumTexte {0};
    qint16 ModeSansEcran {0};
    VbBool SonForce {kFalse};
    VbBool VerificationContinue {kTrue};
    qint16 EtapeLogo {0};

    // Screen geometry, computed once at start-up.
    float EchelleEcran {1.0F};
    float TaillePoliceClavier {20.0F};
    float TaillePoliceTableau {20.0F};
    float TaillePoliceMot {18.0F};
    qint16 MargeGauche {1585};
    qint16 MargeHaut {535};
    qint16 LargeurJeu {0};
    qint16 HauteurJeu {0};
    float HauteurCaractere {0.0F};

    // Colour constants, set when the main window loads and never changed.
    quint32 CouleurNoir {Couleurs::CouleurNoir};
    quint32 CouleurBleu {Couleurs::CouleurBleu};
    quint32 CouleurBleuClair {Couleurs::CouleurBleuClair};
    quint32 CouleurRouge {Couleurs::CouleurRouge};
    quint32 CouleurOrange {Couleurs::CouleurOrange};
    quint32 CouleurJaune {Couleurs::CouleurJaune};
    quint32 CouleurVert {Couleurs::CouleurVert};
    quint32 CouleurBlanc {Couleurs::CouleurBlanc};
    quint32 CouleurGris {Couleurs::CouleurGris};
    quint32 CouleurMagenta {Couleurs::CouleurMagenta};

    // The drawn text and its key words, for the game being played. Arrays are indexed from 1 as the
    // slots (1..3), letters (1..50) and tone codes (1..150) are numbered; element 0 is unused.
    QString JeuEnCours;
    qint16 LongueurMax {0};
    std::array<QString, 4> TexteLangue;
    QString AccentTexte;
    std::array<QString, 4> PositionsMots;
    QString PositionsChinois;
    QString CodeChinois;
    std::array<qint16, 4> NombreMotsCle {};
    std::array<QString, 4> MotsCle;
    QString AccentMots;
    std::array<qint16, 4> LongueurMots {};
    std::array<std::array<QString, 51>, 4> LettresTexte;
    std::array<std::array<QString, 51>, 4> LettresCle;
    std::array<QString, 151> AccentCode;
    qint16 NumeroLigneAccent {1};

    // The caterpillar's cell (1..90) after the last one found, where the search for the next "?" starts.
    qint16 PlaceChenille {1};

    // Result state of the text being played, per slot 1..3, and the score of the session.
    std::array<qint16, 4> EtatLangue {};
    std::array<VbBool, 4> LangueFinie {};
    std::array<VbBool, 4> LangueJusteTrouvee {};
    qint16 JockersRestants {0};
    qint16 ResultatSession {100};
    qint16 EtatAnimationDroits {0};
    qint16 EtatAnimationArrondis {0};

    // Language code of slot 1..3, or an empty string for any other slot number.
    QString langueSlot(int slot) const;
    // Joker count of game 1..8.
    qint16 jockersDuJeu(int jeu) const;
};

// Screen classes by width in pixels.
ScreenClass ClasseEcran(int largeurPixels);

// Play-area size in twips for a screen of the given size in twips and scale; rounded to whole twips.
qint16 CalculeLargeurJeu(double largeurEcranTwips, double echelle);
qint16 CalculeHauteurJeu(double hauteurEcranTwips);

// Applies the screen class and the play-area geometry to the session.
void AppliqueGeometrieEcran(Session& session, int largeurPixels, int hauteurPixels, double twipsParPixel);
