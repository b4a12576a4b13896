#include "VirtualClock.h"
#include "core/Clock.h"

#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

class TestClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void attenteKeepsHandlingEvents();
    void longAttenteLastsItsFullTime();
    void abortEndsTheWait();
    void quittingEndsEveryWaitForGood();
    void blockingWaitRunsNoTimer();
    void virtualContinuationsRunInOrderAndSkipDeadContexts();
    void virtualTimeNeverGoesBackAfterNestedWaits();
    // Last: the application's exit stays in force for the rest of this process.
    void applicationExitEndsEveryWaitForGood();
};

void TestClock::attenteKeepsHandlingEvents()
{
    SystemClock clock;
    bool fired = false;
    QTimer::singleShot(5ms, this, [&fired] { fired = true; });
    QVERIFY(clock.Attente(30ms));
    QVERIFY(fired);
    QVERIFY(clock.now() >= 30ms);
}

void TestClock::longAttenteLastsItsFullTime()
{
    // From two seconds on, a wait is not cut short by a coarse timer.
    SystemClock clock;
    const auto before = clock.now();
    QVERIFY(clock.Attente(2100ms));
    // A coarse timer may end it up to 105 ms early; a precise one within the clock's own millisecond.
    QVERIFY(clock.now() - before >= 2098ms);
}

void TestClock::abortEndsTheWait()
{
    SystemClock clock;
    QTimer::singleShot(5ms, this, [&clock] { clock.abortAll(); });
    const auto before = clock.now();
    QVERIFY(!clock.Attente(10s));
    QVERIFY(clock.now() - before < 5s);
}

void TestClock::quittingEndsEveryWaitForGood()
{
    SystemClock clock;
    QTimer::singleShot(5ms, this, [&clock] { clock.shutdown(); });
    const auto before = clock.now();
    QVERIFY(!clock.Attente(10s));
    QVERIFY(clock.now() - before < 5s);
    // A procedure that goes on after the quit does not wait again.
    QVERIFY(!clock.Attente(10s));
    QVERIFY(clock.now() - before < 5s);
    QVERIFY(clock.isShutDown());
}

void TestClock::blockingWaitRunsNoTimer()
{
    SystemClock clock;
    bool fired = false;
    QTimer::singleShot(1ms, this, [&fired] { fired = true; });
    const auto before = clock.now();
    clock.AttenteBloquante(30ms);
    QVERIFY(clock.now() - before >= 30ms);
    QVERIFY(!fired);
    QTRY_VERIFY(fired);
}

void TestClock::virtualContinuationsRunInOrderAndSkipDeadContexts()
{
    VirtualClock clock;
    QStringList order;
    auto* doomed = new QObject;
    clock.after(300ms, this, [&order] { order << QStringLiteral("b"); });
    clock.after(100ms, this, [&order] { order << QStringLiteral("a"); });
    clock.after(200ms, doomed, [&order] { order << QStringLiteral("dead"); });
    delete doomed;
    QVERIFY(clock.Attente(1s));
    QCOMPARE(order, (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(clock.now(), 1000ms);
    QCOMPARE(clock.waits.size(), std::size_t(1));
}

void TestClock::virtualTimeNeverGoesBackAfterNestedWaits()
{
    // A sound's 4-second wait during which an answer starts a longer wait of its own (the end of a
    // text): once both are over, time stands after the longer one, and keeps moving forward.
    VirtualClock clock;
    std::vector<std::chrono::milliseconds> seen;
    clock.after(1s, this, [&] {
        seen.push_back(clock.now());
        QVERIFY(clock.Attente(8s));
        seen.push_back(clock.now());
    });
    QVERIFY(clock.Attente(4s));
    seen.push_back(clock.now());
    QCOMPARE(seen, (std::vector<std::chrono::milliseconds> {1000ms, 9000ms, 9000ms}));
    QVERIFY(clock.Attente(1s));
    QCOMPARE(clock.now(), 10000ms);
    // A continuation due within the outer wait but after the inner one's end runs once, in order.
    int runs = 0;
    clock.after(2s, this, [&] {
        ++runs;
        QVERIFY(clock.Attente(5s));
    });
    clock.after(3s, this, [&runs] { ++runs; });
    QVERIFY(clock.Attente(4s));
    QCOMPARE(runs, 2);
    QCOMPARE(clock.now(), 17000ms);
}

void TestClock::applicationExitEndsEveryWaitForGood()
{
    // QCoreApplication::exit() ends every local loop and makes each new one return at once: a wait
    // that took that for its own end would let a procedure run on, without pause, on a closing program.
    SystemClock clock;
    QTimer::singleShot(5ms, this, [] { QCoreApplication::exit(0); });
    const auto before = clock.now();
    QVERIFY(!clock.Attente(10s));
    QVERIFY(clock.isShutDown());
    QVERIFY(!clock.Attente(10s));
    QVERIFY(clock.now() - before < 5s);
}

QTEST_GUILESS_MAIN(TestClock)
#include "TestClock.moc"
