/*
 * Builds the 26 key buttons once, then places them in pixels from the twip rectangles of
 * Clavier::keyRect and keeps those rectangles as rest places. Captions and underlines come from
 * setKey. An event filter on each key turns a press into keyPressed with the key's index and mouse
 * button. Answer effects run on an AnswerAnimation whose frames shift each key sideways from its
 * rest place and toggle a "wrong" property that the style sheet colours. Keys move only after
 * DisposeClavier has stored their places.
 */
#include "games/KeyboardPanel.h"

#include "games/AnswerAnimation.h"
#include "games/Clavier.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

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
      "QPushButton[wrong=\"true\"] { background: #f3b0a8; border-color: #b03020; }"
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
        // Keys take no focus, so clicking one leaves the keyboard focus where it was.
        key->setFocusPolicy(Qt::NoFocus);
        key->setStyleSheet(kKeyStyle);
        key->installEventFilter(this);
        // Until DisposeClavier runs, keys use the default size of 20 points.
        styleKey(key, false);
        m_keys[std::size_t(i - 1)] = key;
    }
}

void KeyboardPanel::DisposeClavier(const TwipScale& scale, double largeurJeu, double hauteurJeu, double taillePolice)
{
    // m_fontPoints must be set before the loop, because styleKey reads it for every key.
    m_fontPoints = scale.points(taillePolice);
    // The keyboard's own rule, in twips, turned into pixels as the rest of the board is.
    const int largeur = int(std::lround(largeurJeu));
    const int hauteur = int(std::lround(hauteurJeu));
    for (int i = 1; i <= kKeys; ++i) {
        const QRect r = Clavier::keyRect(i, largeur, hauteur);
        QPushButton* button = key(i);
        // These rectangles are the rest places that moveKeys returns keys to and that keyOffset
        // measures from.
        m_places[std::size_t(i - 1)] = scale.rect(r.left(), r.top(), r.width(), r.height());
        button->setGeometry(m_places[std::size_t(i - 1)]);
        // Restyling keeps each key's current underline and changes only the font size.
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
    // Starting from the button's own font keeps its other attributes; every key is bold at
    // m_fontPoints.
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

void KeyboardPanel::setAnimation(Clock& clock, std::function<bool()> enabled)
{
    // Setting a new clock replaces the previous animation, and only the new one drives moveKeys.
    delete m_animation;
    m_animation = new AnswerAnimation(clock, std::move(enabled), this);
    connect(m_animation, &AnswerAnimation::frame, this, &KeyboardPanel::moveKeys);
}

void KeyboardPanel::showAnswer(int index, bool right)
{
    // With no animation set, or an index outside 1 … 26, nothing happens.
    if (m_animation && key(index))
        m_animation->start(AnswerFeedback {AnswerFeedback::Place::Key, right, {index}, {}});
}

int KeyboardPanel::keyOffset(int index) const
{
    const QPushButton* button = key(index);
    // Example: a rest x of 120 and a current x of 126 give 6; an invalid index gives 0.
    return button ? button->x() - m_places[std::size_t(index - 1)].x() : 0;
}

void KeyboardPanel::moveKeys()
{
    for (int i = 1; i <= kKeys; ++i) {
        const QRect place = m_places[std::size_t(i - 1)];
        // Places stay empty until DisposeClavier runs, so keys that were never laid out are left
        // where they are.
        if (place.isEmpty())
            continue;
        const auto effect = m_animation->effect(AnswerFeedback::Place::Key, i);
        // With no effect on a key, dx is 0, which brings the key back to its rest place.
        const int dx = effect ? int(std::lround(AnswerAnimation::shakeOffset(*effect, 8.0))) : 0;
        // A key that shakes is drawn red for the while.
        const bool wrong = effect && !effect->right;
        if (key(i)->property("wrong").toBool() != wrong) {
            key(i)->setProperty("wrong", wrong);
            // Qt style sheets do not re-match a changed dynamic property by themselves; unpolish
            // and polish make the [wrong="true"] rule take effect. The property is touched only
            // when it changes, not on every frame.
            key(i)->style()->unpolish(key(i));
            key(i)->style()->polish(key(i));
        }
        // The key is moved only when its position differs, so still keys are not moved again on
        // each frame.
        if (key(i)->pos() != place.topLeft() + QPoint(dx, 0))
            key(i)->move(place.topLeft() + QPoint(dx, 0));
    }
}

bool KeyboardPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Keys act on the press, as the letter games expect; the right button asks for the keyboard menu.
    if (event->type() == QEvent::MouseButtonPress) {
        // The filter sits on every key, so the watched object tells which key was pressed; a press
        // on a disabled key goes on unreported.
        const auto it = std::find(m_keys.begin(), m_keys.end(), watched);
        if (it != m_keys.end() && (*it)->isEnabled()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Q_EMIT keyPressed(int(it - m_keys.begin()) + 1, mouse->button());
            // A left press passes through, so the button still shows as pressed. Any other
            // button's press is swallowed after being reported, so a right press only asks for the
            // menu.
            return mouse->button() != Qt::LeftButton;
        }
    }
    return QWidget::eventFilter(watched, event);
}
