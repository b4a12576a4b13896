/*
 * Reads the corpus source texts into CorpusText records. The sources are line-based .txt files or,
 * in a teacher's folder, spreadsheets. Every problem is collected as a CorpusFault with its file
 * and line instead of stopping at the first. Parser holds the state of one file: run() walks the
 * lines, header() reads the family, begin() opens a text, field() and champ() place each tagged
 * value, and finish() checks the completed text and appends it to result->texts. LitTableurCorpus
 * drives the same Parser through beginRow, rowField and endRow, and ValideCorpusComplet and
 * ValideNumerotation check numbering and family sizes across all texts.
 */
#include "store/CorpusSource.h"

#include "core/FileLookup.h"
#include "store/Tableur.h"
#include "text/Pinyin.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace CorpusLangues {
// The comparison ignores case, and anything other than the five codes gives -1.
int index(const QString& code)
{
    for (int i = 0; i < 5; ++i) {
        if (code.compare(QStringView(kCodes[std::size_t(i)]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
} // namespace CorpusLangues

// The fault reads as file, line and message joined by colons, such as "a.txt:12: texte FR vide".
QString CorpusFault::toString() const
{
    return u"%1:%2: %3"_s.arg(file).arg(line).arg(message);
}

// A text of up to kExtrait code units is returned whole. A longer one is cut to kExtrait units, or
// to one fewer when the cut would split a surrogate pair, and gets an ellipsis.
QString ExtraitSource(const QString& text)
{
    if (text.size() <= CorpusLimites::kExtrait)
        return text;
    qsizetype cut = CorpusLimites::kExtrait;
    if (text[cut - 1].isHighSurrogate())
        --cut;
    return text.left(cut) + u'…';
}

// Texts fall in bands of fifty: 1 … 50 give band 1, 51 … 100 give band 2, and 451 and above all
// give band 10. Zero and negative numbers give band 1. Example: 137 gives 136 / 50 + 1 = 3.
int BandeDuTexte(int num)
{
    if (num <= 0)
        return 1;
    const int band = (num - 1) / 50 + 1;
    return band > 10 ? 10 : band;
}

namespace {
// Source line order of a text block, and the language each line gives.
struct LineKind
{
    const char16_t* tag;
    int langue; // index in CorpusLangues, -1 for others
};
// Lines must come in this order. The first kRequiredLines tags, fr to hz, are required, and phrase
// and image are optional. langue indexes the per-language arrays of CorpusText.
constexpr std::array<LineKind, 8> kOrder {
    {{u"fr", 3}, {u"gb", 4}, {u"dl", 1}, {u"es", 2}, {u"ch", 0}, {u"hz", -1}, {u"phrase", -1}, {u"image", -1}}};
constexpr int kRequiredLines = 6;

// Code points that begin an emoji picture.
bool isPictographic(char32_t c)
{
    // The skin-tone range U+1F3FB … U+1F3FF is cut out of the large block, so it counts as a
    // modifier in isEmojiModifier and never as a picture of its own.
    return (c >= 0x1F000 && c <= 0x1FAFF && !(c >= 0x1F3FB && c <= 0x1F3FF)) || (c >= 0x2190 && c <= 0x21FF)
        || (c >= 0x2300 && c <= 0x23FF) || (c >= 0x25A0 && c <= 0x27BF) || c == 0x2934 || c == 0x2935
        || (c >= 0x2B05 && c <= 0x2B55) || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}
bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}
// What may follow a picture inside the same emoji: presentation selector, skin tone, keycap, tags.
bool isEmojiModifier(char32_t c)
{
    // The allowed modifiers are the presentation selector U+FE0F, the skin tones, the keycap
    // U+20E3 and the tag characters U+E0020 … U+E007F.
    return c == 0xFE0F || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F);
}

// Exactly one emoji: one picture with its modifiers, pictures joined by ZWJ into one, or one flag (a
// pair of regional indicators).
bool isEmojiText(const QString& s)
{
    constexpr qsizetype kLongestEmoji = 32; // code units: far above any sequence, far below a stray line
    if (s.isEmpty() || s.size() > kLongestEmoji)
        return false;
    const auto ucs4 = s.toUcs4();
    int pictures = 0;
    bool joined = false;
    // pictures counts one complete picture at most, and joined means a ZWJ is waiting for the next
    // picture. Example: picture, ZWJ, picture is accepted because the second picture arrives while
    // joined is set, and it clears joined. Two pictures side by side fail, because the second
    // arrives with pictures at 1 and joined false.
    for (qsizetype i = 0; i < ucs4.size(); ++i) {
        const char32_t c = ucs4[i];
        if (c == 0x200D) {
            if (pictures == 0 || joined)
                return false;
            joined = true;
        } else if (isEmojiModifier(c)) {
            if (pictures == 0 || joined)
                return false;
        } else if (isRegionalIndicator(c)) {
            // A flag must be the first thing in the string and exactly two regional indicators,
            // and the index skips the second one. A lone indicator fails, and so does a third one
            // after a pair.
            if (pictures != 0 || i + 1 >= ucs4.size() || !isRegionalIndicator(ucs4[i + 1]))
                return false;
            pictures = 1;
            ++i;
        } else if (isPictographic(c)) {
            if (pictures != 0 && !joined)
                return false;
            pictures = 1;
            joined = false;
        } else {
            return false;
        }
    }
    // A trailing ZWJ leaves joined set, so the text fails.
    return pictures == 1 && !joined;
}

QString hex(char32_t c)
{
    // The code is written with at least four upper-case hex digits: 0x9 gives "U+0009" and 0x1F600
    // gives "U+1F600".
    return u"U+"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// The first character of a source line that has no place in it: controls, invisible format
// characters (the joiner of an emoji aside), private or unassigned code points, the replacement
// character left by bytes that were not UTF-8, spaces other than the plain blank. Empty when none.
QString caractereInterdit(const QString& line, bool emojiLine)
{
    // Tab and blank pass here; language() is what refuses a tab inside a text.
    for (char32_t c : line.toUcs4()) {
        if (c == u'\t' || c == u' ')
            continue;
        if (c == 0xFFFD)
            return u"octets qui ne sont pas de l'UTF-8 valide (%1)"_s.arg(hex(c));
        switch (QChar::category(c)) {
        case QChar::Other_Control:
            return u"caractère de contrôle %1"_s.arg(hex(c));
        case QChar::Other_Format:
            // The ZWJ is let through only on image lines, where it joins the pictures of one
            // emoji.
            if (emojiLine && c == 0x200D)
                break;
            return u"caractère invisible %1"_s.arg(hex(c));
        case QChar::Other_PrivateUse:
            return u"caractère à usage privé %1"_s.arg(hex(c));
        case QChar::Other_NotAssigned:
        case QChar::Other_Surrogate:
            return u"caractère non attribué %1"_s.arg(hex(c));
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return u"espace %1 : seul le blanc ordinaire sépare les mots"_s.arg(hex(c));
        default:
            break;
        }
    }
    return {};
}

// Pinyin is written in plain Latin letters (ü aside) with its tones in ASCII digits: a letter with a
// tone mark, a look-alike from another alphabet or a digit of another script would be taken for
// another syllable or tone.
bool pinyinAscii(const QString& text)
{
    // The check runs on UTF-16 code units, so any character outside the BMP fails.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' '
            || u == u'ü' || u == u'Ü';
        if (!ok)
            return false;
    }
    return true;
}

// A picture file named in a teacher's texts: a PNG or JPEG image beside the text.
bool isPictureFileName(const QString& name)
{
    return name.endsWith(u".png"_s, Qt::CaseInsensitive) || name.endsWith(u".jpg"_s, Qt::CaseInsensitive)
        || name.endsWith(u".jpeg"_s, Qt::CaseInsensitive);
}

// One Parser reads one file, and m_file tags every fault and text it records. m_next is the kOrder
// index that the next tag may take at the earliest, and m_lines holds the line where each tag was
// met, 0 while unseen. m_open tells whether a text is in progress.
class Parser
{
public:
    Parser(const QString& file, CorpusSourceResult* result, const LectureCorpus& lecture)
        : m_file(file)
        , m_result(result)
        , m_lecture(lecture)
    {
    }

    void fault(int line, const QString& message) { m_result->faults << CorpusFault {m_file, line, message}; }

    void run(const QString& content)
    {
        // Lines are split on LF and a trailing CR is dropped, so LF and CRLF files both read the
        // same. Line numbers are one-based.
        const QStringList lines = content.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            if (line.endsWith(u'\r'))
                line.chop(1);
            const int number = i + 1;
            const QString trimmed = line.trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
                continue;
            // An overlong line is reported but still parsed, so its other faults are listed as
            // well.
            if (line.size() > CorpusLimites::kLigne)
                fault(number,
                      u"ligne de %1 caractères, %2 au plus : « %3 »"_s.arg(line.size())
                          .arg(CorpusLimites::kLigne)
                          .arg(ExtraitSource(trimmed)));
            const QString bad = caractereInterdit(line, trimmed.startsWith(u"image"_s, Qt::CaseInsensitive));
            if (!bad.isEmpty())
                fault(number, bad);
            // The header and the start of a text are recognised on the trimmed line, while a field
            // is parsed from the untrimmed line.
            if (trimmed.startsWith(u'@')) {
                header(trimmed, number);
                continue;
            }
            if (trimmed.startsWith(u'=')) {
                // finish() closes the previous text first, so its checks run before m_current is
                // replaced.
                finish();
                begin(trimmed, number);
                continue;
            }
            if (!m_open) {
                fault(number, u"ligne hors d'un texte (un texte commence par « = numéro »)"_s);
                continue;
            }
            field(line, number);
        }
        finish();
        if (m_famille == 0)
            fault(1, u"en-tête « @famille N » absent"_s);
    }

    // A text given field by field (a row of a spreadsheet): number, family and the line it starts on.
    void beginRow(int num, int famille, int line)
    {
        // Unlike begin(), this does not check that numbers follow one another, because the caller
        // numbers the rows itself; only the upper bound is checked.
        finish();
        m_current = CorpusText {};
        m_current.file = m_file;
        m_current.line = line;
        m_current.num = num;
        m_current.famille = famille;
        m_next = 0;
        m_open = true;
        if (num > m_lecture.plusGrandNumero)
            fault(line, u"texte %1 : au plus %2 textes en tout"_s.arg(num).arg(m_lecture.plusGrandNumero));
    }
    // One field of the text begun, `tag` one of fr gb dl es ch hz phrase image.
    void rowField(const QString& tag, const QString& value, int line)
    {
        // The ZWJ exemption applies only to the image column. The character check runs on the
        // untrimmed cell, and champ receives it trimmed.
        const QString bad = caractereInterdit(value, tag == u"image"_s);
        if (!bad.isEmpty())
            fault(line, u"colonne %1 : %2"_s.arg(tag, bad));
        champ(tag, value.trimmed(), line);
    }
    void endRow() { finish(); }

private:
    void header(const QString& line, int number)
    {
        // The whole trimmed line must match, with digits only after the keyword. A value outside 1
        // … 9, such as "@famille 0", is refused and m_famille keeps its value.
        static const QRegularExpression re(u"^@famille\\s+(\\d+)$"_s);
        const auto m = re.match(line);
        if (!m.hasMatch() || m.captured(1).toInt() < 1 || m.captured(1).toInt() > 9) {
            fault(number, u"en-tête attendu : « @famille N » avec N de 1 à 9"_s);
            return;
        }
        // A second header, or a header after a text has begun, is reported but still sets the
        // family for the texts that follow.
        if (m_famille != 0 || m_open)
            fault(number, u"en-tête « @famille » répété"_s);
        m_famille = m.captured(1).toInt();
    }

    void begin(const QString& line, int number)
    {
        static const QRegularExpression re(u"^=\\s*(\\d+)$"_s);
        const auto m = re.match(line);
        // m_current is reset and opened even when the number is bad, so the lines that follow are
        // checked against it rather than each being reported as outside a text.
        m_current = CorpusText {};
        m_current.file = m_file;
        m_current.line = number;
        m_current.famille = m_famille;
        m_next = 0;
        m_open = true;
        if (!m.hasMatch()) {
            fault(number, u"numéro de texte attendu après « = »"_s);
            return;
        }
        // Read as a number only when it can be one: a run of digits longer than any number of a text
        // would wrap around or read as 0.
        const QString digits = m.captured(1);
        // width is the digit count of plusGrandNumero: with 510 it is 3, so "0042", four digits,
        // is refused before toInt.
        const int width = int(QString::number(m_lecture.plusGrandNumero).size());
        if (digits.size() > width) {
            fault(
                number,
                u"numéro « %1 » de %2 chiffres, %3 au plus"_s.arg(ExtraitSource(digits)).arg(digits.size()).arg(width));
            // A num of 0 keeps finish() from adding this text to the result, and m_lastNum is left
            // as it was.
            m_current.num = 0;
            return;
        }
        m_current.num = digits.toInt();
        if (m_current.num < 1 || m_current.num > m_lecture.plusGrandNumero)
            fault(number, u"numéro %1 hors de 1 à %2"_s.arg(m_current.num).arg(m_lecture.plusGrandNumero));
        // Numbers must rise by one within a file, while the first text of a file may start
        // anywhere. m_lastNum is updated even after a fault, so one gap gives one fault rather
        // than one per following text.
        if (m_lastNum != 0 && m_current.num != m_lastNum + 1)
            fault(number, u"numéro %1 après %2 : les numéros se suivent sans trou"_s.arg(m_current.num).arg(m_lastNum));
        m_lastNum = m_current.num;
    }

    void field(const QString& line, int number)
    {
        const int colon = line.indexOf(u':');
        // The test fails when there is no colon at all, and also when the colon comes first with
        // no tag before it.
        if (colon <= 0) {
            fault(number, u"ligne sans « étiquette: »"_s);
            return;
        }
        const QString tag = line.left(colon).trimmed().toLower();
        champ(tag, line.mid(colon + 1).trimmed(), number);
    }

    // A tag earlier than m_next is a repeat or out of order, and it is dropped. A later tag is
    // accepted and skips the tags between. The fault names only the first missing one, and only
    // while m_next is still among the required lines. Example: after fr, a dl line gives "« gb »
    // manque avant « dl »" and sets m_next to 3.
    void champ(const QString& tag, const QString& value, int number)
    {
        int index = -1;
        for (int k = 0; k < int(kOrder.size()); ++k) {
            if (tag == QStringView(kOrder[std::size_t(k)].tag))
                index = k;
        }
        if (index < 0) {
            fault(number, u"étiquette inconnue « %1 »"_s.arg(ExtraitSource(tag)));
            return;
        }
        if (index < m_next) {
            fault(number, u"« %1 » répété ou hors d'ordre (ordre : fr gb dl es ch hz phrase image)"_s.arg(tag));
            return;
        }
        if (index > m_next && m_next < kRequiredLines) {
            fault(number,
                  u"« %1 » manque avant « %2 »"_s.arg(QString::fromUtf16(kOrder[std::size_t(m_next)].tag), tag));
        }
        m_next = index + 1;
        // finish() uses m_lines to report absent lines and to place its ch and hz faults.
        m_lines[std::size_t(index)] = number;
        const int langue = kOrder[std::size_t(index)].langue;
        if (langue >= 0)
            language(langue, value, number);
        else if (tag == u"hz"_s)
            m_current.hanzi = value;
        else if (tag == u"phrase"_s)
            phrase(value, number);
        else
            image(value, number);
    }

    void language(int langue, const QString& value, int number)
    {
        // The part after the first | holds up to three key groups separated by blanks. Each group
        // is up to five word positions 1 … 9, or "-" for none. Example: "le chat noir | 2 23" sets
        // key 1 to "2" and key 2 to "23".
        const int bar = value.indexOf(u'|');
        const QString text = (bar < 0 ? value : value.left(bar)).trimmed();
        const QString keys = bar < 0 ? QString() : value.mid(bar + 1).trimmed();
        m_current.text[std::size_t(langue)] = text;
        const QString code = QString::fromUtf16(CorpusLangues::kCodes[std::size_t(langue)]);
        if (text.isEmpty()) {
            fault(number, u"texte %1 vide"_s.arg(code));
            return;
        }
        if (text.contains(u"  "_s) || text.contains(u'\t'))
            fault(number, u"texte %1 : les mots se séparent par un seul blanc"_s.arg(code));
        if (langue == 0 && !pinyinAscii(text))
            fault(number, u"texte CH : lettres latines sans accent (et ü), tons en chiffres 1 à 5, rien d'autre"_s);
        const QStringList wordList = text.split(u' ', Qt::SkipEmptyParts);
        const int words = int(wordList.size());
        if (words > 9)
            fault(number, u"texte %1 : %2 mots, neuf au plus"_s.arg(code).arg(words));
        for (const QString& w : wordList) {
            // Word length is counted in code points, so a character outside the BMP counts once.
            const qsizetype letters = w.toUcs4().size();
            if (letters > CorpusLimites::kMot) {
                fault(number,
                      u"texte %1 : mot « %2 » de %3 lettres, %4 au plus (les cases d'une ligne des jeux)"_s
                          .arg(code, ExtraitSource(w))
                          .arg(letters)
                          .arg(CorpusLimites::kMot));
                // m_pinyinUnread keeps finish() from converting this pinyin and quoting the long
                // word again.
                if (langue == 0)
                    m_pinyinUnread = true;
            }
        }
        const QStringList groups = keys.split(u' ', Qt::SkipEmptyParts);
        if (groups.size() > 3)
            fault(number, u"texte %1 : trois mots clés au plus"_s.arg(code));
        for (int g = 0; g < groups.size() && g < 3; ++g) {
            const QString& group = groups[g];
            // A "-" leaves its slot empty but still takes a position, so "- 3" sets only key 2.
            if (group == u"-"_s)
                continue;
            bool good = group.size() <= 5;
            for (QChar c : group) {
                // A character outside 1 … 9 makes the group bad. A digit beyond the word count is
                // reported, but the group is still kept when it is otherwise good.
                if (c < u'1' || c > u'9')
                    good = false;
                else if (c.digitValue() > words)
                    fault(number,
                          u"texte %1 : le mot clé %2 vise le mot %3, le texte en a %4"_s.arg(code)
                              .arg(g + 1)
                              .arg(c.digitValue())
                              .arg(words));
            }
            if (!good) {
                fault(number,
                      u"texte %1 : mot clé %2 « %3 » : des chiffres 1 à 9, cinq au plus"_s.arg(code).arg(g + 1).arg(
                          ExtraitSource(group)));
                continue;
            }
            m_current.keys[std::size_t(langue)][std::size_t(g)] = group;
        }
    }

    // An empty value or "-" means no phrase language. Codes ignore case, and an unknown or
    // repeated code is reported while the other codes are still set.
    void phrase(const QString& value, int number)
    {
        if (value == u"-"_s || value.isEmpty())
            return;
        const QStringList codes = value.split(u' ', Qt::SkipEmptyParts);
        if (codes.size() > 5) {
            fault(number, u"phrase : %1 langues, cinq au plus (fr gb dl es ch)"_s.arg(codes.size()));
            return;
        }
        for (const QString& code : codes) {
            const int l = CorpusLangues::index(code);
            if (l < 0)
                fault(number, u"langue inconnue « %1 » (fr gb dl es ch)"_s.arg(ExtraitSource(code)));
            else if (m_current.phrase[std::size_t(l)])
                fault(number, u"phrase : langue « %1 » répétée"_s.arg(code));
            else
                m_current.phrase[std::size_t(l)] = true;
        }
    }

    void image(const QString& value, int number)
    {
        // The first word is the key number 0 … 3 and the rest is the picture. A missing or
        // non-numeric first word returns early, leaving image at the 0 set when the text was
        // reset.
        const QStringList parts = value.split(u' ', Qt::SkipEmptyParts);
        bool ok = false;
        const int k = parts.isEmpty() ? 0 : parts[0].toInt(&ok);
        if (!ok || k < 0 || k > 3) {
            fault(number, u"image : numéro de mot clé 0 à 3 attendu"_s);
            return;
        }
        m_current.image = k;
        const QString named = parts.mid(1).join(u' ');
        // Only in a teacher's folder, and only with a key above 0, can the rest name a PNG or JPEG
        // file. It must be a bare name, and it is then resolved against the folder being read.
        if (m_lecture.dossierEnseignant && k > 0 && isPictureFileName(named)) {
            if (named.contains(u'/') || named.startsWith(u'.'))
                fault(number,
                      u"image %1 : « %2 » : le fichier de l'image est à côté du texte, nommé sans dossier"_s.arg(k).arg(
                          ExtraitSource(named)));
            else
                m_current.imageFile = QDir(m_lecture.dossier).absoluteFilePath(named);
            return;
        }
        // The remaining words are joined without blanks, so an emoji typed with spaces between its
        // parts is checked as one. With key 0 the rest is stored without the emoji check.
        m_current.emoji = parts.size() > 1 ? parts.mid(1).join(QString()) : QString();
        if (k > 0 && !isEmojiText(m_current.emoji))
            fault(number,
                  m_lecture.dossierEnseignant
                      ? u"image %1 : il faut un seul emoji, ou le nom d'un fichier PNG ou JPEG"_s.arg(k)
                      : u"image %1 : il faut un seul emoji, et rien d'autre"_s.arg(k));
    }

    void finish()
    {
        // m_open makes a second call do nothing, so run(), begin() and beginRow can all call
        // finish() freely.
        if (!m_open)
            return;
        m_open = false;
        CorpusText& t = m_current;
        const int at = t.line;
        // Absent required lines are reported at the text's first line, by their tags.
        for (int k = 0; k < kRequiredLines; ++k) {
            if (m_lines[std::size_t(k)] == 0)
                fault(at,
                      u"texte %1 : ligne « %2 » absente"_s.arg(t.num).arg(
                          QString::fromUtf16(kOrder[std::size_t(k)].tag)));
        }
        // ch and hz faults go on their own lines when those lines were given, and otherwise on the
        // text's first line.
        const int lineCh = m_lines[4] ? m_lines[4] : at;
        const int lineHz = m_lines[5] ? m_lines[5] : at;
        // m_lines is cleared so that the next text starts with no tag seen.
        m_lines.fill(0);
        for (int l = 0; l < 5; ++l) {
            if (!t.text[std::size_t(l)].isEmpty() && t.keys[std::size_t(l)][0].isEmpty())
                fault(at,
                      u"texte %1 : mot clé 1 absent en %2"_s.arg(t.num).arg(
                          QString::fromUtf16(CorpusLangues::kCodes[std::size_t(l)])));
        }
        // Chinese: tones, and the characters word by word.
        PinyinForms forms;
        QString why;
        // A word already refused as too long is not quoted once more, whole, by the pinyin's faults.
        const bool pinyinRead = !std::exchange(m_pinyinUnread, false) && !t.text[0].isEmpty();
        if (pinyinRead && !ConvertitPinyin(t.text[0], &forms, &why)) {
            fault(lineCh, why);
        } else if (pinyinRead) {
            const QStringList hz = t.hanzi.split(u' ', Qt::SkipEmptyParts);
            // The hz line needs one blank-separated group per pinyin word, and each group needs as
            // many characters as its word has syllables. Example: words of 1 and 2 syllables need
            // two groups, of 1 and 2 characters, 3 in all.
            if (hz.size() != forms.syllableCounts.size()) {
                fault(lineHz,
                      u"%1 mots en caractères pour %2 mots pinyin"_s.arg(hz.size()).arg(forms.syllableCounts.size()));
            } else {
                int total = 0;
                for (int w = 0; w < hz.size(); ++w) {
                    const int chars = int(hz[w].toUcs4().size());
                    total += chars;
                    if (chars != forms.syllableCounts[w])
                        fault(lineHz,
                              u"mot « %1 » : %2 caractères pour %3 syllabes"_s.arg(ExtraitSource(hz[w]))
                                  .arg(chars)
                                  .arg(forms.syllableCounts[w]));
                    for (char32_t c : hz[w].toUcs4()) {
                        // The scan stops at the first non-Han character of a word, so each word
                        // gives one fault at most.
                        if (QChar::script(c) != QChar::Script_Han || !QChar::isLetterOrNumber(c)) {
                            fault(lineHz,
                                  u"« %1 » : %2 n'est pas un caractère chinois"_s.arg(ExtraitSource(hz[w]), hex(c)));
                            break;
                        }
                    }
                }
                // The limit of twelve matches kCharacterRows, the rows of a character picture.
                if (total > 12)
                    fault(lineHz, u"%1 caractères, douze au plus"_s.arg(total));
            }
            if (forms.tones.size() != forms.letters.size())
                fault(lineCh, u"codes de ton et lettres de longueurs différentes"_s);
        }
        if (t.image > 0) {
            for (int l = 0; l < 5; ++l) {
                // image names key 1 … 3, while keys are indexed from 0, hence image - 1.
                if (t.keys[std::size_t(l)][std::size_t(t.image - 1)].isEmpty())
                    fault(at,
                          u"texte %1 : l'image montre le mot clé %2, absent en %3"_s.arg(t.num).arg(t.image).arg(
                              QString::fromUtf16(CorpusLangues::kCodes[std::size_t(l)])));
            }
        }
        // The text is appended even with faults, provided its number is above 0, so the later
        // numbering checks see it.
        if (t.num > 0)
            m_result->texts << t;
    }

    QString m_file;
    CorpusSourceResult* m_result;
    LectureCorpus m_lecture;
    bool m_pinyinUnread {false};
    int m_famille {0};
    int m_lastNum {0};
    bool m_open {false};
    int m_next {0};
    std::array<int, 8> m_lines {};
    CorpusText m_current;
};
} // namespace

void LitSourceCorpus(const QString& fileName, const QString& content, CorpusSourceResult* result,
                     const LectureCorpus& lecture)
{
    // A fresh Parser on each call means the family and numbering state never carry over from one
    // file to another.
    Parser(fileName, result, lecture).run(content);
}

namespace {
// The columns of a teacher's spreadsheet, by the names a header may give them (lower case, without
// accents), in the order of the corpus format.
struct Colonne
{
    const char16_t* tag;
    std::array<const char16_t*, 3> names;
    bool required;
};
// Header names are compared after lower-casing and stripping accents, so "Français" matches
// francais. nullptr fills the unused name slots.
constexpr std::array<Colonne, 9> kColonnes {{
    {u"fr", {u"fr", u"francais", nullptr}, true},
    {u"gb", {u"gb", u"en", u"anglais"}, true},
    {u"dl", {u"dl", u"de", u"allemand"}, true},
    {u"es", {u"es", u"espagnol", nullptr}, true},
    {u"ch", {u"ch", u"pinyin", u"chinois"}, true},
    {u"hz", {u"hz", u"caracteres", nullptr}, true},
    {u"phrase", {u"phrase", u"phrases", nullptr}, false},
    {u"image", {u"image", nullptr, nullptr}, false},
    {u"famille", {u"famille", nullptr, nullptr}, false},
}};
constexpr int kColonneFamille = 8;
// The family of a spreadsheet's texts when it has no "famille" column: "Usuel et général".
constexpr int kFamilleParDefaut = 9;

QString sansAccents(const QString& s)
{
    QString out;
    // NFD splits an accented letter into its base and combining marks, and the marks are then
    // dropped, so "é" becomes "e".
    for (QChar c : s.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out;
}

int colonneNommee(const QString& header)
{
    const QString name = sansAccents(header.trimmed().toLower());
    for (int i = 0; i < int(kColonnes.size()); ++i) {
        for (const char16_t* n : kColonnes[std::size_t(i)].names) {
            if (n && name == QStringView(n))
                return i;
        }
    }
    return -1;
}

// Gives 0 when no text has been read yet.
int plusGrandNumeroLu(const CorpusSourceResult& result)
{
    int highest = 0;
    for (const CorpusText& t : result.texts)
        highest = std::max(highest, t.num);
    return highest;
}
} // namespace

// The first row is the header that maps names to columns, and each later row is one text. Rows are
// numbered after the highest number already in result, so a spreadsheet read after other files
// continues their numbering. Any header fault stops before the rows are read.
void LitTableurCorpus(const QString& fileName, const QString& content, CorpusSourceResult* result,
                      const LectureCorpus& lecture)
{
    Parser parser(fileName, result, lecture);
    const Tableur table = DecoupeTableur(content, SeparateurTableur(fileName, content));
    // An unclosed quote makes the whole file unreadable, and only that fault is reported.
    if (table.faultLine > 0) {
        parser.fault(table.faultLine, u"guillemet ouvert et jamais fermé"_s);
        return;
    }
    if (table.rows.isEmpty()) {
        parser.fault(1, u"ligne d'en-tête attendue : fr, gb, dl, es, ch, hz (et phrase, image, famille)"_s);
        return;
    }
    // The header: which column holds what.
    const LigneTableur& header = table.rows.constFirst();
    std::array<int, kColonnes.size()> where;
    where.fill(-1);
    bool headerOk = true;
    for (int c = 0; c < header.cells.size(); ++c) {
        const QString name = header.cells[c].trimmed();
        if (name.isEmpty())
            continue;
        const int k = colonneNommee(name);
        if (k < 0) {
            parser.fault(
                header.line,
                u"colonne inconnue « %1 » (fr gb dl es ch hz phrase image famille)"_s.arg(ExtraitSource(name)));
            headerOk = false;
        } else if (where[std::size_t(k)] >= 0) {
            parser.fault(header.line, u"colonne « %1 » répétée"_s.arg(ExtraitSource(name)));
            headerOk = false;
        } else {
            where[std::size_t(k)] = c;
        }
    }
    for (std::size_t k = 0; k < kColonnes.size(); ++k) {
        if (kColonnes[k].required && where[k] < 0) {
            parser.fault(header.line, u"colonne « %1 » absente"_s.arg(QString::fromUtf16(kColonnes[k].tag)));
            headerOk = false;
        }
    }
    if (!headerOk)
        return;

    // num continues from the highest number read so far: after texts 1 … 40, the first row becomes
    // 41.
    int num = std::max(plusGrandNumeroLu(*result), 0);
    for (qsizetype r = 1; r < table.rows.size(); ++r) {
        const LigneTableur& row = table.rows[r];
        // A row whose first cell starts with # is a comment and takes no number.
        if (row.cells.value(0).trimmed().startsWith(u'#'))
            continue;
        // The length counts each cell plus one separator, so it compares with a source line. An
        // overlong row is skipped whole and takes no number.
        qsizetype length = 0;
        for (const QString& cell : row.cells)
            length += cell.size() + 1;
        if (length > CorpusLimites::kLigne) {
            parser.fault(row.line,
                         u"ligne de %1 caractères, %2 au plus : « %3 »"_s.arg(length)
                             .arg(CorpusLimites::kLigne)
                             .arg(ExtraitSource(row.cells.join(u' ').simplified())));
            continue;
        }
        // Only the first non-empty cell past the header's width is reported.
        for (qsizetype c = header.cells.size(); c < row.cells.size(); ++c) {
            if (!row.cells[c].trimmed().isEmpty()) {
                parser.fault(
                    row.line,
                    u"cellule « %1 » hors des colonnes de l'en-tête"_s.arg(ExtraitSource(row.cells[c].trimmed())));
                break;
            }
        }
        int famille = kFamilleParDefaut;
        if (const int at = where[kColonneFamille]; at >= 0 && !row.cells.value(at).trimmed().isEmpty()) {
            const QString value = row.cells.value(at).trimmed();
            bool ok = false;
            // Only a single character is read, so "09" or "10" fail. A bad value leaves famille at
            // 0 or out of range, and the row is still read after the fault.
            famille = value.size() == 1 ? value.toInt(&ok) : 0;
            if (!ok || famille < 1 || famille > 9)
                parser.fault(row.line, u"famille « %1 » : un chiffre de 1 à 9"_s.arg(ExtraitSource(value)));
        }
        // beginRow closes the previous row's text before this one opens.
        parser.beginRow(++num, famille, row.line);
        // Fields are passed in kColonnes order, which is kOrder's, so champ raises no order fault.
        // An empty optional cell is skipped, while an empty required cell is still passed and is
        // reported like an empty line.
        for (std::size_t k = 0; k < std::size_t(kColonneFamille); ++k) {
            const int at = where[k];
            const QString value = at >= 0 ? row.cells.value(at).trimmed() : QString();
            if (!kColonnes[k].required && value.isEmpty())
                continue;
            parser.rowField(QString::fromUtf16(kColonnes[k].tag), value, row.line);
        }
        parser.endRow();
    }
}

void LitRepertoireCorpus(const QString& dir, CorpusSourceResult* result, LectureCorpus lecture)
{
    lecture.dossier = dir;
    const QFileInfo where(dir);
    if (!where.exists()) {
        result->faults << CorpusFault {dir, 0, u"dossier des textes introuvable"_s};
        return;
    }
    if (!where.isDir()) {
        result->faults << CorpusFault {dir, 0, u"est un fichier, pas un dossier de textes"_s};
        return;
    }
    QStringList patterns {u"*.txt"_s};
    if (lecture.dossierEnseignant)
        patterns << u"*.csv"_s << u"*.tsv"_s;
    // Special files are listed too, to be refused by name rather than passed over.
    const QStringList files
        = QDir(dir).entryList(patterns, QDir::Files | QDir::System | QDir::CaseSensitive, QDir::Name);
    if (files.isEmpty()) {
        result->faults << CorpusFault {dir, 0,
                                       lecture.dossierEnseignant ? u"aucun fichier de textes (*.txt, *.csv, *.tsv)"_s
                                                                 : u"aucun fichier source (*.txt)"_s};
        return;
    }
    for (const QString& name : files) {
        QByteArray bytes;
        const Lecture lu = LitFichierRegulier(QDir(dir).filePath(name), CorpusLimites::kFichier, &bytes);
        if (lu != Lecture::Ok) {
            result->faults << CorpusFault {name, 0, RaisonLecture(lu, CorpusLimites::kFichier)};
            continue;
        }
        // Bytes that are not UTF-8 become U+FFFD here, which the parser reports with their line; a byte
        // order mark that an editor put at the start is no part of the text.
        QString content = QString::fromUtf8(bytes);
        if (content.startsWith(QChar(0xFEFF)))
            content.remove(0, 1);
        if (name.endsWith(u".txt"_s, Qt::CaseInsensitive))
            Parser(name, result, lecture).run(content);
        else
            LitTableurCorpus(name, content, result, lecture);
    }
}

CorpusSourceResult LitRepertoireCorpus(const QString& dir)
{
    CorpusSourceResult result;
    LitRepertoireCorpus(dir, &result);
    return result;
}

namespace {
// Every number taken once, numbers 1 … `last` without gap (a run of missing numbers is one fault), and
// no two texts the same in French and English. Returns the texts by number.
QHash<int, const CorpusText*> valideNumeros(CorpusSourceResult* result, int last)
{
    QHash<int, const CorpusText*> byNum;
    QHash<QString, int> seen;
    for (const CorpusText& t : std::as_const(result->texts)) {
        // A duplicate number is reported with the place of the first text that took it, and it is
        // left out of the French and English check.
        if (byNum.contains(t.num)) {
            result->faults << CorpusFault {
                t.file, t.line,
                u"numéro %1 déjà pris (%2:%3)"_s.arg(t.num).arg(byNum[t.num]->file).arg(byNum[t.num]->line)};
            continue;
        }
        byNum.insert(t.num, &t);
        // Entries 3 and 4 are French and English, kOrder's fr and gb, and the | keeps the two
        // apart in the key.
        const QString same = t.text[3] + u'|' + t.text[4];
        if (auto it = seen.constFind(same); it != seen.constEnd())
            result->faults << CorpusFault {t.file, t.line, u"texte %1 identique au texte %2"_s.arg(t.num).arg(*it)};
        else
            seen.insert(same, t.num);
    }
    // Missing numbers are grouped into runs. With last 10 and texts 1 … 3 and 7 … 10, one fault
    // "textes 4 à 6 absents" is given, n jumps to 6, and the loop goes on at 7.
    for (int n = 1; n <= last; ++n) {
        if (byNum.contains(n))
            continue;
        int end = n;
        while (end < last && !byNum.contains(end + 1))
            ++end;
        result->faults << CorpusFault {
            u"corpus"_s, 0, end == n ? u"texte %1 absent"_s.arg(n) : u"textes %1 à %2 absents"_s.arg(n).arg(end)};
        n = end;
    }
    return byNum;
}
} // namespace

void ValideCorpusComplet(CorpusSourceResult* result)
{
    // Nothing read plus an existing fault means the reading itself failed, so every text is not
    // reported again as absent.
    if (result->texts.isEmpty() && !result->faults.isEmpty())
        return;
    const QHash<int, const CorpusText*> byNum = valideNumeros(result, kNombreTextes);
    std::array<int, 9> sizes {};
    // Texts are counted by family and compared with kTailleFamilles, and a family outside 1 … 9 is
    // not counted.
    for (const CorpusText* t : byNum) {
        if (t->famille >= 1 && t->famille <= 9)
            ++sizes[std::size_t(t->famille - 1)];
    }
    for (int f = 0; f < 9; ++f) {
        if (sizes[std::size_t(f)] != kTailleFamilles[std::size_t(f)])
            result->faults << CorpusFault {u"corpus"_s, 0,
                                           u"famille %1 : %2 textes au lieu de %3"_s.arg(f + 1)
                                               .arg(sizes[std::size_t(f)])
                                               .arg(kTailleFamilles[std::size_t(f)])};
    }
}

void ValideNumerotation(CorpusSourceResult* result)
{
    if (result->texts.isEmpty() && !result->faults.isEmpty())
        return;
    int highest = 0;
    for (const CorpusText& t : std::as_const(result->texts))
        highest = std::max(highest, t.num);
    // The highest number read is used as the end, so only gaps inside the numbering are reported,
    // and family sizes are not checked.
    valideNumeros(result, highest);
}
