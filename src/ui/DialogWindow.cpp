#include "ui/DialogWindow.h"

#include "ui/PlainText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {
bool usable(const QAbstractButton* button)
{
    return button && button->isVisible() && button->isEnabled();
}
} // namespace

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

void DialogWindow::setCancelButtons(const QList<QAbstractButton*>& buttons)
{
    m_cancelButtons.clear();
    for (QAbstractButton* b : buttons)
        m_cancelButtons << QPointer<QAbstractButton>(b);
}

QPushButton* DialogWindow::defaultButton() const
{
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->isDefault() && usable(b) && b->window() == this)
            return b;
    }
    return nullptr;
}

QAbstractButton* DialogWindow::enterButton() const
{
    // A push or tool button with the focus is the one meant; a check box or an option is not pressed
    // by Enter, the default button is.
    QWidget* focus = focusWidget();
    if (auto* b = qobject_cast<QAbstractButton*>(focus);
        b && (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && usable(b))
        return b;
    return defaultButton();
}

QAbstractButton* DialogWindow::escapeButton() const
{
    for (const QPointer<QAbstractButton>& b : m_cancelButtons) {
        if (usable(b))
            return b;
    }
    return nullptr;
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier || event->isAutoRepeat()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QAbstractButton* b = enterButton()) {
            event->accept();
            b->click();
            return;
        }
        break;
    case Qt::Key_Escape:
        event->accept();
        if (QAbstractButton* b = escapeButton())
            b->click();
        else if (m_cancelButtons.isEmpty())
            requestClose();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void DialogWindow::showEvent(QShowEvent* event)
{
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        PlainText::everywhere(this);
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            fixSize();
            centreOnScreen();
        }
        // The focus is drawn at once (the style draws it only after a key moved it otherwise).
        setAttribute(Qt::WA_KeyboardFocusChange);
        // A window that gave the focus to none of its controls opens with it on its default button, else
        // on its first control.
        if (!focusWidget()) {
            if (QWidget* w = defaultButton() ? defaultButton() : firstFocusable())
                w->setFocus(Qt::OtherFocusReason);
        }
    }
    QWidget::showEvent(event);
}

QWidget* DialogWindow::firstFocusable() const
{
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this))
            return w;
    }
    return nullptr;
}

void DialogWindow::fixSize()
{
    if (minimumSize() == maximumSize())
        return;
    if (layout())
        layout()->activate();
    QSize s = testAttribute(Qt::WA_Resized) ? size() : sizeHint();
    // A window with neither a size given nor a layout keeps the size it has.
    if (!s.isValid())
        s = size();
    s = s.expandedTo(minimumSizeHint());
    if (const QScreen* sc = screen())
        s = s.boundedTo(sc->availableGeometry().size());
    setFixedSize(s);
}

void DialogWindow::centreOnScreen()
{
    const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* s = host ? host->screen() : screen();
    if (!s)
        return;
    if (s != screen())
        setScreen(s);
    const QRect area = s->availableGeometry();
    // The caption bar is known once the window is shown; before, the window itself is centred.
    const QSize whole = frameGeometry().size().expandedTo(size());
    const int x = std::clamp(area.center().x() - whole.width() / 2, area.left(),
                             std::max(area.left(), area.right() + 1 - whole.width()));
    const int y = std::clamp(area.center().y() - whole.height() / 2, area.top(),
                             std::max(area.top(), area.bottom() + 1 - whole.height()));
    move(x, y);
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
