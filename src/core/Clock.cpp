#include "core/Clock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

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
    if (d.count() <= 0)
        return true;
    QEventLoop loop;
    bool completed = true;
    QTimer::singleShot(d, &loop, [&loop] { loop.exit(0); });
    connect(this, &SystemClock::aborted, &loop, [&loop, &completed] {
        completed = false;
        loop.exit(1);
    });
    loop.exec();
    return completed;
}

void SystemClock::AttenteBloquante(std::chrono::milliseconds d)
{
    if (d.count() > 0)
        std::this_thread::sleep_for(d);
}

void SystemClock::after(std::chrono::milliseconds d, QObject* context, std::function<void()> then)
{
    QTimer::singleShot(d, context ? context : this, std::move(then));
}

void SystemClock::abortAll()
{
    Q_EMIT aborted();
}
