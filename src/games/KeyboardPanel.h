#pragma once

#include "ui/TwipScale.h"

#include <QWidget>

#include <array>
#include <functional>

class QPushButton;
class AnswerAnimation;
class Clock;
struct AnswerFeedback;

// The on-screen keyboard `Clavier`: 26 letter keys `Cla1` … `Cla26` in three staggered rows. It shows the
// captions, vowel marks and enabled keys that the keyboard logic gives it, and reports every press of a
// key with its index (1 … 26) and mouse button.
class KeyboardPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kKeys = 26;

    explicit KeyboardPanel(QWidget* parent = nullptr);

    // Lays the keys out for a play area of the given size (twips) and key font size (points).
    void DisposeClavier(const TwipScale& scale, double largeurJeu, double hauteurJeu, double taillePolice);
    // Caption and underlining of key 1 … 26.
    void setKey(int index, const QString& caption, bool underlined);
    void setKeyEnabled(int index, bool enabled);

    QPushButton* key(int index) const;

    // The clock the keys' effects run on, and whether the learner wants them (AnimateAnswers).
    void setAnimation(Clock& clock, std::function<bool()> enabled);
    // A wrong letter given by key `index` shakes that key (a right one is seen on the board).
    void showAnswer(int index, bool right);
    // How far key `index` stands from its place now, in pixels (0: still).
    int keyOffset(int index) const;

Q_SIGNALS:
    void keyPressed(int index, Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void styleKey(QPushButton* key, bool underlined);

    void moveKeys();

    std::array<QPushButton*, kKeys> m_keys {};
    std::array<QRect, kKeys> m_places {};
    AnswerAnimation* m_animation {nullptr};
    double m_fontPoints {20.0};
};
