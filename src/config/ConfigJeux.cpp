/*
 * Helpers that map game numbers (1 … 8) to names, level options, joker counts and the "O"/"N"
 * random-choice string. Every per-game array is sized kJeux + 1, and index 0 is never read.
 */
#include "config/ConfigJeux.h"

#include "core/Session.h"

using namespace Qt::StringLiterals;

namespace {
const std::array<QString, 8> kNoms {u"Le Pendu"_s,     u"L'Anagramme"_s, u"La Chenille"_s,   u"Le Fouillis"_s,
                                    u"Le Mot Brisé"_s, u"Le Puzzle"_s,   u"Où est le Mot"_s, u"Image"_s};
const std::array<QString, 3> kOptions {u"Normal (donne un joker)"_s, u"Débutant (donne deux jokers)"_s, u"Expert"_s};
// Parallel to kOptions: option o grants kJockers[o] jokers. Because the three counts differ,
// optionDeJockers finds at most one option.
constexpr std::array<int, 3> kJockers {1, 2, 0};
} // namespace

QString ConfigJeux::nomJeu(int g)
{
    // kNoms is zero-based, so game g reads slot g - 1; a number outside 1 … 8 gives an empty name.
    return g >= 1 && g <= kJeux ? kNoms[std::size_t(g - 1)] : QString();
}

QString ConfigJeux::nomOption(int option)
{
    return option >= 0 && option < 3 ? kOptions[std::size_t(option)] : QString();
}

int ConfigJeux::jockersDeOption(int option)
{
    return option >= 0 && option < 3 ? kJockers[std::size_t(option)] : -1;
}

int ConfigJeux::optionDeJockers(int jockers)
{
    for (int o = 0; o < 3; ++o) {
        if (kJockers[std::size_t(o)] == jockers)
            return o;
    }
    return -1;
}

bool ConfigJeux::aleatoire(const QString& choix, int g)
{
    return choix.mid(g - 1, 1) == u"O"_s;
}

QString ConfigJeux::chaineAleatoire(const std::array<bool, kJeux + 1>& coches)
{
    QString s;
    // Example: games 1 and 3 ticked gives "ONONNNNN", one letter per game in game order.
    for (int g = 1; g <= kJeux; ++g)
        s += coches[std::size_t(g)] ? u'O' : u'N';
    return s;
}

bool ConfigJeux::assezDeJeux(const std::array<bool, kJeux + 1>& coches)
{
    int n = 0;
    for (int g = 1; g <= kJeux; ++g)
        n += coches[std::size_t(g)] ? 1 : 0;
    return n >= 2;
}

QList<Ecriture> ConfigJeux::ecrituresJockers(const Session& session, const std::array<int, kJeux + 1>& options,
                                             std::array<int, kJeux + 1>* jockers)
{
    QList<Ecriture> e;
    for (int g = 1; g <= kJeux; ++g) {
        // No option selected (-1) or an out-of-range one keeps the session's current count. The
        // count is also copied into *jockers so the session can later take exactly what was
        // written.
        int n = jockersDeOption(options[std::size_t(g)]);
        if (n < 0)
            n = session.jockersDuJeu(g);
        if (jockers)
            (*jockers)[std::size_t(g)] = n;
        e << Ecriture {Reglage::jocker(g), n};
    }
    return e;
}
