#include "core/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <thread>

bool Clock::AttenteSecondes(double secondes)
{
    return Attente(std::chrono::milliseconds(qRound64(secondes * 1000.0)));
}

namespace {
qint64 monotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}
} // namespace

SystemClock::SystemClock(QObject* parent)
    : QObject(parent)
    , m_origin(monotonicMs())
{
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SystemClock::shutdown);
}

void SystemClock::shutdown()
{
    m_shutDown = true;
    abortAll();
}

SystemClock::~SystemClock()
{
    abortAll();
}

std::chrono::milliseconds SystemClock::now() const
{
    return std::chrono::milliseconds(monotonicMs() - m_origin);
}

QDateTime SystemClock::wallNow() const
{
    return QDateTime::currentDateTime();
}

bool SystemClock::Attente(std::chrono::milliseconds d)
{
    if (m_shutDown)
        return false;
    if (d.count() <= 0)
        return true;
    QEventLoop loop;
    bool completed = false;
    bool aborted = false;
    // A precise timer: from two seconds on Qt's default may end a wait 5 % early, and the 4-second gaps
    // between the rows' sounds would then run short.
    QTimer::singleShot(d, Qt::PreciseTimer, &loop, [&loop, &completed] {
        completed = true;
        loop.exit(0);
    });
    connect(this, &SystemClock::aborted, &loop, [&loop, &aborted] {
        aborted = true;
        loop.exit(1);
    });
    loop.exec();
    // Ended neither by its time nor by abortAll(): the application is leaving its event loop (exit()
    // ends every local loop, and every later one at once), before aboutToQuit is sent.
    if (!completed && !aborted)
        m_shutDown = true;
    return completed;
}

void SystemClock::AttenteBloquante(std::chrono::milliseconds d)
{
    if (d.count() <= 0)
        return;
    // Only the windows' own repaints and layouts run, a slice at a time: input, timers and queued
    // calls wait for the end, as the procedure that asked for this wait expects.
    constexpr qint64 kSlice = 10;
    const qint64 end = monotonicMs() + d.count();
    for (;;) {
        if (QCoreApplication::instance()) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
        const qint64 left = end - monotonicMs();
        if (left <= 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, kSlice)));
    }
}

void SystemClock::after(std::chrono::milliseconds d, QObject* context, std::function<void()> then)
{
    QTimer::singleShot(d, context ? context : this, std::move(then));
}

void SystemClock::abortAll()
{
    Q_EMIT aborted();
}
