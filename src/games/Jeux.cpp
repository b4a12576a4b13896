/*
 * Holds the single table of the eight games and the factories that build their boards. Each entry
 * pairs a game number with its status-bar texts, voice file, length limit, keyboard and sentence
 * flags, menu and tool-bar texts, and a board maker. Letter games are built from the session,
 * services and sink alone. Sentence games also get the record's field reader, the text measure and
 * the label height. Lookups by number and name and the help line all go through listeDesJeux, so
 * its order must follow the game numbers.
 */
#include "games/Jeux.h"

#include "games/Anagramme.h"
#include "games/Chenille.h"
#include "games/Fouillis.h"
#include "games/JeuImage.h"
#include "games/MotBrise.h"
#include "games/OuEstLeMot.h"
#include "games/Pendu.h"
#include "games/Puzzle.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a letter-game board from the three shared references; the context's fields and measures
// are not used.
template <class Board> std::unique_ptr<GameBoard> lettres(const BoardContext& c)
{
    return std::make_unique<Board>(c.session, c.services, c.sink);
}

template <class Board> std::unique_ptr<GameBoard> phrases(const BoardContext& c)
{
    auto board = std::make_unique<Board>(c.session, c.services, c.sink, c.fields, c.textWidth);
    // The label height is given after construction, because the constructor takes only the field
    // reader and the text measure.
    board->setLabelHeight(c.labelHeight);
    return board;
}

} // namespace

const std::array<JeuInfo, 8>& listeDesJeux()
{
    // Built once, on the first call. Entries follow the order numero, nom, regle, voix,
    // LongueurMax, clavier, phrase, menu, bouton, infoBulle, fabrique. Here only Pendu and
    // Anagramme set clavier, and only MotBrise and Puzzle set phrase.
    static const std::array<JeuInfo, 8> jeux {{
        {kPendu, u"LE PENDU"_s, u"Remplacez les '?' par des lettres en cliquant sur le clavier."_s, u"AidePE.WAV"_s, 20,
         true, false, u"Pendu"_s, u"Le Pendu"_s, u"Lance le jeu 'Le Pendu'"_s, &lettres<Pendu>},
        {kAnagramme, u"L'ANAGRAMME"_s,
         u"Remplacez les premières lettres des mots identifiés par un '?', par des lettres en cliquant sur le "
         "clavier."_s,
         u"AideAN.WAV"_s, 21, true, false, u"Anagramme"_s, u"Anagramme"_s, u"Lance le jeu 'Anagramme'"_s,
         &lettres<Anagramme>},
        {kChenille, u"La CHENILLE"_s,
         u"Remplacez les lettres représentées par un '?' encadré, en cliquant sur les lettres encadrées du bas."_s,
         u"AideCH.WAV"_s, 18, false, false, u"La Chenille"_s, u"Chenille"_s, u"Lance le jeu 'La Chenille'"_s,
         &lettres<Chenille>},
        {kFouillis, u"Le Fouillis"_s,
         u"Retrouvez dans le tableau, les mots manquants et cliquez dessus pour les afficher."_s, u"AideFO.WAV"_s, 16,
         false, false, u"Le Fouillis"_s, u"Fouillis"_s, u"Lance le jeu 'Le Fouillis'"_s, &phrases<Fouillis>},
        {kMotBrise, u"Mot Brisé"_s,
         u"Reconstituez les mots manquants dans les phrases, en faisant glisser les parties de mot sur les '?' "
         "des phrases."_s,
         u"AideBR.WAV"_s, 30, false, true, u"Mot brisé"_s, u"Mot Brisé"_s, u"Lance le jeu 'Mot Brisé'"_s,
         &phrases<MotBrise>},
        {kPuzzle, u"Le Puzzle"_s, u"Reconstituez les phrases, en faisant glisser les mots à leur place."_s,
         u"AidePU.WAV"_s, 30, false, true, u"Puzzle"_s, u"Puzzle"_s, u"Lance le jeu 'Puzzle'"_s, &phrases<Puzzle>},
        {kOuEstLeMot, u"Où est le Mot"_s, u"Trouvez le mot souligné dans les autres langues en cliquant dessus."_s,
         u"AideOU.WAV"_s, 30, false, false, u"Où est le mot"_s, u"Le mot caché"_s, u"Lance le jeu 'Le mot caché'"_s,
         &phrases<OuEstLeMot>},
        {kImage, u"Image"_s, u"Trouvez le(s) mot(s) correspondant à l'image en cliquant dessus."_s, u"AideIM.WAV"_s, 30,
         false, false, u"Image"_s, u"Image"_s, u"Lance le jeu 'Image'"_s, &phrases<JeuImage>},
    }};
    return jeux;
}

const JeuInfo* jeuParNumero(int numero)
{
    // Example: 0 and 9 give nullptr, while 4 reads element 3, the Fouillis entry.
    if (numero < 1 || numero > 8)
        return nullptr;
    return &listeDesJeux()[std::size_t(numero - 1)];
}

int numeroDuJeu(const QString& nom)
{
    for (const JeuInfo& j : listeDesJeux()) {
        // The comparison is exact and case-sensitive: "Le Fouillis" gives 4, but "le fouillis"
        // gives 0.
        if (j.nom == nom)
            return j.numero;
    }
    return 0;
}

std::unique_ptr<GameBoard> fabriqueJeu(int numero, const BoardContext& context)
{
    const JeuInfo* jeu = jeuParNumero(numero);
    // An unknown number yields a null board rather than a failure.
    return jeu ? jeu->fabrique(context) : nullptr;
}

QString keyHelp(int numero)
{
    // The shared F5 … F9 line is built once and ends every game's key help.
    static const QString kCommun = u"F5 F6 F7 : écouter une langue, Maj+F5 F6 F7 : la donner, F9 : les jokers."_s;
    switch (numero) {
    case kPendu:
    case kAnagramme:
        return u"Clavier : tapez les lettres ; "_s + kCommun;
    case kChenille:
        return u"Clavier : Tab ou ← → choisit un '?', ↑ ↓ une lettre du bas, Entrée la pose ; "_s + kCommun;
    case kFouillis:
        return u"Clavier : les flèches vont de case en case, Entrée ou Espace clique ; "_s + kCommun;
    case kMotBrise:
    case kPuzzle:
        return u"Clavier : Tab ou les flèches vont des pièces aux '?', Entrée ou Espace prend puis pose, Échap "
               "repose ; "_s
            + kCommun;
    case kOuEstLeMot:
    case kImage:
        return u"Clavier : Tab ou les flèches vont de mot en mot, Entrée ou Espace choisit ; "_s + kCommun;
    default:
        // Numbers outside 1 … 8 give an empty help, which rulesWithKeys treats as no keys.
        return {};
    }
}

QString rulesWithKeys(const JeuInfo& jeu)
{
    const QString touches = keyHelp(jeu.numero);
    // Example: Pendu gives its rule, two spaces, then "Clavier : tapez les lettres ; " and the
    // shared line. An empty help leaves the rule with no trailing spaces.
    return touches.isEmpty() ? jeu.regle : jeu.regle + u"  "_s + touches;
}
