#pragma once

#include <QPointer>
#include <QWidget>

class QWindow;

// Base of every window other than the main one: a top-level window, parented to the main window (so
// that it outlives the window that opened it) and deleted once closed.
//
// Two rules shared by all of them:
// - A window may close when it loses the focus: only when the activation moves outside it, its own
//   message boxes and pop-ups (any window whose chain of parents leads to it), and only after it has
//   been active once.
// - A window is never closed while its own code is still running: a handler or a wait (`Attente`) of
//   the window holds a Busy guard, and a close asked for meanwhile (focus loss, close box,
//   requestClose) is carried out once the last guard ends.
class DialogWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DialogWindow(QWidget* parent = nullptr);
    ~DialogWindow() override;

    // Held by a handler or a wait of the window for as long as it runs.
    class Busy
    {
    public:
        explicit Busy(DialogWindow* window);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        QPointer<DialogWindow> m_window;
    };

    void setCloseOnFocusLoss(bool on) { m_closeOnFocusLoss = on; }
    bool closesOnFocusLoss() const { return m_closeOnFocusLoss; }
    bool hasBeenActive() const { return m_beenActive; }
    bool isBusy() const { return m_busy > 0; }
    bool isClosing() const { return m_closePending || m_closed; }

    // Closes the window now, or as soon as no Busy guard is held.
    void requestClose();
    // Sizes the window to its contents and centres it on its screen: called once it is built.
    void centreOnScreen();

Q_SIGNALS:
    // Emitted once, when the window has closed (whichever way).
    void closed();

protected:
    // Asked before the window closes for losing the focus; false keeps it open. The default accepts.
    virtual bool confirmFocusLossClose() { return true; }

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void release();
    void checkFocusLoss();
    bool owns(const QWidget* widget) const;

    int m_busy {0};
    bool m_closePending {false};
    bool m_closed {false};
    bool m_beenActive {false};
    bool m_closeOnFocusLoss {false};
    bool m_checkQueued {false};
};
