#include "ui/DialogWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

DialogWindow::DialogWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

// A window destroyed with its parent (the program ending) has not closed and does not emit closed():
// whoever waited for it learns it through QObject::destroyed, so that nothing starts on a closing program.
DialogWindow::~DialogWindow() = default;

DialogWindow::Busy::Busy(DialogWindow* window)
    : m_window(window)
{
    if (m_window)
        ++m_window->m_busy;
}

DialogWindow::Busy::~Busy()
{
    if (m_window)
        m_window->release();
}

void DialogWindow::release()
{
    if (--m_busy > 0 || !m_closePending || m_closed)
        return;
    // The code that held the guard is still on the stack (a button's click, say): close once it has
    // returned to the event loop.
    QTimer::singleShot(0, this, [this] {
        if (m_busy == 0 && !m_closed)
            close();
    });
}

void DialogWindow::centreOnScreen()
{
    adjustSize();
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void DialogWindow::requestClose()
{
    if (m_closed)
        return;
    if (m_busy > 0) {
        m_closePending = true;
        return;
    }
    close();
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    if (m_busy > 0) {
        m_closePending = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    m_closePending = false;
    if (!m_closed) {
        m_closed = true;
        Q_EMIT closed();
    }
}

bool DialogWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        m_beenActive = true;
        break;
    case QEvent::WindowDeactivate:
        // Where the activation went is known only once the switch is over.
        if (m_closeOnFocusLoss && m_beenActive && !m_checkQueued) {
            m_checkQueued = true;
            QTimer::singleShot(0, this, [this] { checkFocusLoss(); });
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool DialogWindow::owns(const QWidget* widget) const
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == this)
            return true;
    }
    return false;
}

void DialogWindow::checkFocusLoss()
{
    m_checkQueued = false;
    if (m_closed || !m_closeOnFocusLoss || isActiveWindow())
        return;
    if (owns(QApplication::activeWindow()) || owns(QApplication::activePopupWidget())
        || owns(QApplication::activeModalWidget()))
        return;
    {
        Busy busy(this);
        if (!confirmFocusLossClose())
            return;
    }
    requestClose();
}
