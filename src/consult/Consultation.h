#pragma once

#include <QList>
#include <QString>

#include <array>

class Database;

// Reading the corpus for the view and search windows: a text by its number in any language, and the
// search of the texts holding a piece of text. Both read the corpus the program has open and never move
// the game's cursor over it.

namespace Voir {
// Language 1 … 5 of the view window (CH, DL, ES, FR, GB): its text field, flag picture and the caption
// of its entry in the window's "Voir" menu; empty for any other number.
QString champ(int langue);
QString drapeau(int langue);
QString nomMenu(int langue);
} // namespace Voir

// The text numbered `num` in language 1 … 5 (CH, DL, ES, FR, GB), looked up by its number; empty when
// there is no such text or language.
QString TexteDuNumero(Database& corpus, int num, int langue);

// Chinese as the windows show it: the characters, then the pinyin with its tone marks ("狗 gǒu"), on
// one line or two. Without characters (an older corpus) the marked pinyin alone.
struct ChinoisEcrit
{
    QString caracteres; // CHcaracteres
    QString pinyin; // TCH
    QString tons; // CHaccent
    QString texte(const QString& separateur = QStringLiteral("  ")) const;
};
// The Chinese of text `num` (empty fields when there is none).
ChinoisEcrit ChinoisDuNumero(Database& corpus, int num);
// What the view window shows of text `num` in language 1 … 5: the text, and Chinese written as above.
QString TexteAffiche(Database& corpus, int num, int langue);

// One text as the search window shows it: its rows in the window's order (1 Chinese, 2 Spanish,
// 3 German, 4 French, 5 English), each with whether the text exists in that language.
struct FicheTexte
{
    int num {0};
    std::array<QString, 6> texte; // 1 … 5
    std::array<bool, 6> existe {};
    QString caracteres; // the Chinese characters
    QString tons; // the tone codes of the Chinese row
    // Row r as the window shows it: the Chinese with its characters and tone marks, the others as they are.
    QString affichage(int row) const;
};

// The search over the record source "Recherche" of the corpus and the records it leaves to browse.
class Recherche
{
public:
    enum class Issue { Trouve, Vide, Aucun };

    // Row r of the window: its language's name in the list, its code, its small flag.
    static QString nomLangue(int row);
    static QString codeLangue(int row);
    static QString drapeauLangue(int row);
    // The row of a language name of the list, 0 for any other text.
    static int rangDe(const QString& nom);

    // A text as the search compares it: without regard to case or accents, as the letter games fold
    // ("École" and "ecole" are the same), but "ñ" stays itself ("año" is not "ano"); "œ" is "oe", "ß" is
    // "ss".
    static QString Plie(const QString& texte);
    // Whether the Chinese of a text holds `texte`: its characters ("狗"), its pinyin with tone digits
    // ("gou3"), with tone marks ("gǒu") or bare ("gou"); a letter typed without a tone matches any tone.
    static bool chinoisContient(const FicheTexte& fiche, const QString& texte);

    // Reads the whole record source; false when the corpus has none (the window cannot open).
    bool charge(Database& corpus);

    // Keeps the records whose text in row `row` holds `texte` literally (every character is itself:
    // quotes, "%", "_", "*" and "?" included), ignoring case and accents. An empty or blank text, or
    // one found nowhere, leaves every record to browse and says so.
    Issue cherche(int row, const QString& texte);
    // The message of a search that found nothing, or an empty string when it did.
    static QString message(Issue issue);

    int nombre() const { return int(m_resultats.size()); }
    // 1-based position of the current record, 0 when there is none.
    int position() const { return m_resultats.isEmpty() ? 0 : m_position + 1; }
    const FicheTexte* courante() const;
    void premier();
    void precedent();
    void suivant();
    void dernier();
    // "12 Texte(s) Trouvé(s) / position :3".
    QString legende() const;

private:
    void chargeChinois(Database& corpus);

    QList<FicheTexte> m_tous;
    QList<FicheTexte> m_resultats;
    int m_position {0};
};
