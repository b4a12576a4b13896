#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <array>

// The strokes of one Chinese character as the stroke data describes them: for each stroke, its outline
// (a closed path of lines and Bézier curves) and its median, the line a brush follows from the start of
// the stroke to its end. Everything is in box units: a square of kBoxSize units, x to the right and y
// downward from the top left corner.
//
// The data itself comes as one JSON object per character, {"strokes": [SVG path, ...], "medians":
// [[[x, y], ...], ...]}, in the font's coordinates (y upward, the box from -124 to 900); reading it turns
// them into box units, writing it turns them back.
namespace Traits {

inline constexpr double kBoxSize = 1024.0;

struct PathElement
{
    enum class Type { MoveTo, LineTo, QuadTo, CubicTo, Close };
    Type type {Type::MoveTo};
    // MoveTo and LineTo: the point; QuadTo: control, end; CubicTo: two controls, end.
    std::array<QPointF, 3> points {};
    friend bool operator==(const PathElement&, const PathElement&) = default;
};

struct Stroke
{
    QList<PathElement> outline;
    QList<QPointF> median; // at least two points
    friend bool operator==(const Stroke&, const Stroke&) = default;
};

struct CharacterStrokes
{
    char32_t character {0};
    QList<Stroke> strokes; // in writing order
    friend bool operator==(const CharacterStrokes&, const CharacterStrokes&) = default;
};

// Reads an SVG path of absolute commands (M, L, Q, C, Z; numbers separated by blanks or commas, a
// command letter may touch its numbers) in the font's coordinates. False, with the reason, on anything
// else.
bool parsePath(QStringView path, QList<PathElement>* elements, QString* error = nullptr);
// The path in the font's coordinates, as short as it can be written ("M518 382Q572 385 623 389Z").
QString writePath(const QList<PathElement>& elements);

// Reads the JSON object of one character. Keys other than "strokes" and "medians" are passed over. False,
// with the reason, when the object is not one, a path cannot be read, a median has fewer than two points
// or the two lists differ in length.
bool parseCharacter(QByteArrayView json, char32_t character, CharacterStrokes* out, QString* error = nullptr);
// The object of one character, without blanks and with the two keys only.
QByteArray writeCharacter(const CharacterStrokes& c);

// Length of a polyline, and the part of it from its start up to `fraction` (0 … 1) of that length.
double polylineLength(const QList<QPointF>& points);
QList<QPointF> polylineUpTo(const QList<QPointF>& points, double fraction);
// The polyline resampled into `count` points (two or more) evenly spaced along its length.
QList<QPointF> resample(const QList<QPointF>& points, int count);

} // namespace Traits
