/*
 * A working copy of the language settings, loaded from the session and the store and handed back
 * through ecritures and appliqueA. Positions k = 1 … 3 hold language codes; languages i = 1 …
 * kNombre follow the order of Langues::codes(); index 0 of each array is unused. choisit keeps the
 * three positions distinct.
 */
#include "config/ConfigLangues.h"

#include "core/Session.h"
#include "store/SettingsStore.h"
#include "users/Utilisateurs.h"

using namespace Qt::StringLiterals;

ConfigLangues::ConfigLangues(const Session& session, SettingsStore& store)
{
    // Upper-cased before any comparison against Langues::codes() in liste, choisit and position.
    m_codes = {QString(), session.Langue1.toUpper(), session.Langue2.toUpper(), session.Langue3.toUpper()};
    m_niveaux = {0, session.Langue1Niveau, session.Langue2Niveau, session.Langue3Niveau};
    for (int i = 1; i <= Langues::kNombre; ++i) {
        const SettingDef* entendre = Reglage::entendreLangue(Langues::codes().at(i - 1));
        // Any nonzero stored value becomes 1, so the hearing flags are always 0 or 1.
        m_entendre[std::size_t(i)] = store.Lit(*entendre).toInt() != 0 ? 1 : 0;
    }
    m_utilise = store.Lit(Reglage::Langue3Utilise).toInt() != 0 ? 1 : 0;
    m_caractereVoir = store.Lit(Reglage::CaractereVoir).toInt();
}

QStringList ConfigLangues::liste(int k) const
{
    QStringList noms;
    for (const QString& c : Langues::codes()) {
        // List 2 drops position 1's code and list 3 drops positions 1 and 2, so the lists must be
        // rebuilt whenever an earlier position changes.
        const bool pris = (k >= 2 && c == m_codes[1]) || (k == 3 && c == m_codes[2]);
        if (!pris)
            noms << Langues::nom(c);
    }
    return noms;
}

QString ConfigLangues::texte(int k) const
{
    return Langues::nom(m_codes[std::size_t(k)]);
}

bool ConfigLangues::choisit(int k, const QString& nom)
{
    const QString c = Langues::code(nom);
    // An unknown name changes nothing and still counts as accepted.
    if (c.isEmpty())
        return true;
    for (int autre = 1; autre <= 3; ++autre) {
        // Example: with positions EN, FR, DE, choosing FR for position 1 is refused and position 1
        // keeps EN.
        if (autre != k && m_codes[std::size_t(autre)] == c)
            return false;
    }
    m_codes[std::size_t(k)] = c;
    return true;
}

bool ConfigLangues::active(int i) const
{
    return position(i) != 0;
}

int ConfigLangues::position(int i) const
{
    // An out-of-range i gives an empty code, and the isEmpty test stops it from matching an empty
    // position, so the result is 0.
    const QString c = Langues::codes().value(i - 1);
    for (int k = 1; k <= 3; ++k) {
        if (!c.isEmpty() && m_codes[std::size_t(k)] == c)
            return k;
    }
    return 0;
}

QList<Ecriture> ConfigLangues::ecritures() const
{
    QList<Ecriture> e;
    for (int k = 1; k <= 3; ++k)
        e << Ecriture {&Reglage::langue(k), m_codes[std::size_t(k)]};
    for (int i = 1; i <= Langues::kNombre; ++i)
        e << Ecriture {Reglage::entendreLangue(Langues::codes().at(i - 1)), m_entendre[std::size_t(i)]};
    for (int k = 1; k <= 3; ++k) {
        // Each position's hearing flag comes from its language's flag. An empty or unknown code
        // gives indexOf -1, so i is 0 and 0 is written.
        const int i = int(Langues::codes().indexOf(m_codes[std::size_t(k)])) + 1;
        e << Ecriture {&Reglage::langueEntendre(k), i > 0 ? m_entendre[std::size_t(i)] : 0};
    }
    for (int k = 1; k <= 3; ++k)
        e << Ecriture {&Reglage::langueNiveau(k), m_niveaux[std::size_t(k)]};
    e << Ecriture {&Reglage::CaractereVoir, m_caractereVoir};
    e << Ecriture {&Reglage::Langue3Utilise, m_utilise};
    return e;
}

void ConfigLangues::appliqueA(Session& s) const
{
    s.Langue1 = m_codes[1];
    s.Langue2 = m_codes[2];
    s.Langue3 = m_codes[3];
    // Uses the same derivation as ecritures, so the session and the stored settings agree.
    const auto entendre = [this](int k) {
        const int i = int(Langues::codes().indexOf(m_codes[std::size_t(k)])) + 1;
        return qint16(i > 0 ? m_entendre[std::size_t(i)] : 0);
    };
    s.Langue1Entendre = entendre(1);
    s.Langue2Entendre = entendre(2);
    s.Langue3Entendre = entendre(3);
    s.Langue1Niveau = qint16(m_niveaux[1]);
    s.Langue2Niveau = qint16(m_niveaux[2]);
    s.Langue3Niveau = qint16(m_niveaux[3]);
    s.CaractereVoir = qint16(m_caractereVoir);
    s.Langue3Utilise = qint16(m_utilise);
}
