/*
 * A test clock whose waits move virtual time instead of sleeping. Attente records the wait, calls
 * onWait if set, then, unless aborted, runs due continuations through advance. AttenteBloquante
 * only records and moves time. advance runs queued continuations earliest first, skipping any
 * whose non-null context has been destroyed.
 */
#include "VirtualClock.h"

#include <algorithm>

bool VirtualClock::Attente(std::chrono::milliseconds d)
{
    waits.push_back(d);
    if (onWait)
        onWait(d);
    if (m_aborted)
        return false;
    advance(d);
    return !m_aborted;
}

void VirtualClock::AttenteBloquante(std::chrono::milliseconds d)
{
    blockingWaits.push_back(d);
    m_now += d;
}

void VirtualClock::after(std::chrono::milliseconds d, QObject* context, std::function<void()> then)
{
    m_pending.push_back({m_now + d, QPointer<QObject>(context), context != nullptr, std::move(then)});
}

void VirtualClock::advance(std::chrono::milliseconds d)
{
    const auto end = m_now + d;
    for (;;) {
        auto next = std::min_element(m_pending.begin(), m_pending.end(),
                                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
        if (next == m_pending.end() || next->due > end)
            break;
        // Taken out before it runs, since a continuation may call after and grow m_pending.
        Pending p = std::move(*next);
        m_pending.erase(next);
        m_now = std::max(m_now, p.due);
        if (p.hadContext && !p.context)
            continue;
        p.then();
    }
    // A continuation may have waited itself and moved time past this wait's end: time never goes back.
    m_now = std::max(m_now, end);
}
