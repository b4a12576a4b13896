#pragma once

#include "ui/DialogWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

struct Session;

// The secondary windows open at the moment, kept by the main window: one instance per window class,
// and the one window being waited for (`DialogueFerme`).
class OpenWindows : public QObject
{
    Q_OBJECT
public:
    explicit OpenWindows(Session& session, QObject* parent = nullptr);

    // The open window of class W, or nullptr.
    template <class W> W* find() const
    {
        for (const QPointer<QWidget>& p : m_windows) {
            auto* w = qobject_cast<W*>(p.data());
            auto* dialog = qobject_cast<DialogWindow*>(p.data());
            if (w && w->isVisible() && !(dialog && dialog->isClosing()))
                return w;
        }
        return nullptr;
    }

    // Shows the one window of class W: the open one is raised and activated; otherwise `make` builds
    // one (nullptr: nothing opens), which is shown and activated.
    template <class W> W* showSingle(const std::function<W*()>& make)
    {
        if (W* open = find<W>()) {
            bringForward(open);
            return open;
        }
        W* w = make ? make() : nullptr;
        if (!w)
            return nullptr;
        track(w);
        w->show();
        bringForward(w);
        return w;
    }

    // Waits for a window: DialogueFerme is false until `window` closes; then it is true again and `then`
    // runs (a configuration window: a game starts through the chooser). Returns at once. Refused (false,
    // nothing changes) while another window is waited for. A window destroyed without closing (the
    // program ending) ends the wait without running `then`.
    bool wait(DialogWindow* window, std::function<void()> then);
    bool waiting() const { return !m_waited.isNull(); }
    DialogWindow* waited() const { return m_waited.data(); }

Q_SIGNALS:
    // A wait began (true) or ended (false): the main window disables the other waited entries meanwhile.
    void waitingChanged(bool waiting);

private:
    void track(QWidget* window);
    static void bringForward(QWidget* window);

    Session& m_session;
    QList<QPointer<QWidget>> m_windows;
    QPointer<DialogWindow> m_waited;
};
