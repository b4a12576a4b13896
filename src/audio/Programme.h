#pragma once

#include <QList>
#include <QString>

class RandomSource;

// Orders of a listening programme, as the list "Ordre :" names them.
// Beside them, the learner's review order: the texts of his selection due first, then the new ones, then
// the others (store/Review.h).
enum class OrdreProgramme { Descendant, Ascendant, Aleatoire, Revision };

// What a listening programme plays: each text's sound in language 1, then in language 2 (1 … 5: CH, DL,
// ES, FR, GB), each followed by a pause of `tempo` seconds; the texts numbered `premier` … `dernier`,
// in the order chosen, at most `nombre` of them (0: no limit, so a random programme goes on until it is
// stopped).
struct ChoixProgramme
{
    int langue1 {4};
    int langue2 {5};
    OrdreProgramme ordre {OrdreProgramme::Aleatoire};
    int tempo {4};
    int premier {1};
    int dernier {510};
    int nombre {0};
    // For the order Revision: the texts in review order, as the learner's memory gives them.
    QList<int> revision;
};

namespace Programme {
// The texts of the corpus.
inline constexpr int kNombreTextes = 510;
// The most texts an export takes: about a day of sound, still far from the size a WAV file can hold.
inline constexpr int kPlusDeTextesExportes = 10000;

// Captions of the lists "Ordre :" and "Tempo :", in the order of their items.
QList<QString> ordres();
QList<QString> tempos();
// The tempo in seconds named by a caption of "Tempo :": 3 or 4 for "3 Secondes" and "4 Secondes", 5 for
// any other text.
int tempoDuTexte(const QString& texte);
// The order named by a caption of "Ordre :" ("Aléatoire" for an unknown one).
OrdreProgramme ordreDuTexte(const QString& texte);

// The whole programme, for an export: without a count, every text of the range once.
QList<int> textes(ChoixProgramme choix, RandomSource& random);
} // namespace Programme

// The texts of a programme, one after another. The review order plays the texts of `revision` within the
// range, once each, in their order. The sequential orders end after the last text of the
// range (descending starts at `dernier`, ascending at `premier`), any order after `nombre` texts when it
// is given. The random order deals the range like a pack of cards: every text once, shuffled, before any
// is heard again; a programme longer than the range (a count past it, or none at all) deals it again,
// never starting a new round with the text that ended the last one.
class ProgrammeSequence
{
public:
    ProgrammeSequence(const ChoixProgramme& choix, RandomSource& random);
    // The next text's number, or 0 once the programme has ended.
    int suivant();

private:
    ChoixProgramme m_choix;
    RandomSource& m_random;
    int m_premier;
    int m_rang {0};
    int m_dernierTire {0};
    qsizetype m_revision {0}; // the next place in the review order
    // The texts of the random round not dealt yet.
    QList<int> m_restants;
};
