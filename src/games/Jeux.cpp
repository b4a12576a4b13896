#include "games/Jeux.h"

using namespace Qt::StringLiterals;

const std::array<JeuInfo, 8>& listeDesJeux()
{
    static const std::array<JeuInfo, 8> jeux {{
        {1, u"LE PENDU"_s, u"Remplacez les '?' par des lettres en cliquant sur le clavier."_s, u"AidePE.WAV"_s, 20,
         u"JockerPendu"_s, true, false, u"Pendu"_s, u"Le Pendu"_s, u"Lance le jeu 'Le Pendu'"_s},
        {2, u"L'ANAGRAMME"_s,
         u"Remplacez les premières lettres des mots identifiés par un '?', par des lettres en cliquant sur le "
         "clavier."_s,
         u"AideAN.WAV"_s, 21, u"JockerAnagramme"_s, true, false, u"Anagramme"_s, u"Anagramme"_s,
         u"Lance le jeu 'Anagramme'"_s},
        {3, u"La CHENILLE"_s,
         u"Remplacez les lettres représentées par un '?' encadré, en cliquant sur les lettres encadrés du bas."_s,
         u"AideCH.WAV"_s, 18, u"JockerChenille"_s, false, false, u"La Chenille"_s, u"Chenille"_s,
         u"Lance le jeu 'La Chenille'"_s},
        {4, u"Le Fouillis"_s, u"Retrouvez dans le tableau, les mots manquants et cliquez dessus pour les afficher."_s,
         u"AideFO.WAV"_s, 16, u"JockerFouillis"_s, false, false, u"Le Fouillis"_s, u"Fouillis"_s,
         u"Lance le jeu 'Le Fouillis'"_s},
        {5, u"Mot Brisé"_s,
         u"Reconstituez les mots manquants dans les phrases, en faisant glisser les parties de mot sur les '?' "
         "des phrases."_s,
         u"AideBR.WAV"_s, 30, u"JockerMotCasse"_s, false, true, u"Mot brisé"_s, u"Mot Brisé"_s,
         u"Lance le jeu 'Mot Brisé'"_s},
        {6, u"Le Puzzle"_s, u"Reconstituez les phrases, en faisant glissez les mots à leur place."_s, u"AidePU.WAV"_s,
         30, u"JockerPuzzle"_s, false, true, u"Puzzle"_s, u"Puzzle"_s, u"Lance le jeu 'Puzzle'"_s},
        {7, u"Où est le Mot"_s, u"Trouvez le mot souligné dans les autres langues en cliquant dessus."_s,
         u"AideOU.WAV"_s, 30, u"JockerMotCache"_s, false, false, u"Où est le mot"_s, u"Le mot caché"_s,
         u"Lance le jeu 'Le mot caché'"_s},
        {8, u"Image"_s, u"Trouvez le(s) mot(s) corespondant à l'image en cliquant dessus."_s, u"AideIM.WAV"_s, 30,
         u"JockerMotImage"_s, false, false, u"Image"_s, u"Image"_s, u"Lance le jeu 'Image'"_s},
    }};
    return jeux;
}

const JeuInfo* jeuParNumero(int numero)
{
    if (numero < 1 || numero > 8)
        return nullptr;
    return &listeDesJeux()[std::size_t(numero - 1)];
}

int numeroDuJeu(const QString& nom)
{
    for (const JeuInfo& j : listeDesJeux()) {
        if (j.nom == nom)
            return j.numero;
    }
    return 0;
}
