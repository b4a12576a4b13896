#pragma once

#include "core/Clock.h"

#include <QPointer>

#include <functional>
#include <vector>

// Clock of the tests: waits return at once after moving virtual time forward, and every wait asked for
// is recorded. Continuations run when the test advances time.
class VirtualClock final : public Clock
{
public:
    std::chrono::milliseconds now() const override { return m_now; }
    QDateTime wallNow() const override { return m_wallOrigin.addMSecs(m_now.count()); }
    bool Attente(std::chrono::milliseconds d) override;
    void AttenteBloquante(std::chrono::milliseconds d) override;
    void after(std::chrono::milliseconds d, QObject* context, std::function<void()> then) override;
    void abortAll() override { m_aborted = true; }

    // Runs, in time order, every continuation due within the given time.
    void advance(std::chrono::milliseconds d);
    void setWallOrigin(const QDateTime& t) { m_wallOrigin = t; }
    // Makes every later Attente return false, as after a close.
    bool aborted() const { return m_aborted; }

    std::vector<std::chrono::milliseconds> waits; // every Attente, in order
    std::function<void(std::chrono::milliseconds)> onWait; // told of each Attente as it starts
    std::vector<std::chrono::milliseconds> blockingWaits;

private:
    struct Pending
    {
        std::chrono::milliseconds due;
        QPointer<QObject> context;
        bool hadContext;
        std::function<void()> then;
    };
    std::chrono::milliseconds m_now {0};
    QDateTime m_wallOrigin {QDate(2026, 1, 5), QTime(9, 0)};
    std::vector<Pending> m_pending;
    bool m_aborted {false};
};
