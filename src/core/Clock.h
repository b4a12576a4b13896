#pragma once

#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>

// Time source of the program: a monotonic clock for waits and durations, the wall clock for dates, and
// the two waits. Tests replace it by a virtual clock, so that no test waits in real time.
class Clock
{
public:
    virtual ~Clock() = default;

    // Monotonic time since an arbitrary origin; never wraps at midnight.
    virtual std::chrono::milliseconds now() const = 0;
    // Present date and time of day.
    virtual QDateTime wallNow() const = 0;

    // Waits for the given time while window events keep being handled. Returns false when the wait
    // was cut short by abortAll(); the caller must then return at once.
    virtual bool Attente(std::chrono::milliseconds d) = 0;
    // Waits for the given time without taking any input: no key, click or timer of the program runs
    // meanwhile, but the windows keep painting. Keep it short and rare.
    virtual void AttenteBloquante(std::chrono::milliseconds d) = 0;
    // Runs `then` once after the given time, unless `context` has been destroyed by then.
    virtual void after(std::chrono::milliseconds d, QObject* context, std::function<void()> then) = 0;
    // Ends every wait in progress (Attente returns false). Called when windows close and on quit.
    virtual void abortAll() = 0;

    // Waits expressed in seconds, fractions allowed, as the procedures give them.
    bool AttenteSecondes(double secondes);
};

// Production clock: a local event loop ended by a single-shot timer. Once the application quits (or
// shutdown() is called) every wait in progress ends and every later wait returns false at once, so that
// no procedure resumes on a closing program.
class SystemClock final : public QObject, public Clock
{
    Q_OBJECT
public:
    explicit SystemClock(QObject* parent = nullptr);
    ~SystemClock() override;

    void shutdown();
    bool isShutDown() const { return m_shutDown; }

    std::chrono::milliseconds now() const override;
    QDateTime wallNow() const override;
    bool Attente(std::chrono::milliseconds d) override;
    void AttenteBloquante(std::chrono::milliseconds d) override;
    void after(std::chrono::milliseconds d, QObject* context, std::function<void()> then) override;
    void abortAll() override;

Q_SIGNALS:
    void aborted();

private:
    qint64 m_origin {0};
    bool m_shutDown {false};
};
