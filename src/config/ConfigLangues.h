#pragma once

#include "config/Reglages.h"

#include <QStringList>

#include <array>

struct Session;
class SettingsStore;

// The working copies of the languages configuration: the three languages (three different codes), their
// levels, the hearing flag of each of the five languages, when the Chinese characters are shown and
// whether the third language is used. Nothing reaches the session or the settings before `ecritures`
// and `appliqueA`.
class ConfigLangues
{
public:
    ConfigLangues(const Session& session, SettingsStore& store);

    // The names list k (1 … 3) offers, and the name it shows (empty for an unknown code): list 1 every
    // language, list 2 all but language 1, list 3 all but languages 1 and 2.
    QStringList liste(int k) const;
    QString texte(int k) const;
    QString code(int k) const { return m_codes[std::size_t(k)]; }

    // Puts the language named `nom` in position k. A language already in another position is refused
    // (false) and the position keeps its language; a text that is no language name changes nothing.
    bool choisit(int k, const QString& nom);

    int niveau(int k) const { return m_niveaux[std::size_t(k)]; }
    void setNiveau(int k, int niveau) { m_niveaux[std::size_t(k)] = niveau; }
    // Hearing flag of language i (1 CH … 5 GB): 0 or 1.
    int entendre(int i) const { return m_entendre[std::size_t(i)]; }
    void setEntendre(int i, bool on) { m_entendre[std::size_t(i)] = on ? 1 : 0; }
    int caractereVoir() const { return m_caractereVoir; }
    void setCaractereVoir(int v) { m_caractereVoir = v; }
    int langue3Utilise() const { return m_utilise; }
    void setLangue3Utilise(bool on) { m_utilise = on ? 1 : 0; }
    // Whether language i (1 … 5) is one of the three chosen.
    bool active(int i) const;
    // The position (1 … 3) of language i, or 0.
    int position(int i) const;

    QList<Ecriture> ecritures() const;
    void appliqueA(Session& session) const;

private:
    std::array<QString, 4> m_codes;
    std::array<int, 4> m_niveaux {};
    std::array<int, 6> m_entendre {};
    int m_caractereVoir {1};
    int m_utilise {0};
};
