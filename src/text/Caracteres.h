#pragma once

#include <QList>
#include <QString>

#include <array>

struct Session;
class FileLookup;

// Chinese marks: the tone strokes drawn over the letters of a Chinese row, and the character picture
// with the marks of the key words beside it. Everything here is geometry in twips for the window to
// draw; nothing is drawn here.

// Height of the tone-mark band `AccentChinois` and the number of lines of its pool `LineAccent`.
inline constexpr int kHauteurBandeAccent = 110;
inline constexpr int kLignesAccent = 25;

// One stroke of a tone mark: the pool line `LineAccent`(ligne) from (x1, y1) to (x2, y2), inside the
// band, y downward from its top; border width 2.
struct TraitAccent
{
    int ligne {1};
    int x1 {0};
    int y1 {0};
    int x2 {0};
    int y2 {0};
    friend bool operator==(const TraitAccent&, const TraitAccent&) = default;
};

// The strokes of the tone code `code` ("P" level, "D" rising, "M" falling, "F" dipping; anything else
// draws nothing) over a cell that starts at x and is w wide. Takes the lines from the pool at
// `numeroLigne`, which restarts at 1 above 23 and moves on by one per stroke.
QList<TraitAccent> TraitsAccent(const QString& code, int x, int w, qint16& numeroLigne);
// The tone mark of AccentCode(position) over letter `position` (from 1) of a Chinese row of cells
// `largeurCellule` wide; uses the session's NumeroLigneAccent.
QList<TraitAccent> AfficheAccentCaractere(Session& session, int position, int largeurCellule);

// Number of Chinese characters before the k-th key word of the Chinese text (PositionsChinois,
// CodeChinois), and the number of characters of that key word.
int DebutMotChinois(const Session& session, int k);
int LongueurMotChinois(const Session& session, int k);

// One mark `Line1`(i) of the strip `MarqueCaractereFra`: x = 10 when shown, 100 (outside the 70-twip
// strip) when hidden; y from y1 to y2.
struct MarqueCaractere
{
    int x {100};
    double y1 {0.0};
    double y2 {0.0};
};

// What the character picture shows: the picture file (empty: keep the picture shown so far) and the
// three key-word marks.
struct CaractereAffichage
{
    QString fichier;
    std::array<MarqueCaractere, 3> marques {};
};

// File of the character picture of text `num`: RepCaracteres + "/CH" + num on three digits + ".BMP";
// num 0 gives the neutral picture "CH000.BMP".
QString FichierCaractere(const Session& session, int num);

// The text's picture with the key-word marks (only when CaractereVoir is 1 or more; otherwise nothing
// changes and false is returned). The file is looked up without regard to case; a missing file leaves
// `fichier` empty.
bool AfficheCaractereChinois(const Session& session, FileLookup& files, CaractereAffichage* affichage);
// The neutral picture, marks hidden (only when CaractereVoir is above 0).
bool AfficheCaractereVide(const Session& session, FileLookup& files, CaractereAffichage* affichage);
// At each game start: the text's picture when CaractereVoir is 1, else the neutral one.
bool AfficheCaractereDebut(const Session& session, FileLookup& files, CaractereAffichage* affichage);
