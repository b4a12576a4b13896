#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QPushButton;

// Base of every window other than the main one: a top-level window, parented to the main window (so
// that it outlives the window that opened it) and deleted once closed.
//
// What every one of them does the same way:
// - Keys: Enter or Return (the number pad's Enter too) presses the button that has the focus, else the
//   window's default button (a push button marked default, shown and enabled); Escape presses the
//   window's cancel button (the first of them shown and enabled), or closes the window when it has none.
//   The focus is drawn from the moment the window shows, not only once Tab has been pressed.
// - Placement: when it first shows, a window is centred on the screen of the main window, and its size
//   is fixed (a maximised window keeps the whole screen); what it shows never resizes it.
// - Every label shows plain text: a name or a text is never read as markup (ui/PlainText.h).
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
    // The buttons Escape presses: the first of them shown and enabled at the time. With none given,
    // Escape closes the window.
    void setCancelButtons(const QList<QAbstractButton*>& buttons);
    void setCancelButton(QAbstractButton* button) { setCancelButtons({button}); }
    // The button Enter presses now, and the one Escape presses (nullptr: none; Escape then closes).
    QAbstractButton* enterButton() const;
    QAbstractButton* escapeButton() const;
    QPushButton* defaultButton() const;
    bool closesOnFocusLoss() const { return m_closeOnFocusLoss; }
    bool hasBeenActive() const { return m_beenActive; }
    bool isBusy() const { return m_busy > 0; }
    bool isClosing() const { return m_closePending || m_closed; }

    // Closes the window now, or as soon as no Busy guard is held.
    void requestClose();
    // Centres the window on the screen of the window it belongs to (the main window), or on its own;
    // done when it first shows.
    void centreOnScreen();

Q_SIGNALS:
    // Emitted once, when the window has closed (whichever way).
    void closed();

protected:
    // Asked before the window closes for losing the focus; false keeps it open. The default accepts.
    virtual bool confirmFocusLossClose() { return true; }

    // The first control Tab reaches in the window, or nullptr.
    QWidget* firstFocusable() const;

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void release();
    void fixSize();
    void checkFocusLoss();
    bool owns(const QWidget* widget) const;

    int m_busy {0};
    bool m_closePending {false};
    bool m_closed {false};
    bool m_beenActive {false};
    bool m_closeOnFocusLoss {false};
    bool m_checkQueued {false};
    bool m_placed {false};
    QList<QPointer<QAbstractButton>> m_cancelButtons;
};
