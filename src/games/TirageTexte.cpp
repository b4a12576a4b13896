#include "games/TirageTexte.h"

#include "core/Random.h"
#include "core/Session.h"
#include "games/GameBoard.h"
#include "store/RecordSet.h"
#include "text/Lettres.h"

#include <QHash>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// Key-word draws on a text kept for review before its first key word that fits is taken.
constexpr int kKeyWordDraws = 20;

// The codes in the order the draw examines them.
const std::array<QString, 5>& codesExamines()
{
    static const std::array<QString, 5> codes {u"CH"_s, u"ES"_s, u"DL"_s, u"FR"_s, u"GB"_s};
    return codes;
}

// Whether a slot's code is one of the five languages of the corpus.
bool estCodeConnu(const QString& code)
{
    return std::find(codesExamines().begin(), codesExamines().end(), code) != codesExamines().end();
}

bool oui(const RecordSet& r, const QString& champ)
{
    return r.value(champ).toInt() != 0;
}

bool estSlot(const Session& s, const QString& code)
{
    // Slot 3 counts whether or not it is in play.
    return code == s.Langue1 || code == s.Langue2 || code == s.Langue3;
}

// Number of slot languages whose field (A<LG> followed by `suffixe`) is yes on the current record.
int compteLangues(const Session& s, const RecordSet& r, const QString& suffixe)
{
    int n = 0;
    for (const QString& code : codesExamines()) {
        if (estSlot(s, code) && oui(r, u"A"_s + code + suffixe))
            ++n;
    }
    return n;
}

bool convientTexte(const Session& s, const RecordSet& r, int jeu)
{
    if (compteLangues(s, r, u"1"_s) != 3)
        return false;
    return jeu != kImage || r.value(u"Image"_s).toInt() > 0;
}

bool convientPhrase(const Session& s, const RecordSet& r, int)
{
    return compteLangues(s, r, QString()) == 3;
}

// Step 2 and 3 of a draw: from the current record on, the first that passes the test, at most one
// full pass over the selection.
bool cherche(const Session& s, RecordSet& r, int jeu, const StepCallback& step,
             bool (*convient)(const Session&, const RecordSet&, int))
{
    const int total = r.recordCount();
    for (int examines = 0; examines < total; ++examines) {
        if (convient(s, r, jeu))
            return true;
        if (step)
            step();
        r.nextWrapping();
    }
    return false;
}

QString champ(const QString& prefixe, const QString& code, int n)
{
    return prefixe + code + QString::number(n);
}

int longueurMax(const Session& s, const RecordSet& r, int n)
{
    int plusLong = 0;
    for (int l = 1; l <= 3; ++l) {
        QString positions = r.value(champ(u"M"_s, s.langueSlot(l), n)).toString();
        if (l == 3 && s.Langue3Utilise == 0)
            positions = u" "_s;
        // The record's own text: the cursor may stand on a record that is not loaded.
        const QString code = s.langueSlot(l);
        const QString texte = estCodeConnu(code) ? r.value(u"T"_s + code).toString() : s.TexteLangue[std::size_t(l)];
        plusLong = std::max(plusLong, int(ExtraitMots(texte, positions).size()));
    }
    return plusLong;
}

// Number of slots whose key word n is defined on the current record (the three slots are counted).
int compteSlots(const Session& s, const RecordSet& r, int n)
{
    int compte = 0;
    for (int l = 1; l <= 3; ++l)
        compte += oui(r, champ(u"A"_s, s.langueSlot(l), n)) ? 1 : 0;
    return compte;
}

// The key words ChoisitMots may draw on the current record: 1; 1 or 2 when the three slots have key
// word 2; 1, 2 or 3 when they have key word 3.
QList<int> motsPossibles(const Session& s, const RecordSet& r)
{
    if (compteSlots(s, r, 3) == 3)
        return {1, 2, 3};
    if (compteSlots(s, r, 2) == 3)
        return {1, 2};
    return {1};
}

// Whether one of the key words the draw may choose on the current record is short enough.
bool aUnMotQuiConvient(const Session& s, const RecordSet& r)
{
    for (const int m : motsPossibles(s, r)) {
        if (longueurMax(s, r, m) <= s.LongueurMax)
            return true;
    }
    return false;
}

// The tone codes of the Chinese key word. The codes of the Chinese text (one per letter, blank for
// a letter without a mark) are blank between words as well, so they cannot be split into words by
// themselves: the words are found in the Chinese text and the codes at the same places are taken.
QString ExtraitAccents(const QString& texteChinois, const QString& accents, const QString& positions)
{
    QStringList mots;
    int index = 0;
    qsizetype debut = 0;
    while (debut < texteChinois.size()) {
        if (texteChinois[debut] == u' ') {
            ++debut;
            continue;
        }
        qsizetype fin = texteChinois.indexOf(u' ', debut);
        if (fin < 0)
            fin = texteChinois.size();
        ++index;
        for (int p = 0; p < 5 && p < positions.size(); ++p) {
            if (positions[p].digitValue() == index)
                mots << accents.mid(debut, fin - debut).leftJustified(fin - debut, u' ');
        }
        debut = fin;
    }
    return mots.join(u' ');
}
} // namespace

bool TireTexte(Session& s, RecordSet& r, RandomSource& random, int jeu, const StepCallback& step)
{
    if (r.isEmpty())
        return false;
    const int k = random.draw(5);
    for (int i = 0; i < k; ++i)
        r.nextWrapping();
    if (!cherche(s, r, jeu, step, convientTexte))
        return false;
    s.NumTexte = qint16(r.value(u"Num"_s).toInt());
    return true;
}

bool TireTextePhrase(Session& s, RecordSet& r, RandomSource& random, int jeu, const StepCallback& step)
{
    if (r.isEmpty())
        return false;
    const int k = random.draw(5);
    // Only records with a picture count towards k in the game "Image"; a selection without any picture
    // must not keep the cursor turning, so the moves stop after one full pass.
    int comptes = 0;
    for (int deplaces = 0; comptes < k && deplaces < k * r.recordCount(); ++deplaces) {
        r.nextWrapping();
        if (jeu != kImage || r.value(u"Image"_s).toInt() > 0)
            ++comptes;
    }
    if (!cherche(s, r, jeu, step, convientPhrase))
        return false;
    s.NumTexte = qint16(r.value(u"Num"_s).toInt());
    return true;
}

void ChargeTextes(Session& s, const RecordSet& r)
{
    for (int l = 1; l <= 3; ++l) {
        const QString code = s.langueSlot(l);
        if (estCodeConnu(code))
            s.TexteLangue[std::size_t(l)] = r.value(u"T"_s + code).toString();
    }
    s.AccentTexte = r.value(u"CHaccent"_s).toString();
    s.EtatLangue[1] = 0;
    s.EtatLangue[2] = 0;
    s.EtatLangue[3] = 0;
}

bool ChoisitMots(Session& s, RecordSet& r, RandomSource& random, int jeu, const StepCallback& step, bool keepText)
{
    // Whether some record the draw can take has a key word short enough; looked at once, the first
    // time a record has none, in one pass over the selection.
    std::optional<bool> unTexteConvient;
    // Records with a key word that fits may still be missed by unlucky draws; past this many tries the
    // cursor walks on to the next record that fits, so the search always ends.
    const int essaisMax = 20 * (r.recordCount() + 5);
    for (int essai = 0;; ++essai) {
        int n = 1;
        if (compteSlots(s, r, 2) == 3)
            n = random.draw(2);
        if (compteSlots(s, r, 3) == 3)
            n = random.draw(3);
        // A text kept whatever the draws: past a few unlucky ones, its first key word that fits.
        if (keepText && essai >= kKeyWordDraws) {
            for (const int m : motsPossibles(s, r)) {
                if (longueurMax(s, r, m) <= s.LongueurMax) {
                    n = m;
                    break;
                }
            }
        }
        for (int l = 1; l <= 3; ++l)
            s.PositionsMots[std::size_t(l)] = r.value(champ(u"M"_s, s.langueSlot(l), n)).toString();
        const QString mch = r.value(champ(u"MCH"_s, QString(), n)).toString();
        s.PositionsChinois = mch.isEmpty() ? u" "_s : mch;
        s.AccentMots = s.PositionsChinois;
        s.CodeChinois = r.value(u"ChCode"_s).toString();
        for (int l = 1; l <= 3; ++l)
            s.NombreMotsCle[std::size_t(l)] = qint16(s.PositionsMots[std::size_t(l)].trimmed().size());
        if (s.Langue3Utilise == 0)
            s.PositionsMots[3] = u" "_s;

        bool accepte = true;
        for (int l = 1; l <= 3; ++l) {
            if (ExtraitMots(s.TexteLangue[std::size_t(l)], s.PositionsMots[std::size_t(l)]).size() > s.LongueurMax)
                accepte = false;
        }
        if (accepte)
            return true;
        if (keepText && aUnMotQuiConvient(s, r))
            continue;

        if (!aUnMotQuiConvient(s, r)) {
            if (!unTexteConvient) {
                const int ici = r.position();
                unTexteConvient = false;
                for (int i = 0; i < r.recordCount() && !*unTexteConvient; ++i) {
                    r.moveTo(i);
                    unTexteConvient = convientTexte(s, r, jeu) && aUnMotQuiConvient(s, r);
                }
                r.moveTo(ici);
            }
            if (!*unTexteConvient)
                return false;
        }
        if (essai < essaisMax) {
            if (!TireTexte(s, r, random, jeu, step))
                return false;
        } else {
            // Walk on to the next record that the draw takes and whose key word fits.
            do
                r.nextWrapping();
            while (!(convientTexte(s, r, jeu) && aUnMotQuiConvient(s, r)));
            s.NumTexte = qint16(r.value(u"Num"_s).toInt());
        }
        ChargeTextes(s, r);
    }
}

void PrepareLettres(Session& s)
{
    for (int l = 1; l <= 3; ++l)
        s.MotsCle[std::size_t(l)] = ExtraitMots(s.TexteLangue[std::size_t(l)], s.PositionsMots[std::size_t(l)]);
    QString chinois;
    for (int l = 1; l <= 3; ++l) {
        if (s.langueSlot(l) == u"CH"_s)
            chinois = s.TexteLangue[std::size_t(l)];
    }
    s.AccentMots = ExtraitAccents(chinois, s.AccentTexte, s.AccentMots);
    for (int l = 1; l <= 3; ++l)
        s.LongueurMots[std::size_t(l)] = qint16(s.MotsCle[std::size_t(l)].size());
    s.LangueFinie[1] = kFalse;
    s.LangueFinie[2] = kFalse;
    if (s.Langue3Utilise == 1)
        s.LangueFinie[3] = kFalse;
    EffaceLettres(s);
    DecoupeLettres(s, s.MotsCle[1], 1);
    DecoupeLettres(s, s.MotsCle[2], 2);
    DecoupeLettres(s, s.MotsCle[3], 3);
    DecoupeLettres(s, s.AccentMots, 4);
}

QList<int> selectionTexts(const RecordSet& selection)
{
    return selection.intColumn(u"Num"_s);
}

bool drawForReview(Session& s, RecordSet& r, int jeu, bool phrase, const QList<int>& order, const QSet<int>& excluded,
                   const StepCallback& step)
{
    if (r.isEmpty())
        return false;
    const QList<int> texts = selectionTexts(r);
    // The first texts of the order usually fit: they are found by a look along the selection, and the
    // table of every text's place is made only when many do not.
    constexpr int kLookedAlong = 8;
    int looked = 0;
    QHash<int, int> positions;
    const auto positionOf = [&](int text) -> qsizetype {
        if (++looked <= kLookedAlong)
            return texts.indexOf(text);
        if (positions.isEmpty()) {
            positions.reserve(texts.size());
            for (int i = 0; i < texts.size(); ++i)
                positions.insert(texts[i], i);
        }
        return positions.value(text, -1);
    };
    const auto tryText = [&](int text) {
        const qsizetype at = excluded.contains(text) ? -1 : positionOf(text);
        if (at < 0)
            return false;
        r.moveTo(int(at));
        const bool fits = phrase ? convientPhrase(s, r, jeu)
                                 : convientTexte(s, r, jeu) && (jeu > kChenille || aUnMotQuiConvient(s, r));
        if (fits) {
            s.NumTexte = qint16(text);
            return true;
        }
        if (step)
            step();
        return false;
    };
    // The text just played comes back only when no other fits.
    for (const int text : order) {
        if (text != s.NumTexte && tryText(text))
            return true;
    }
    return order.contains(s.NumTexte) && tryText(s.NumTexte);
}

QString MessageAucunTexte(const QString& jeu)
{
    return MessageAucunTexte(QStringList {jeu});
}

QString MessageAucunTexte(const QStringList& jeux)
{
    QStringList noms;
    for (const QString& jeu : jeux)
        noms << u"« %1 »"_s.arg(jeu);
    QString quels = noms.size() > 1 ? u"aux jeux "_s : u"au jeu "_s;
    quels += noms.size() > 1 ? noms.mid(0, noms.size() - 1).join(u", "_s) + u" et "_s + noms.last() : noms.value(0);
    return u"Aucun texte de votre sélection ne convient %1 avec les langues choisies.\n\n"
           "Changez de langues (menu « Configuration », « Des langues ») ou choisissez d'autres textes "
           "(menu « Configuration », « Des textes »), ou bien choisissez un autre jeu."_s.arg(quels);
}

QString TitreAucunTexte()
{
    return u"Aucun texte ne convient"_s;
}
