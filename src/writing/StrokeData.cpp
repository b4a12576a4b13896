/*
 * Converts between the stroke data's JSON and SVG path text in font coordinates and the box-unit
 * structures of StrokeData.h, and measures medians. Reading flips each point through toBox and
 * writing flips it back through toFont, so a round trip keeps the numbers to two decimals.
 * parsePath drives PathReader through the kCommands table, which also tells writePath how many
 * points each element has. parseCharacter pairs each stroke's outline with the median at the same
 * index. The polyline helpers all measure length as the sum of straight segment lengths.
 */
#include "writing/StrokeData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Traits {

namespace {
// The font's baseline sits 124 units above the bottom of the box: font y 900 is the top of the box.
constexpr double kFontTop = 900.0;

QPointF toBox(double x, double y)
{
    // Flipping about 900 maps font y 900 to box y 0 and font y −124 to box y 1024, so the box
    // spans kBoxSize units.
    return {x, kFontTop - y};
}

QPointF toFont(QPointF p)
{
    return {p.x(), kFontTop - p.y()};
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Two decimals at most (the data has whole units, a few halves), and never "-0".
double rounded(double v)
{
    // NaN, infinities and magnitudes of 1e12 or more are returned unrounded.
    if (!(std::abs(v) < 1e12))
        return v;
    const double r = std::round(v * 100.0) / 100.0;
    // A value such as −0.004 rounds to −0.0, which compares equal to 0.0 and is replaced by +0, so
    // it prints as "0".
    return r == 0.0 ? 0.0 : r;
}

QString number(double v)
{
    // With 'g' and 15 digits, 382 prints as "382" and 12.5 as "12.5", without trailing zeros or an
    // exponent for the data's magnitudes.
    return QString::number(rounded(v), 'g', 15);
}

// Reads the numbers of a path, one command letter after another.
class PathReader
{
public:
    explicit PathReader(QStringView text)
        : m_text(text)
    {
    }

    void skipSeparators()
    {
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || m_text[m_pos] == u','))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }
    QChar command()
    {
        skipSeparators();
        // A non-letter gives a null QChar without advancing, and no entry of kCommands matches
        // that.
        return m_pos < m_text.size() && m_text[m_pos].isLetter() ? m_text[m_pos++] : QChar();
    }
    bool number(double* v)
    {
        skipSeparators();
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
            ++m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
            ++m_pos;
        // An exponent, which no path command is spelt with.
        if (m_pos + 1 < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            // The 'e' is taken only when a digit follows it, after an optional sign; otherwise the
            // position stays before the 'e'.
            qsizetype e = m_pos + 1;
            if (m_text[e] == u'-' || m_text[e] == u'+')
                ++e;
            if (e < m_text.size() && m_text[e].isDigit()) {
                m_pos = e;
                while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                    ++m_pos;
            }
        }
        bool ok = false;
        *v = m_text.sliced(start, m_pos - start).toDouble(&ok);
        // Text that overflows to infinity, such as "1e999", is refused as well as unreadable text.
        return ok && std::isfinite(*v);
    }
    bool point(QPointF* p)
    {
        double x = 0.0;
        double y = 0.0;
        if (!number(&x) || !number(&y))
            return false;
        *p = toBox(x, y);
        return true;
    }
    qsizetype position() const { return m_pos; }

private:
    QStringView m_text;
    qsizetype m_pos {0};
};
} // namespace

namespace {
// The path commands of the data, with the points each takes.
struct Command
{
    char16_t letter;
    PathElement::Type type;
    int points;
};
constexpr Command kCommands[] {
    {u'M', PathElement::Type::MoveTo, 1},  {u'L', PathElement::Type::LineTo, 1}, {u'Q', PathElement::Type::QuadTo, 2},
    {u'C', PathElement::Type::CubicTo, 3}, {u'Z', PathElement::Type::Close, 0},
};

const Command* commandOf(QChar letter)
{
    for (const Command& c : kCommands) {
        if (c.letter == letter.unicode())
            return &c;
    }
    return nullptr;
}

const Command& commandOf(PathElement::Type type)
{
    // Each of the five Type values has an entry in kCommands, so the search always finds one.
    return *std::find_if(std::begin(kCommands), std::end(kCommands),
                         [type](const Command& c) { return c.type == type; });
}
} // namespace

bool parsePath(QStringView path, QList<PathElement>* elements, QString* error)
{
    QList<PathElement> out;
    PathReader r(path);
    while (!r.atEnd()) {
        // The position is taken before the letter, so messages point at the command rather than at
        // its numbers.
        const qsizetype at = r.position();
        const QChar letter = r.command();
        const Command* c = commandOf(letter);
        if (!c)
            return fail(error, u"commande de tracé inconnue à la position %1"_s.arg(at));
        // Only the first element must be a MoveTo; a later M is accepted and starts a new subpath.
        if (out.isEmpty() && c->type != PathElement::Type::MoveTo)
            return fail(error, u"le tracé ne commence pas par M"_s);
        PathElement e;
        e.type = c->type;
        for (int i = 0; i < c->points; ++i) {
            if (!r.point(&e.points[std::size_t(i)]))
                return fail(error, u"nombre attendu après %1 à la position %2"_s.arg(letter).arg(at));
        }
        out << e;
    }
    if (out.isEmpty())
        return fail(error, u"tracé vide"_s);
    // The caller's list is written only on success, so a failed parse leaves it unchanged.
    if (elements)
        *elements = std::move(out);
    return true;
}

QString writePath(const QList<PathElement>& elements)
{
    QString s;
    for (const PathElement& e : elements) {
        const Command& c = commandOf(e.type);
        // Letters touch their numbers and a single space separates the numbers, which gives "M518
        // 382Q572 385 623 389Z".
        s += QChar(c.letter);
        for (int i = 0; i < c.points; ++i) {
            const QPointF p = toFont(e.points[std::size_t(i)]);
            if (i > 0)
                s += u' ';
            s += number(p.x()) + u' ' + number(p.y());
        }
    }
    return s;
}

bool parseCharacter(QByteArrayView json, char32_t character, CharacterStrokes* out, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toByteArray(), &parseError);
    // Malformed JSON reports Qt's parse message; well-formed JSON that is not an object, such as
    // an array, reports the object message.
    if (!doc.isObject())
        return fail(error,
                    parseError.error == QJsonParseError::NoError ? u"objet JSON attendu"_s : parseError.errorString());
    const QJsonObject o = doc.object();
    const QJsonArray strokes = o.value(u"strokes"_s).toArray();
    const QJsonArray medians = o.value(u"medians"_s).toArray();
    if (strokes.isEmpty())
        return fail(error, u"aucun trait"_s);
    if (strokes.size() != medians.size())
        return fail(error, u"%1 traits pour %2 médianes"_s.arg(strokes.size()).arg(medians.size()));
    CharacterStrokes c;
    c.character = character;
    for (qsizetype i = 0; i < strokes.size(); ++i) {
        Stroke s;
        QString why;
        // A non-string entry leaves why empty, so the message falls back to the expected-text
        // wording; strokes are counted from 1 in messages.
        if (!strokes[i].isString() || !parsePath(strokes[i].toString(), &s.outline, &why))
            return fail(error, u"trait %1 : %2"_s.arg(i + 1).arg(why.isEmpty() ? u"texte attendu"_s : why));
        for (const QJsonValue& point : medians[i].toArray()) {
            const QJsonArray xy = point.toArray();
            if (xy.size() != 2 || !xy[0].isDouble() || !xy[1].isDouble())
                return fail(error, u"médiane %1 : point [x, y] attendu"_s.arg(i + 1));
            // isDouble accepts any JSON number, whole or not.
            s.median << toBox(xy[0].toDouble(), xy[1].toDouble());
        }
        // Checked after the loop, so a missing or non-array median, which toArray makes empty,
        // also fails here.
        if (s.median.size() < 2)
            return fail(error, u"médiane %1 : moins de deux points"_s.arg(i + 1));
        c.strokes << s;
    }
    if (out)
        *out = std::move(c);
    return true;
}

QByteArray writeCharacter(const CharacterStrokes& c)
{
    QJsonArray strokes;
    QJsonArray medians;
    for (const Stroke& s : c.strokes) {
        strokes.append(writePath(s.outline));
        QJsonArray median;
        for (const QPointF& p : s.median) {
            const QPointF f = toFont(p);
            // Medians go through the same rounding as path numbers, so they also never carry "-0".
            median.append(QJsonArray {rounded(f.x()), rounded(f.y())});
        }
        medians.append(median);
    }
    return QJsonDocument(QJsonObject {{u"strokes"_s, strokes}, {u"medians"_s, medians}}).toJson(QJsonDocument::Compact);
}

double polylineLength(const QList<QPointF>& points)
{
    double length = 0.0;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF d = points[i] - points[i - 1];
        length += std::hypot(d.x(), d.y());
    }
    return length;
}

QList<QPointF> polylineUpTo(const QList<QPointF>& points, double fraction)
{
    if (points.size() < 2 || fraction >= 1.0)
        return points;
    if (fraction <= 0.0)
        return points.isEmpty() ? points : QList<QPointF> {points.first()};
    // For (0,0), (10,0), (10,10) and a fraction of 0.75, left = 15: the first segment of 10 is
    // kept whole, then 5 of the second, ending at (10,5).
    double left = polylineLength(points) * fraction;
    QList<QPointF> out {points.first()};
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF d = points[i] - points[i - 1];
        const double segment = std::hypot(d.x(), d.y());
        if (segment >= left) {
            // A zero-length segment can match only when left has reached 0, and it then ends on
            // its own point.
            out << (segment > 0.0 ? points[i - 1] + d * (left / segment) : points[i]);
            return out;
        }
        left -= segment;
        out << points[i];
    }
    return out;
}

QList<QPointF> resample(const QList<QPointF>& points, int count)
{
    QList<QPointF> out;
    if (points.isEmpty() || count < 2)
        return out;
    const double total = polylineLength(points);
    // A single point, or points that all coincide, give count copies of the first point.
    if (total <= 0.0)
        return QList<QPointF>(count, points.first());
    out.reserve(count);
    out << points.first();
    qsizetype i = 1;
    double walked = 0.0; // length of the polyline up to points[i - 1]
    for (int k = 1; k < count - 1; ++k) {
        // Targets lie at k/(count − 1) of the length: count 5 on a length of 100 puts the inner
        // points at 25, 50 and 75.
        const double target = total * k / (count - 1);
        for (;;) {
            const QPointF d = points[i] - points[i - 1];
            const double segment = std::hypot(d.x(), d.y());
            // The second test keeps i on the last segment, and the clamp stops rounding error from
            // placing a point beyond that segment's end.
            if (walked + segment >= target || i + 1 >= points.size()) {
                const double t = segment > 0.0 ? std::clamp((target - walked) / segment, 0.0, 1.0) : 0.0;
                out << points[i - 1] + d * t;
                break;
            }
            walked += segment;
            ++i;
        }
    }
    // The ends are copied rather than computed, so they match the input exactly.
    out << points.last();
    return out;
}

} // namespace Traits
