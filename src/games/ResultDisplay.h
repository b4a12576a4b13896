#pragma once

#include "ui/TwipScale.h"

#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <array>

class QLabel;

// The result panel `resultat`: a square picture partly covered by four square and four round hiders,
// with the percentage of good answers (`ResultatPourCent`) and its "%" sign (`Label1`). It only shows
// what the scoring gives it; a mouse press anywhere on it is reported with its button.
class ResultDisplay : public QWidget
{
    Q_OBJECT
public:
    // Side of the square, in twips.
    static constexpr double kSideTwips = 1335.0;

    explicit ResultDisplay(QWidget* parent = nullptr);

    void setScale(const TwipScale& scale);
    // Places of the hiders, in twips inside the square (they may reach outside it).
    void setHiders(const std::array<QRectF, 4>& squares, const std::array<QRectF, 4>& rounds);
    // The figure as shown: "00", "91", "100" …
    void setFigure(const QString& figure);
    void setPicture(const QPixmap& picture);

    QString figure() const;
    const std::array<QRectF, 4>& squareHiders() const { return m_squares; }
    const std::array<QRectF, 4>& roundHiders() const { return m_rounds; }

Q_SIGNALS:
    void pressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void placeLabels();

    TwipScale m_scale;
    QPixmap m_picture;
    std::array<QRectF, 4> m_squares {};
    std::array<QRectF, 4> m_rounds {};
    QLabel* m_figure {nullptr};
    QLabel* m_percent {nullptr};
};
