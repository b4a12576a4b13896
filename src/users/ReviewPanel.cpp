/*
 * Builds a review panel from figures already computed: a bold line of the texts due today above a
 * grid with, per family, its name over a bar of the share known. Nothing is read or updated after
 * construction; dueLabel and bar expose the widgets.
 */
#include "users/ReviewPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ReviewPanel::ReviewPanel(const ReviewFigures& figures, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"ReviewPanel"_s);
    m_due = new QLabel(Review::dueTodayLine(figures.dueToday), this);
    m_due->setObjectName(u"ReviewDueToday"_s);
    QFont bold = m_due->font();
    bold.setBold(true);
    m_due->setFont(bold);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    // Families run from 1, so index 0 of m_bars stays null.
    for (int family = 1; family <= Review::kFamilies; ++family) {
        const KnownShare& share = figures.shares[std::size_t(family)];
        auto* name = new QLabel(Review::familyName(family), this);
        name->setFont(small);
        auto* bar = new QProgressBar(this);
        m_bars[std::size_t(family)] = bar;
        bar->setObjectName(u"ReviewFamily%1"_s.arg(family));
        bar->setRange(0, 100);
        bar->setValue(share.percent());
        bar->setFormat(u"%p %"_s);
        bar->setFont(small);
        // Keeps the bar about as tall as the name's label above it.
        bar->setMaximumHeight(name->sizeHint().height() + 2);
        const QString detail
            = u"%1 : %2 textes sus sur %3"_s.arg(Review::familyName(family)).arg(share.known).arg(share.texts);
        name->setToolTip(detail);
        bar->setToolTip(detail);
        // Three families per row, each taking two grid rows, name over bar: family 5 gives row 1,
        // column 1, hence grid rows 2 and 3.
        const int row = (family - 1) / 3;
        const int column = (family - 1) % 3;
        grid->addWidget(name, 2 * row, column);
        grid->addWidget(bar, 2 * row + 1, column);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(m_due);
    layout->addLayout(grid);
}
