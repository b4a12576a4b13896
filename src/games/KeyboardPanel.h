#pragma once

#include "ui/TwipScale.h"

#include <QWidget>

#include <array>

class QPushButton;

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

Q_SIGNALS:
    void keyPressed(int index, Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void styleKey(QPushButton* key, bool underlined);

    std::array<QPushButton*, kKeys> m_keys {};
    double m_fontPoints {20.0};
};
