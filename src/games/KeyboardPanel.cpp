#include "games/KeyboardPanel.h"

#include "games/Clavier.h"

#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Keys touch their neighbours in a row: the margin keeps them apart on screen.
const QString kKeyStyle
    = u"QPushButton { margin: 1px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfb, "
      "stop:1 #dcd8cf); color: #1d2533; border: 1px solid #7d7768; border-radius: 6px; }"
      "QPushButton:hover { background: #fff6c8; border-color: #a08a2c; }"
      "QPushButton:pressed { background: #f0d66a; }"
      "QPushButton:disabled { background: rgba(200, 196, 188, 110); color: #a39e94; "
      "border-color: #b9b3a6; }"_s;
} // namespace

KeyboardPanel::KeyboardPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"Clavier"_s);
    buildUi();
}

void KeyboardPanel::buildUi()
{
    for (int i = 1; i <= kKeys; ++i) {
        auto* key = new QPushButton(this);
        key->setObjectName(u"Cla%1"_s.arg(i));
        key->setFocusPolicy(Qt::NoFocus);
        key->setStyleSheet(kKeyStyle);
        key->installEventFilter(this);
        styleKey(key, false);
        m_keys[std::size_t(i - 1)] = key;
    }
}

void KeyboardPanel::DisposeClavier(const TwipScale& scale, double largeurJeu, double hauteurJeu, double taillePolice)
{
    m_fontPoints = scale.points(taillePolice);
    // The keyboard's own rule, in twips, turned into pixels as the rest of the board is.
    const int largeur = int(std::lround(largeurJeu));
    const int hauteur = int(std::lround(hauteurJeu));
    for (int i = 1; i <= kKeys; ++i) {
        const QRect r = Clavier::keyRect(i, largeur, hauteur);
        QPushButton* button = key(i);
        button->setGeometry(scale.rect(r.left(), r.top(), r.width(), r.height()));
        styleKey(button, button->font().underline());
    }
}

void KeyboardPanel::setKey(int index, const QString& caption, bool underlined)
{
    QPushButton* button = key(index);
    if (!button)
        return;
    button->setText(caption);
    // Every key is set again after each letter given: its font changes only with its vowel mark.
    if (button->font().underline() != underlined)
        styleKey(button, underlined);
}

void KeyboardPanel::styleKey(QPushButton* button, bool underlined)
{
    QFont f = button->font();
    f.setUnderline(underlined);
    f.setBold(true);
    f.setPointSizeF(m_fontPoints);
    button->setFont(f);
}

void KeyboardPanel::setKeyEnabled(int index, bool enabled)
{
    if (QPushButton* button = key(index))
        button->setEnabled(enabled);
}

QPushButton* KeyboardPanel::key(int index) const
{
    if (index < 1 || index > kKeys)
        return nullptr;
    return m_keys[std::size_t(index - 1)];
}

bool KeyboardPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Keys act on the press, as the letter games expect; the right button asks for the keyboard menu.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto it = std::find(m_keys.begin(), m_keys.end(), watched);
        if (it != m_keys.end() && (*it)->isEnabled()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Q_EMIT keyPressed(int(it - m_keys.begin()) + 1, mouse->button());
            return mouse->button() != Qt::LeftButton;
        }
    }
    return QWidget::eventFilter(watched, event);
}
