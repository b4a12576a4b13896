/*
 * Looks up the session's per-slot values and derives the screen geometry: ClasseEcran picks the
 * scale and font sizes from the pixel width, and AppliqueGeometrieEcran copies them into the
 * session and sizes the play area in twips from the screen size.
 */
#include "core/Session.h"

#include <cmath>

QString Session::langueSlot(int slot) const
{
    switch (slot) {
    case 1:
        return Langue1;
    case 2:
        return Langue2;
    case 3:
        return Langue3;
    default:
        return {};
    }
}

qint16 Session::jockersDuJeu(int jeu) const
{
    // Ordered by game number, so game 1 reads JockerPendu and game 8 JockerMotImage.
    const std::array<qint16, 8> counts {JockerPendu,    JockerAnagramme, JockerChenille, JockerFouillis,
                                        JockerMotCasse, JockerPuzzle,    JockerMotCache, JockerMotImage};
    if (jeu < 1 || jeu > 8)
        return 0;
    return counts[std::size_t(jeu - 1)];
}

ScreenClass ClasseEcran(int largeurPixels)
{
    // Below 650 pixels the smallest class, below 810 the middle one: 800 pixels gives scale 1.0,
    // 810 gives 1.28.
    if (largeurPixels < 650)
        return {0.8F, 16.0F, 16.0F, 14.0F};
    if (largeurPixels < 810)
        return {1.0F, 20.0F, 20.0F, 18.0F};
    return {1.28F, 26.0F, 26.0F, 22.0F};
}

static qint16 toTwips16(double v)
{
    // Rounded half away from zero, clamped to the 16-bit range the layout is kept in.
    const double r = std::round(v);
    if (r > 32767.0)
        return 32767;
    if (r < -32768.0)
        return -32768;
    return qint16(r);
}

qint16 CalculeLargeurJeu(double largeurEcranTwips, double echelle)
{
    // Example: 12000 twips at scale 1.0 give 12000 − 1435 − 100 − 780 − 100 − 100 = 9485.
    return toTwips16(largeurEcranTwips - 1435 - 100 - echelle * 780 - 100 - 100);
}

qint16 CalculeHauteurJeu(double hauteurEcranTwips)
{
    return toTwips16(hauteurEcranTwips - 435 - 100 - 270 - 100 - 680);
}

void AppliqueGeometrieEcran(Session& session, int largeurPixels, int hauteurPixels, double twipsParPixel)
{
    const ScreenClass c = ClasseEcran(largeurPixels);
    session.EchelleEcran = c.EchelleEcran;
    session.TaillePoliceClavier = c.TaillePoliceClavier;
    session.TaillePoliceTableau = c.TaillePoliceTableau;
    session.TaillePoliceMot = c.TaillePoliceMot;
    session.MargeGauche = 1585;
    session.MargeHaut = 535;
    // The scale is a single-precision value; the width uses it as such (1.28 × 780 = 998.4).
    session.LargeurJeu = CalculeLargeurJeu(largeurPixels * twipsParPixel, double(c.EchelleEcran));
    session.HauteurJeu = CalculeHauteurJeu(hauteurPixels * twipsParPixel);
    // At scale 1.0 this is 650 × 11 / 12 ≈ 595.8 twips.
    session.HauteurCaractere = c.EchelleEcran * 650.0F * 11.0F / 12.0F;
}
