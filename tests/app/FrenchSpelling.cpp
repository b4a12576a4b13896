/*
 * Checks French spelling for tests. Two word sets and a Hunspell handle decide whether a word is
 * known, and static helpers cut a text into candidate words and split elided or hyphenated words
 * into parts. unknownWords chains words, knows and parts. FrenchTexts collects a C++ source's
 * string literals with their file and line using a one-pass scanner, and judges from function
 * words, accents and elisions whether a string reads as French.
 */
#include "FrenchSpelling.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <hunspell/hunspell.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The articles, pronouns and conjunctions French elides before a vowel: l'eau, qu'un, jusqu'à.
const QSet<QString>& elisions()
{
    // Read through isElision, which lowercases first, so "L" and "Qu" match too.
    static const QSet<QString> set {u"l"_s,      u"d"_s,      u"j"_s,      u"m"_s,      u"n"_s,
                                    u"s"_s,      u"t"_s,      u"c"_s,      u"qu"_s,     u"jusqu"_s,
                                    u"lorsqu"_s, u"puisqu"_s, u"quoiqu"_s, u"presqu"_s, u"quelqu"_s};
    return set;
}

bool isElision(const QString& s)
{
    return elisions().contains(s.toLower());
}

// Lowercase, capitalised or in capitals: a word; any other mix of cases is a name of the code.
bool casedAsAWord(QStringView part)
{
    // False only when a lowercase letter and an uppercase letter after the first both occur:
    // "VKini" (K at 1, lowercase after) fails, while "CH" and "Bonjour" pass.
    bool lower = false;
    bool upperAfterFirst = false;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        if (c.isLower())
            lower = true;
        else if (c.isUpper() && i > 0)
            upperAfterFirst = true;
    }
    return !(lower && upperAfterFirst);
}

bool writtenInLatin(QStringView token)
{
    // Digits and punctuation are ignored; a single letter of another script, such as a Han
    // character, rejects the token.
    for (const QChar c : token) {
        if (c.isLetter() && c.script() != QChar::Script_Latin)
            return false;
    }
    return true;
}

QChar escaped(QStringView s, qsizetype* i)
{
    // `*i` is on the character after the backslash; it is left on the escape's last character.
    const QChar c = s[*i];
    switch (c.unicode()) {
    case 'n':
        return u'\n';
    case 't':
        return u'\t';
    case 'r':
        return u'\r';
    case 'x':
    case 'u':
    case 'U': {
        const qsizetype length = c == u'x' ? 2 : (c == u'u' ? 4 : 8);
        bool ok = false;
        const uint code = s.mid(*i + 1, length).toUInt(&ok, 16);
        *i += length;
        // A code above 0xFFFF, or hex that does not read, becomes '?'.
        return ok && code <= 0xFFFF ? QChar(char16_t(code)) : QChar(u'?');
    }
    default:
        return c;
    }
}

} // namespace

FrenchSpelling::FrenchSpelling(const QString& dictionary)
{
    // encodeName gives the path in the local 8-bit file-name encoding that the C API takes.
    const QByteArray aff = QFile::encodeName(dictionary + u".aff"_s);
    const QByteArray dic = QFile::encodeName(dictionary + u".dic"_s);
    // When either file is missing the handle stays null and isOpen is false.
    if (QFile::exists(dictionary + u".aff"_s) && QFile::exists(dictionary + u".dic"_s))
        m_handle = Hunspell_create(aff.constData(), dic.constData());
}

FrenchSpelling::~FrenchSpelling()
{
    if (m_handle)
        Hunspell_destroy(m_handle);
}

void FrenchSpelling::addWords(const QStringList& words)
{
    // Stored as given; knows also looks up the lowercased word, so a lowercase entry covers its
    // capitalised and all-capital forms.
    for (const QString& w : words)
        m_own.insert(w);
}

void FrenchSpelling::ignore(const QStringList& words)
{
    for (const QString& w : words)
        m_ignored.insert(w);
}

bool FrenchSpelling::knows(const QString& word) const
{
    // Checked in order: ignored words, own words as written, own words in lowercase, then Hunspell
    // on the UTF-8 bytes.
    if (m_ignored.contains(word) || m_own.contains(word) || m_own.contains(word.toLower()))
        return true;
    const QByteArray utf8 = word.toUtf8();
    return Hunspell_spell(m_handle, utf8.constData()) != 0;
}

QStringList FrenchSpelling::unknownWords(const QString& text) const
{
    QStringList unknown;
    // A word known whole is never split. "l'ASSITANT" is not known, parts gives ["ASSITANT"], and
    // only that part is reported.
    for (const QString& w : words(text)) {
        if (knows(w))
            continue;
        const QStringList ps = parts(w);
        // A single part equal to the word means it had no apostrophe or hyphen to split on.
        if (ps.size() == 1 && ps.first() == w) {
            unknown << w;
            continue;
        }
        // A word joined or elided that the dictionary has not whole: its parts are looked at one by one.
        for (const QString& p : ps) {
            if (!knows(p))
                unknown << p;
        }
    }
    // Keeps each word's first occurrence, so the order of the text is kept.
    unknown.removeDuplicates();
    return unknown;
}

QStringList FrenchSpelling::words(const QString& input)
{
    // A % with an optional L and digits (%1, %L2), or a % followed by one of s d n u l f c p %.
    static const QRegularExpression placeholders(uR"(%L?\d+|%[sdnulfcp%])"_s);
    QString text = input;
    // The typographic apostrophe becomes ASCII so that splitting and the elision test treat both
    // alike.
    text.replace(u'’', u'\'');
    text.replace(placeholders, u" "_s);
    const auto inToken = [](QChar c) {
        return c.isLetterOrNumber() || c.isMark() || QStringView(u"'-._/@*+\\").contains(c);
    };
    QStringList out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!inToken(text[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < text.size() && inToken(text[j]))
            ++j;
        QString token = text.mid(i, j - i);
        i = j;
        // An option (--config), an extension (.ogg).
        if (token.startsWith(u"--"_s) || (token.size() > 1 && token[0] == u'.' && token[1].isLetter()))
            continue;
        // The text's own punctuation around the word: quotes, dashes, the sentence's full stop.
        while (!token.isEmpty() && QStringView(u"'-.").contains(token.back())) {
            // "l'" before a placeholder: the elided word alone.
            if (token.back() == u'\'' && isElision(token.chopped(1)))
                token.clear();
            else
                token.chop(1);
        }
        // Leading apostrophes, hyphens and dots are removed as well, so "'bonjour'." ends as
        // bonjour; a lone "l'" before a placeholder has already become empty.
        while (!token.isEmpty() && QStringView(u"'-.").contains(token.front()))
            token.remove(0, 1);
        if (token.isEmpty() || !writtenInLatin(token))
            continue;
        // Numbers, keys and codes with digits, paths, patterns and file names, names of the code.
        if (std::any_of(token.cbegin(), token.cend(),
                        [](QChar c) { return c.isDigit() || QStringView(u"._/@*+\\").contains(c); }))
            continue;
        // Every piece between apostrophes and hyphens must be cased as a word: "Voulez-vous"
        // passes, while "l'VKini" fails on VKini and is dropped whole.
        const QStringList pieces = token.split(QRegularExpression(u"['-]"_s), Qt::SkipEmptyParts);
        if (!std::all_of(pieces.cbegin(), pieces.cend(), [](const QString& p) { return casedAsAWord(p); }))
            continue;
        // Kept tokens keep their inner apostrophes and hyphens; parts splits them later.
        out << token;
    }
    return out;
}

QStringList FrenchSpelling::parts(const QString& word)
{
    QString rest = word;
    // Only the first apostrophe is examined, and the text before it is dropped only when it is a
    // listed elision: "jusqu'à" gives à, but "aujourd'hui" gives aujourd and hui.
    const qsizetype apostrophe = rest.indexOf(u'\'');
    if (apostrophe > 0 && isElision(rest.left(apostrophe)))
        rest = rest.mid(apostrophe + 1);
    return rest.split(QRegularExpression(u"['-]"_s), Qt::SkipEmptyParts);
}

QStringList FrenchSpelling::readWordList(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = u"%1 : %2"_s.arg(path, f.errorString());
        return {};
    }
    QStringList out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
        // Text after "#" and surrounding blanks are removed; empty and comment-only lines give no
        // word. Text mode turns \r\n into \n before the split.
        const QString word = line.section(u'#', 0, 0).trimmed();
        if (!word.isEmpty())
            out << word;
    }
    return out;
}

namespace FrenchTexts {

bool looksFrench(const QString& text)
{
    static const QSet<QString> fonctions {
        u"le"_s,   u"la"_s,   u"les"_s,  u"de"_s,    u"des"_s,    u"du"_s,   u"un"_s,   u"une"_s,  u"au"_s,
        u"aux"_s,  u"à"_s,    u"ce"_s,   u"cet"_s,   u"cette"_s,  u"ces"_s,  u"et"_s,   u"ou"_s,   u"où"_s,
        u"en"_s,   u"dans"_s, u"par"_s,  u"pour"_s,  u"sur"_s,    u"sous"_s, u"avec"_s, u"sans"_s, u"vers"_s,
        u"chez"_s, u"est"_s,  u"sont"_s, u"ne"_s,    u"pas"_s,    u"que"_s,  u"qui"_s,  u"il"_s,   u"elle"_s,
        u"ils"_s,  u"vous"_s, u"nous"_s, u"votre"_s, u"vos"_s,    u"son"_s,  u"sa"_s,   u"ses"_s,  u"se"_s,
        u"plus"_s, u"tout"_s, u"tous"_s, u"toute"_s, u"toutes"_s, u"ni"_s,   u"mais"_s, u"donc"_s};
    // An elided article or pronoun (l'eau, qu'un); a letter alone is no sign (colours #1d2533, x1, y1).
    static const QRegularExpression elision(u"(?<!\\p{L})(?:[ldcnsjmt]|qu)['’]\\p{L}"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression word(u"\\p{L}+"_s);
    static const QRegularExpression accent(u"[àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ]"_s);
    // Needs at least two runs of letters and one sign of French: an elision anywhere, a function
    // word spelled as in the set, or an accented letter. "Voulez-vous continuer" has three runs
    // and "vous", so it is French; "SELECT name FROM" has neither.
    int count = 0;
    bool french = text.contains(elision);
    for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
        ++count;
        const QString w = m.captured();
        french = french || fonctions.contains(w) || w.contains(accent);
    }
    return count >= 2 && french;
}

QList<SeenText> literals(const QString& s, const QString& file)
{
    static const QSet<QString> logs {u"qDebug"_s, u"qInfo"_s, u"qWarning"_s, u"qCritical"_s, u"qFatal"_s};
    static const QSet<QString> prefixes {u"u"_s, u"U"_s, u"L"_s, u"u8"_s};
    static const QSet<QString> rawPrefixes {u"R"_s, u"uR"_s, u"UR"_s, u"LR"_s, u"u8R"_s};
    // Single pass that tracks the line number. It skips comments, directives with their
    // continuations, numbers and character literals; an identifier right before a quote is read as
    // a literal prefix. A log call runs from a qDebug-style name to the next ";" outside strings,
    // and its strings are dropped.
    QList<SeenText> out;
    int line = 1;
    bool lineStart = true; // nothing but blanks since the line began
    bool log = false; // in a developers' log statement, up to its ";"
    bool joined = false; // the last token was a string: one that follows at once continues it
    const qsizetype n = s.size();
    qsizetype i = 0;
    const auto record = [&](const QString& text, int at) {
        if (log) {
            joined = false;
            return;
        }
        if (joined && !out.isEmpty())
            out.last().text += text;
        else
            out << SeenText {text, u"%1:%2"_s.arg(file).arg(at)};
        joined = true;
    };
    while (i < n) {
        const QChar c = s[i];
        if (c == u'\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // The loop stops on the newline, so the newline branch counts it.
        if (c == u'/' && i + 1 < n && s[i + 1] == u'/') {
            while (i < n && s[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(s[i] == u'*' && s[i + 1] == u'/')) {
                if (s[i] == u'\n')
                    ++line;
                ++i;
            }
            i += 2;
            continue;
        }
        // "#" starts a directive only after blanks at the start of a line; a backslash-newline
        // continues it and is counted as a line.
        if (c == u'#' && lineStart) {
            while (i < n && s[i] != u'\n') {
                if (s[i] == u'\\' && i + 1 < n && s[i + 1] == u'\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        QString identifier;
        if (c.isLetter() || c == u'_') {
            qsizetype j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            identifier = s.mid(i, j - i);
            i = j;
            // An identifier not followed by a quote is a plain name, which may start a log call.
            if (i >= n || (s[i] != u'"' && s[i] != u'\'')) {
                if (logs.contains(identifier))
                    log = true;
                joined = false;
                continue;
            }
        }
        if (c.isDigit()) {
            // Letters, dots and ' separators are taken with the digits (0x1F, 1.5e3, 1'000), so a
            // digit separator is not read as a character literal.
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'.' || s[i] == u'\''))
                ++i;
            joined = false;
            continue;
        }
        // A character literal with no prefix or a plain prefix is skipped; a backslash skips the
        // character after it.
        if (i < n && s[i] == u'\'' && (identifier.isEmpty() || prefixes.contains(identifier))) {
            ++i;
            while (i < n && s[i] != u'\'') {
                if (s[i] == u'\\')
                    ++i;
                ++i;
            }
            ++i;
            joined = false;
            continue;
        }
        if (i < n && s[i] == u'"' && rawPrefixes.contains(identifier)) {
            const int at = line;
            // The delimiter lies between the quote and "(", and the literal ends at ")" +
            // delimiter + quote: R"x(a)x" ends at )x". Its text is kept without reading escapes,
            // and the line count moves on by its newlines.
            const qsizetype open = s.indexOf(u'(', i);
            const QString end = u')' + s.mid(i + 1, open - i - 1) + u'"';
            const qsizetype close = s.indexOf(end, open);
            const QString text = s.mid(open + 1, close - open - 1);
            line += int(text.count(u'\n'));
            i = close + end.size();
            record(text, at);
            continue;
        }
        if (i < n && s[i] == u'"' && (identifier.isEmpty() || prefixes.contains(identifier))) {
            const int at = line;
            QString text;
            ++i;
            while (i < n && s[i] != u'"') {
                if (s[i] == u'\\' && i + 1 < n) {
                    ++i;
                    text += escaped(s, &i);
                } else {
                    text += s[i];
                }
                ++i;
            }
            // Steps past the closing quote.
            ++i;
            // Its suffix (_s) belongs to it.
            while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_'))
                ++i;
            record(text, at);
            continue;
        }
        // A ";" outside strings and comments ends a log call.
        if (c == u';')
            log = false;
        joined = false;
        ++i;
    }
    return out;
}

QList<SeenText> literalsUnder(const QString& root, const QString& dir)
{
    QStringList files;
    QDirIterator it(QDir(root).filePath(dir), {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Sorted, so the order of the results does not depend on the directory listing; files that
    // cannot be opened are skipped.
    files.sort();
    QList<SeenText> out;
    for (const QString& path : std::as_const(files)) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out << literals(QString::fromUtf8(f.readAll()), QDir(root).relativeFilePath(path));
    }
    return out;
}

} // namespace FrenchTexts
