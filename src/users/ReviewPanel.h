#pragma once

#include "store/Review.h"

#include <QWidget>

#include <array>

class QLabel;
class QProgressBar;

// A learner's review at a glance, for the closing and information windows: how many texts of his
// selection are due today, and per family of texts a bar of the share he knows (box 4 or 5).
class ReviewPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ReviewPanel(const ReviewFigures& figures, QWidget* parent = nullptr);

    QLabel* dueLabel() const { return m_due; }
    // The bar of family 1 … 9.
    QProgressBar* bar(int family) const { return m_bars[std::size_t(family)]; }

private:
    QLabel* m_due {nullptr};
    std::array<QProgressBar*, Review::kFamilies + 1> m_bars {};
};
