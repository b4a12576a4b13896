/*
 * Creates three hidden flag labels on the view, refreshes their picture, position and visibility
 * from the Drapeaux state each time place() runs, and filters mouse presses on them into
 * Drapeaux::Drapeau_MouseDown. Slots are numbered 1 to 3 and stored at index slot − 1. The filter
 * consumes every press on a flag, so the label itself never handles one.
 */
#include "games/BoardFlags.h"

#include "games/Drapeaux.h"
#include "games/GameBoard.h"
#include "ui/InterfacePictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

using namespace Qt::StringLiterals;

BoardFlags::BoardFlags(QWidget* view, Drapeaux& drapeaux, FileLookup& files, std::function<bool()> acceptsGivingUp)
    : QObject(view)
    , m_drapeaux(drapeaux)
    , m_files(files)
    , m_acceptsGivingUp(std::move(acceptsGivingUp))
{
    // The flags are named Drapeau1 … Drapeau3, and each stays hidden until place() finds it
    // visible with an image.
    for (int i = 0; i < 3; ++i) {
        auto* flag = new QLabel(view);
        flag->setObjectName(u"Drapeau%1"_s.arg(i + 1));
        flag->setScaledContents(true);
        flag->setCursor(Qt::PointingHandCursor);
        flag->setToolTip(u"Clic : écouter le texte dans cette langue ; clic droit : afficher la réponse."_s);
        flag->installEventFilter(this);
        flag->hide();
        m_flags[std::size_t(i)] = flag;
    }
}

QLabel* BoardFlags::flag(int slot) const
{
    // Any slot outside 1 … 3 gives nullptr.
    return slot >= 1 && slot <= 3 ? m_flags[std::size_t(slot - 1)] : nullptr;
}

void BoardFlags::place(const QSize& size, const std::function<int(int slot)>& top)
{
    for (int slot = 1; slot <= 3; ++slot) {
        QLabel* f = m_flags[std::size_t(slot - 1)];
        const Drapeaux::Drapeau& d = m_drapeaux.flag(slot);
        // The pixmap is reloaded only when the slot's image name differs from the one last loaded.
        // A change of size alone keeps the old pixmap, which the label scales because it has
        // scaled contents.
        if (d.image != m_images[std::size_t(slot - 1)]) {
            m_images[std::size_t(slot - 1)] = d.image;
            f->setPixmap(InterfacePictures::loadOrDraw(m_files, d.image, size, f->devicePixelRatioF()));
        }
        f->setGeometry(0, top(slot), size.width(), size.height());
        // A flag is shown only when its state is visible and it names an image.
        f->setVisible(d.visible && !d.image.isEmpty());
    }
}

bool BoardFlags::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int slot = 1; slot <= 3; ++slot) {
            if (watched != m_flags[std::size_t(slot - 1)])
                continue;
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            // Presses other than the right button always reach Drapeaux. A right press is passed
            // on only when there is no acceptsGivingUp callback or the callback agrees; otherwise
            // it is swallowed.
            if (button != Qt::RightButton || !m_acceptsGivingUp || m_acceptsGivingUp())
                m_drapeaux.Drapeau_MouseDown(slot, button);
            // Returning true consumes the press even when it was not passed on.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
