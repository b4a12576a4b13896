// The trace matcher over a table of drawn paths, and the tracing of a whole character with its misses
// and hints.
#include "StrokeFixture.h"
#include "writing/TraceMatcher.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace Traits;
using TraceMatcher::Verdict;

// Registering both types lets the data table below hold them as columns; `QFETCH` and `addColumn`
// need these declarations to carry a custom type.
Q_DECLARE_METATYPE(TraceMatcher::Verdict)
Q_DECLARE_METATYPE(Traits::CharacterStrokes)

using StrokeFixture::reversed;
using StrokeFixture::shifted;

namespace {
// The path resampled finely, each point pushed off it to one side then the other by `amplitude`, as a
// trembling hand draws.
QList<QPointF> shaky(const QList<QPointF>& path, double amplitude)
{
    // Resampling to 80 points gives the wobble many small alternations along the stroke rather
    // than a few large bends.
    QList<QPointF> points = resample(path, 80);
    for (qsizetype i = 1; i + 1 < points.size(); ++i) {
        // The direction is taken from the previous point to the next one, so the first and last
        // points are never moved and the drawn stroke starts and ends on the median.
        const QPointF way = points[i + 1] - points[i - 1];
        const double n = std::hypot(way.x(), way.y());
        // Turning the unit direction a quarter turn gives the unit vector across the path.
        const QPointF across(-way.y() / n, way.x() / n);
        // Odd points move to one side and even points to the other, so an amplitude of 45 swings
        // 90 units from peak to peak.
        points[i] += across * (i % 2 ? amplitude : -amplitude);
    }
    return points;
}

// A dot and a long horizontal stroke, far apart.
CharacterStrokes dotAndBar()
{
    CharacterStrokes c;
    Stroke dot;
    dot.median = {{500, 300}, {540, 340}, {560, 380}};
    Stroke bar;
    bar.median = {{150, 700}, {850, 700}};
    // The dot comes first, so an expected index of 0 asks for the dot.
    c.strokes = {dot, bar};
    return c;
}
} // namespace

class TestTraceMatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void drawnPaths_data();
    void drawnPaths();
    void threeMissesBringAHint();
    void tracedWithoutHintIsASuccess();
};

void TestTraceMatcher::drawnPaths_data()
{
    QTest::addColumn<CharacterStrokes>("character");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<QPointF>>("drawn");
    QTest::addColumn<Verdict>("verdict");

    const CharacterStrokes shi = StrokeFixture::parsed(StrokeFixture::kShi);
    const QList<QPointF> across = shi.strokes[0].median; // 十's first stroke, left to right
    const QList<QPointF> down = shi.strokes[1].median; // its second, top to bottom
    // The tolerance is a fraction of the box, turned into box units here, so the rows at 0.7 and
    // 1.3 of it fall on either side of the limit.
    const double tolerance = TraceMatcher::kTolerance * kBoxSize;

    QTest::newRow("right: along the median") << shi << 0 << resample(across, 40) << Verdict::Right;
    // A straight line between the stroke's ends still counts, so the match does not require the
    // median's exact bends.
    QTest::newRow("right: straight from its start to its end")
        << shi << 0 << QList<QPointF> {{115, 460}, {925, 420}} << Verdict::Right;
    QTest::newRow("right: the second stroke when it is due") << shi << 1 << down << Verdict::Right;
    QTest::newRow("right: a little below, within the tolerance")
        << shi << 0 << shifted(across, {0, tolerance * 0.7}) << Verdict::Right;
    QTest::newRow("shaky but right") << shi << 1 << shaky(down, 45) << Verdict::Right;
    QTest::newRow("shaky but right, the other stroke") << shi << 0 << shaky(across, 45) << Verdict::Right;
    QTest::newRow("reversed: right to left") << shi << 0 << reversed(across) << Verdict::Reversed;
    QTest::newRow("reversed: bottom to top") << shi << 1 << reversed(down) << Verdict::Reversed;
    QTest::newRow("wrong stroke: the second one first") << shi << 0 << down << Verdict::OtherStroke;
    QTest::newRow("wrong stroke: the first one again") << shi << 1 << across << Verdict::OtherStroke;
    QTest::newRow("too far: the right shape a quarter of the box lower")
        << shi << 0 << shifted(across, {0, 256}) << Verdict::Off;
    QTest::newRow("too far: just past the tolerance")
        << shi << 0 << shifted(across, {0, tolerance * 1.3}) << Verdict::Off;
    // `polylineUpTo` keeps the first 45% of the path, which is long enough to be an attempt but
    // covers too little to be accepted, so the verdict is `Off` rather than `TooShort`.
    QTest::newRow("too short: less than half of the stroke") << shi << 0 << polylineUpTo(across, 0.45) << Verdict::Off;
    // A single point or a scratch of about ten units is judged `TooShort`, which the quiz does not
    // count as a miss.
    QTest::newRow("a click") << shi << 0 << QList<QPointF> {{300, 450}} << Verdict::TooShort;
    QTest::newRow("a scratch") << shi << 0 << QList<QPointF> {{300, 450}, {310, 452}} << Verdict::TooShort;

    const CharacterStrokes dot = dotAndBar();
    // Even a short stroke is judged by its direction, as the next row shows.
    QTest::newRow("a dot, its way") << dot << 0 << QList<QPointF> {{505, 305}, {555, 375}} << Verdict::Right;
    QTest::newRow("a dot, backwards") << dot << 0 << QList<QPointF> {{555, 375}, {505, 305}} << Verdict::Reversed;
    QTest::newRow("a dot, the bar drawn instead")
        << dot << 0 << QList<QPointF> {{150, 700}, {850, 700}} << Verdict::OtherStroke;
}

void TestTraceMatcher::drawnPaths()
{
    QFETCH(CharacterStrokes, character);
    QFETCH(int, expected);
    QFETCH(QList<QPointF>, drawn);
    QFETCH(Verdict, verdict);
    // `match` compares the drawn path with the stroke at index `expected` of the character and
    // returns one verdict.
    QCOMPARE(TraceMatcher::match(drawn, character, expected), verdict);
}

void TestTraceMatcher::threeMissesBringAHint()
{
    const CharacterStrokes shi = StrokeFixture::parsed(StrokeFixture::kShi);
    // The first argument, 212, comes back as the first value of the `traced` signal.
    TraceQuiz quiz(212, shi);
    QSignalSpy missed(&quiz, &TraceQuiz::strokeMissed);
    QSignalSpy hinted(&quiz, &TraceQuiz::hintGiven);
    QSignalSpy accepted(&quiz, &TraceQuiz::strokeAccepted);
    QSignalSpy traced(&quiz, &TraceQuiz::traced);

    const QList<QPointF> across = shi.strokes[0].median;
    // A click returns `TooShort` and leaves the miss count at 0.
    QCOMPARE(quiz.submit({{300, 450}}), Verdict::TooShort); // a click is no attempt
    QCOMPARE(quiz.misses(), 0);
    QCOMPARE(quiz.submit(reversed(across)), Verdict::Reversed);
    QCOMPARE(quiz.submit(shi.strokes[1].median), Verdict::OtherStroke);
    QVERIFY(!quiz.hinted());
    QCOMPARE(hinted.count(), 0);
    // The third counted miss, after a reversed stroke and the wrong stroke, is the one that brings
    // the hint.
    QCOMPARE(quiz.submit(shifted(across, {0, 300})), Verdict::Off);
    QCOMPARE(quiz.misses(), 3);
    QVERIFY(quiz.hinted());
    QCOMPARE(hinted.count(), 1);
    // The hint signal carries the index of the stroke being shown, here the first.
    QCOMPARE(hinted.at(0).at(0).toInt(), 0);
    // A fourth miss on the same stroke gives no second hint.
    QCOMPARE(quiz.submit(reversed(across)), Verdict::Reversed);
    QCOMPARE(quiz.hints(), 1);
    QCOMPARE(missed.count(), 4);
    // The third argument of `strokeMissed` is the running miss count for the current stroke, which
    // is 4 here.
    QCOMPARE(missed.last().at(2).toInt(), 4);

    QCOMPARE(quiz.submit(across), Verdict::Right);
    QCOMPARE(quiz.current(), 1);
    // Accepting a stroke resets the misses and the hint for the next stroke.
    QCOMPARE(quiz.misses(), 0);
    QVERIFY(!quiz.hinted());
    QCOMPARE(traced.count(), 0);
    QCOMPARE(quiz.submit(shi.strokes[1].median), Verdict::Right);
    QVERIFY(quiz.finished());
    // Finishing after a hint is not a success.
    QVERIFY(!quiz.success());
    QCOMPARE(accepted.count(), 2);
    QCOMPARE(traced.count(), 1);
    // The traced values are the number given at construction, the hints given, the stroke count
    // and the success flag.
    QCOMPARE(traced.at(0), (QList<QVariant> {212, 1, 2, false}));
    // Over: nothing more counts.
    QCOMPARE(quiz.submit(across), Verdict::TooShort);
    QCOMPARE(traced.count(), 1);
}

void TestTraceMatcher::tracedWithoutHintIsASuccess()
{
    const CharacterStrokes shi = StrokeFixture::parsed(StrokeFixture::kShi);
    TraceQuiz quiz(7, shi);
    QSignalSpy traced(&quiz, &TraceQuiz::traced);
    // Two misses are forgiven: no hint before the third.
    QCOMPARE(quiz.submit(reversed(shi.strokes[0].median)), Verdict::Reversed);
    QCOMPARE(quiz.submit(reversed(shi.strokes[0].median)), Verdict::Reversed);
    // A tremble of 30 is still accepted, so two misses followed by a right stroke leave no hint.
    QCOMPARE(quiz.submit(shaky(shi.strokes[0].median, 30)), Verdict::Right);
    QCOMPARE(quiz.submit(shi.strokes[1].median), Verdict::Right);
    QCOMPARE(traced.count(), 1);
    QCOMPARE(traced.at(0), (QList<QVariant> {7, 0, 2, true}));
    QVERIFY(quiz.success());
}

QTEST_GUILESS_MAIN(TestTraceMatcher)
#include "TestTraceMatcher.moc"
