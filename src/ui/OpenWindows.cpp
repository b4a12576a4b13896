/*
 * Tracks the main window's secondary windows by guarded pointer and holds one waited window: wait
 * sets the session's DialogueFerme to kFalse until that window's closed or destroyed signal
 * restores it.
 */
#include "ui/OpenWindows.h"

#include "core/Session.h"

#include <memory>

OpenWindows::OpenWindows(Session& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

void OpenWindows::track(QWidget* window)
{
    m_windows.removeAll(QPointer<QWidget>());
    m_windows << QPointer<QWidget>(window);
}

void OpenWindows::bringForward(QWidget* window)
{
    window->raise();
    window->activateWindow();
}

bool OpenWindows::wait(DialogWindow* window, std::function<void()> then)
{
    if (!window || waiting() || window->isClosing())
        return false;
    m_waited = window;
    m_session.DialogueFerme = kFalse;
    // Shared by both connections: whichever of closed and destroyed fires first ends the wait, and
    // the other finds it set and returns false.
    auto ended = std::make_shared<bool>(false);
    auto end = [this, ended] {
        if (*ended)
            return false;
        *ended = true;
        m_waited.clear();
        m_session.DialogueFerme = kTrue;
        Q_EMIT waitingChanged(false);
        return true;
    };
    connect(window, &DialogWindow::closed, this, [end, then = std::move(then)] {
        if (end() && then)
            then();
    });
    connect(window, &QObject::destroyed, this, [end] { end(); });
    Q_EMIT waitingChanged(true);
    return true;
}
