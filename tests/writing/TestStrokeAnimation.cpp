// The writing animation: what is drawn at a given time after its start, half a second a stroke.
#include "writing/StrokeAnimation.h"

#include <QTest>

using namespace std::chrono_literals;

class TestStrokeAnimation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stateAtGivenTimes_data();
    void stateAtGivenTimes();
    void aboutHalfASecondAStroke();
    void nothingToWriteIsWrittenAtOnce();
};

void TestStrokeAnimation::stateAtGivenTimes_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("complete");
    QTest::addColumn<double>("partial");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("numbered");
    // Three strokes: each drawn in 400 ms, then 100 ms of rest.
    QTest::newRow("before the start") << -50 << 0 << 0.0 << false << 0;
    QTest::newRow("at the start") << 0 << 0 << 0.0 << false << 0;
    // 100 ms into a stroke drawn over 400 ms gives 100 / 400 = 0.25.
    QTest::newRow("first stroke under way") << 100 << 0 << 0.25 << false << 1;
    QTest::newRow("first stroke half drawn") << 200 << 0 << 0.5 << false << 1;
    // 399 / 400 = 0.9975.
    QTest::newRow("first stroke all but done") << 399 << 0 << 0.9975 << false << 1;
    // begun() counts the completed strokes plus one while a stroke is partly drawn; during the
    // rest after a stroke, that stroke counts as completed only.
    QTest::newRow("first stroke drawn, brush resting") << 400 << 1 << 0.0 << false << 1;
    QTest::newRow("still resting") << 499 << 1 << 0.0 << false << 1;
    // Stroke 2 starts at 500 ms, but with partial 0 it is not yet counted as begun.
    QTest::newRow("second stroke begins") << 500 << 1 << 0.0 << false << 1;
    QTest::newRow("second stroke under way") << 600 << 1 << 0.25 << false << 2;
    // Stroke 3 starts at 2 × 500 = 1000 ms; 300 ms later it is 300 / 400 = 0.75 drawn.
    QTest::newRow("third stroke three quarters drawn") << 1300 << 2 << 0.75 << false << 3;
    // No rest follows the last stroke: 2 × 500 + 400 = 1400 ms is the end.
    QTest::newRow("last stroke drawn: the end") << 1400 << 3 << 0.0 << true << 3;
    QTest::newRow("long after") << 60000 << 3 << 0.0 << true << 3;
}

void TestStrokeAnimation::stateAtGivenTimes()
{
    QFETCH(int, ms);
    QFETCH(int, complete);
    QFETCH(double, partial);
    QFETCH(bool, finished);
    QFETCH(int, numbered);
    const StrokeAnimation a(3);
    const StrokeAnimation::State s = a.stateAt(std::chrono::milliseconds(ms));
    QCOMPARE(s.complete, complete);
    QCOMPARE(s.partial, partial);
    QCOMPARE(s.finished, finished);
    QCOMPARE(s.begun(), numbered);
}

void TestStrokeAnimation::aboutHalfASecondAStroke()
{
    // The duration is n × 500 − 100 ms, the final rest being left out: 1 stroke gives 400 ms, and
    // 8 strokes give 4000 − 100 = 3900 ms.
    QCOMPARE(StrokeAnimation(1).duration(), 400ms);
    QCOMPARE(StrokeAnimation(8).duration(), 3900ms);
    QCOMPARE(StrokeAnimation::kPeriodMs, 500ms);
    // Each stroke of a long character gets its time: stroke 19 of 20 is under way at 9.6 s.
    const StrokeAnimation::State s = StrokeAnimation(20).stateAt(9600ms);
    QCOMPARE(s.complete, 19);
    QCOMPARE(s.partial, 0.25);
}

void TestStrokeAnimation::nothingToWriteIsWrittenAtOnce()
{
    // With zero strokes the duration is 0 and the animation is already finished at time 0, with
    // nothing begun.
    const StrokeAnimation none(0);
    QCOMPARE(none.duration(), 0ms);
    QVERIFY(none.stateAt(0ms).finished);
    QCOMPARE(none.stateAt(0ms).begun(), 0);
}

QTEST_GUILESS_MAIN(TestStrokeAnimation)
#include "TestStrokeAnimation.moc"
