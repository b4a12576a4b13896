#pragma once

#include <QColor>
#include <QFrame>

class QLabel;
class QTimer;

// The scrolling title banner of the configuration windows: the window's banner text moves leftwards and
// comes back from the right. A right click stops or restarts it; any other click changes its colour
// (light blue, yellow, orange, the system's button colour, and light blue again).
class BandeauTitre : public QFrame
{
    Q_OBJECT
public:
    explicit BandeauTitre(const QString& texte, QWidget* parent = nullptr);

    bool defile() const;
    QColor couleur() const { return m_couleur; }
    // The title's left edge, in twips.
    int gaucheTwips() const { return m_gauche; }

    void Timer1_Timer();
    void Picture1_MouseDown(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void place();
    void peint();

    QLabel* m_titre {nullptr};
    QTimer* m_timer {nullptr};
    QColor m_couleur;
    int m_gauche {4000};
};
