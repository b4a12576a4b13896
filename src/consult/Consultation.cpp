/*
 * Reads texts of the corpus for the view and search windows. Small lookups map a language number
 * to its field name, flag file and caption, and champDuNumero fetches one field of one text from
 * VKTextes by its number. Recherche loads the whole Recherche source into m_tous, adds each text's
 * Chinese characters and tone codes from VKTextes, and sorts by number. cherche fills m_resultats
 * with the matches, or with every record when there are none, and the moves keep m_position inside
 * m_resultats for courante().
 */
#include "consult/Consultation.h"

#include "store/Database.h"
#include "text/Pinyin.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// In the corpus's numbering of the view window and in the row order of the search window.
constexpr std::array<const char16_t*, 5> kCodesVoir {u"CH", u"DL", u"ES", u"FR", u"GB"};
// The two windows number languages differently: search row 2 is ES where view language 2 is DL.
constexpr std::array<const char16_t*, 5> kCodesRecherche {u"CH", u"ES", u"DL", u"FR", u"GB"};
constexpr std::array<const char16_t*, 5> kNomsRecherche {u"Chinois", u"Espagnol", u"Allemand", u"Français", u"Anglais"};

// Language and row numbers are 1-based; 0 and anything above 5 are rejected.
bool valide(int n)
{
    return n >= 1 && n <= 5;
}
} // namespace

namespace Voir {
QString champ(int langue)
{
    // Language 2 gives field "TDL".
    return valide(langue) ? u"T"_s + QString::fromUtf16(kCodesVoir[std::size_t(langue - 1)]) : QString();
}

QString drapeau(int langue)
{
    static constexpr std::array<char16_t, 5> letters {u'C', u'D', u'E', u'F', u'G'};
    // Language 2 gives "DrapeauD.BMP".
    return valide(langue) ? u"Drapeau%1.BMP"_s.arg(QChar(letters[std::size_t(langue - 1)])) : QString();
}

QString nomMenu(int langue)
{
    static constexpr std::array<const char16_t*, 5> noms {u"Chinois", u"Allemand", u"Espagnol", u"Français",
                                                          u"Anglais"};
    return valide(langue) ? QString::fromUtf16(noms[std::size_t(langue - 1)]) : QString();
}
} // namespace Voir

namespace {
// The value of one field of text `num` in VKTextes, empty when the corpus has no such field.
QString champDuNumero(Database& corpus, int num, const QString& nom)
{
    const QString table = corpus.tableName(u"VKTextes"_s);
    // Table and columns are looked up through the corpus; when one is missing its name comes back
    // empty and the result is an empty string rather than a failed query.
    const QString field = table.isEmpty() ? QString() : corpus.columnName(table, nom);
    const QString numField = table.isEmpty() ? QString() : corpus.columnName(table, u"Num"_s);
    if (field.isEmpty() || numField.isEmpty())
        return {};
    QSqlQuery q(corpus.connection());
    q.prepare(u"SELECT %1 FROM %2 WHERE %3 = ?"_s.arg(Database::quoted(field), Database::quoted(table),
                                                      Database::quoted(numField)));
    // The number is bound as a value; only the quoted names are spliced into the statement.
    q.addBindValue(num);
    // A failed query and a number with no text both give an empty string.
    if (!q.exec() || !q.next())
        return {};
    return q.value(0).toString();
}
} // namespace

QString TexteDuNumero(Database& corpus, int num, int langue)
{
    const QString champ = Voir::champ(langue);
    return champ.isEmpty() ? QString() : champDuNumero(corpus, num, champ);
}

QString ChinoisEcrit::texte(const QString& separateur) const
{
    return ChinoisAffiche(caracteres, pinyin, tons, separateur);
}

ChinoisEcrit ChinoisDuNumero(Database& corpus, int num)
{
    return ChinoisEcrit {champDuNumero(corpus, num, u"CHcaracteres"_s), champDuNumero(corpus, num, u"TCH"_s),
                         champDuNumero(corpus, num, u"CHaccent"_s)};
}

QString TexteAffiche(Database& corpus, int num, int langue)
{
    // Chinese shows its characters and its pinyin on separate lines.
    if (langue == 1)
        return ChinoisDuNumero(corpus, num).texte(u"\n"_s);
    return TexteDuNumero(corpus, num, langue);
}

QString FicheTexte::affichage(int row) const
{
    // Row 0 and rows above 5 give an empty string.
    if (row != 1)
        return valide(row) ? texte[std::size_t(row)] : QString();
    // Row 1 joins the characters, the pinyin held in texte[1] and the tone codes, with the default
    // separator.
    return ChinoisEcrit {caracteres, texte[1], tons}.texte();
}

QString Recherche::nomLangue(int row)
{
    return valide(row) ? QString::fromUtf16(kNomsRecherche[std::size_t(row - 1)]) : QString();
}

QString Recherche::codeLangue(int row)
{
    return valide(row) ? QString::fromUtf16(kCodesRecherche[std::size_t(row - 1)]) : QString();
}

QString Recherche::drapeauLangue(int row)
{
    return valide(row) ? u"D"_s + codeLangue(row) + u".BMP"_s : QString();
}

int Recherche::rangDe(const QString& nom)
{
    for (int r = 1; r <= 5; ++r) {
        if (nom == nomLangue(r))
            return r;
    }
    return 0;
}

QString Recherche::Plie(const QString& texte)
{
    QString out;
    out.reserve(texte.size());
    // Composed first, so that a letter and its accent form one character for the special cases
    // below.
    for (const QChar c : texte.normalized(QString::NormalizationForm_C)) {
        switch (c.unicode()) {
        // Both ñ and Ñ become lowercase ñ, so case still folds for this letter while its tilde is
        // kept.
        case u'ñ':
        case u'Ñ':
            out += u'ñ';
            continue;
        case u'œ':
        case u'Œ':
            out += u"oe"_s;
            continue;
        case u'æ':
        case u'Æ':
            out += u"ae"_s;
            continue;
        case u'ß':
            out += u"ss"_s;
            continue;
        default:
            break;
        }
        // Other characters are decomposed and their non-spacing marks dropped before case folding:
        // "É" becomes "E" plus an accent, then "e".
        for (const QChar d : QString(c).normalized(QString::NormalizationForm_D)) {
            if (d.category() != QChar::Mark_NonSpacing)
                out += d.toCaseFolded();
        }
    }
    return out;
}

namespace {
// One letter of pinyin as the search compares it: its base letter and its tone (0: none given).
struct LettrePinyin
{
    QChar base;
    int ton {0};
};

QChar baseDe(QChar c)
{
    const QString d = QString(c).normalized(QString::NormalizationForm_D);
    // Keeps the first character of the decomposition, folded: "Ǒ" gives "o".
    return d.isEmpty() ? c : d.at(0).toCaseFolded();
}

QList<LettrePinyin> lettresTapees(const QString& texte)
{
    QList<LettrePinyin> out;
    // The text goes through PinyinDesChiffres first, then each composed letter gives its base and
    // the tone TonDeLettre reads from it.
    for (const QChar c : PinyinDesChiffres(texte.simplified()).normalized(QString::NormalizationForm_C))
        out << LettrePinyin {baseDe(c), TonDeLettre(c)};
    return out;
}

int tonDuCode(const QString& tons, qsizetype i)
{
    static const QString kCodes = QStringLiteral(" PDFM");
    // The tone is the index, within kCodes, of the code at the same index in the tone string, so
    // the third code character gives 2; a space, an unknown code or a tone string too short gives
    // 0.
    const qsizetype t = i < tons.size() ? kCodes.indexOf(tons.at(i)) : -1;
    return t > 0 ? int(t) : 0;
}
} // namespace

bool Recherche::chinoisContient(const FicheTexte& fiche, const QString& texte)
{
    const QString cle = texte.simplified();
    if (cle.isEmpty())
        return false;
    // Any Han character makes the whole key a character search: spaces are dropped from both sides
    // and the rest must appear as one run.
    if (std::any_of(cle.begin(), cle.end(), [](QChar c) { return c.script() == QChar::Script_Han; }))
        return QString(fiche.caracteres).remove(u' ').contains(QString(cle).remove(u' '));
    // Otherwise the key is tried against the pinyin at every starting place, letter by letter.
    const QList<LettrePinyin> cherchees = lettresTapees(cle);
    const QString& pinyin = fiche.texte[1];
    for (qsizetype debut = 0; debut + cherchees.size() <= pinyin.size(); ++debut) {
        bool egal = true;
        for (qsizetype i = 0; i < cherchees.size() && egal; ++i) {
            const LettrePinyin& l = cherchees[i];
            // Tone codes line up with the pinyin one per character, so pinyin letter k takes code
            // k, and a letter typed without a tone matches any. Example: "gou" matches "gǒu",
            // since g, o and u share their bases and no tone was typed.
            egal = baseDe(pinyin.at(debut + i)) == l.base && (l.ton == 0 || tonDuCode(fiche.tons, debut + i) == l.ton);
        }
        if (egal)
            return true;
    }
    return false;
}

bool Recherche::charge(Database& corpus)
{
    const QString source = corpus.tableName(u"Recherche"_s);
    if (source.isEmpty())
        return false;
    QSqlQuery q(corpus.connection());
    // A failure returns before m_tous is cleared, so the records already held stay.
    if (!q.exec(u"SELECT * FROM %1"_s.arg(Database::quoted(source))))
        return false;
    const QSqlRecord fields = q.record();
    const int numIndex = fields.indexOf(u"Num"_s);
    if (numIndex < 0)
        return false;
    std::array<int, 6> textIndex {};
    std::array<int, 6> existIndex {};
    for (int r = 1; r <= 5; ++r) {
        // Columns are found by name, "T" or "A" plus the row's code; a missing one gives -1.
        textIndex[std::size_t(r)] = fields.indexOf(u"T"_s + codeLangue(r));
        existIndex[std::size_t(r)] = fields.indexOf(u"A"_s + codeLangue(r));
    }
    m_tous.clear();
    while (q.next()) {
        FicheTexte f;
        f.num = q.value(numIndex).toInt();
        for (std::size_t r = 1; r <= 5; ++r) {
            if (textIndex[r] >= 0)
                f.texte[r] = q.value(textIndex[r]).toString();
            // Yes is -1 in the corpus; any value other than 0 counts.
            f.existe[r] = existIndex[r] >= 0 ? q.value(existIndex[r]).toInt() != 0 : !f.texte[r].isEmpty();
        }
        m_tous << f;
    }
    // Runs before the sort, since it matches records by number, not by place.
    chargeChinois(corpus);
    // Stable, so records sharing a number keep the source's order.
    std::stable_sort(m_tous.begin(), m_tous.end(),
                     [](const FicheTexte& a, const FicheTexte& b) { return a.num < b.num; });
    // Every record can be browsed until a search narrows the list.
    m_resultats = m_tous;
    m_position = 0;
    return true;
}

void Recherche::chargeChinois(Database& corpus)
{
    // The characters and the tones are fields of the texts, beside the record source: an older corpus
    // without them still searches its pinyin.
    const QString table = corpus.tableName(u"VKTextes"_s);
    if (table.isEmpty())
        return;
    const QString num = corpus.columnName(table, u"Num"_s);
    const QString caracteres = corpus.columnName(table, u"CHcaracteres"_s);
    const QString tons = corpus.columnName(table, u"CHaccent"_s);
    // Needs the number column and at least one of the two Chinese columns.
    if (num.isEmpty() || (caracteres.isEmpty() && tons.isEmpty()))
        return;
    const auto colonne = [](const QString& c) {
        // A missing column is selected as an empty literal, so the query still returns three
        // columns.
        return c.isEmpty() ? u"''"_s : Database::quoted(c);
    };
    QSqlQuery q(corpus.connection());
    if (!q.exec(u"SELECT %1, %2, %3 FROM %4"_s.arg(Database::quoted(num), colonne(caracteres), colonne(tons),
                                                   Database::quoted(table))))
        return;
    QHash<int, std::pair<QString, QString>> chinois;
    // When a number appears twice, the later row replaces the earlier.
    while (q.next())
        chinois.insert(q.value(0).toInt(), {q.value(1).toString(), q.value(2).toString()});
    for (FicheTexte& f : m_tous) {
        const auto it = chinois.constFind(f.num);
        // Records with no match keep empty characters and tones.
        if (it != chinois.constEnd())
            std::tie(f.caracteres, f.tons) = *it;
    }
}

Recherche::Issue Recherche::cherche(int row, const QString& texte)
{
    m_position = 0;
    // The folded key decides emptiness and serves rows 2 … 5; row 1 gets the raw text, which
    // chinoisContient simplifies itself.
    const QString cle = Plie(texte.trimmed());
    // An invalid row, such as the 0 rangDe gives for an unknown name, counts as an empty search.
    if (cle.isEmpty() || !valide(row)) {
        m_resultats = m_tous;
        return Issue::Vide;
    }
    QList<FicheTexte> trouves;
    for (const FicheTexte& f : m_tous) {
        // Each text is folded like the key, so "ecole" finds "École".
        if (row == 1 ? chinoisContient(f, texte) : Plie(f.texte[std::size_t(row)]).contains(cle))
            trouves << f;
    }
    if (trouves.isEmpty()) {
        // No match restores the full list, so browsing still works after the message.
        m_resultats = m_tous;
        return Issue::Aucun;
    }
    m_resultats = trouves;
    return Issue::Trouve;
}

QString Recherche::message(Issue issue)
{
    const QString suite = u"Recherche Annulée tous les enregistrements sont accessibles."_s;
    switch (issue) {
    case Issue::Vide:
        return u"Vous devez remplir la case de recherche. "_s + suite;
    case Issue::Aucun:
        return u"Il n'y a pas de texte correspondant à votre demande. "_s + suite;
    case Issue::Trouve:
        break;
    }
    return {};
}

const FicheTexte* Recherche::courante() const
{
    // Relies on cherche and the moves keeping m_position within m_resultats.
    return m_resultats.isEmpty() ? nullptr : &m_resultats[m_position];
}

void Recherche::premier()
{
    m_position = 0;
}

void Recherche::precedent()
{
    m_position = std::max(0, m_position - 1);
}

void Recherche::suivant()
{
    // Clamped at the last record; on an empty list it stays 0.
    m_position = std::min(std::max(0, nombre() - 1), m_position + 1);
}

void Recherche::dernier()
{
    m_position = std::max(0, nombre() - 1);
}

QString Recherche::legende() const
{
    // With no records it reads "0 Texte(s) Trouvé(s) / position :0".
    return u"%1 Texte(s) Trouvé(s) / position :%2"_s.arg(nombre()).arg(position());
}
