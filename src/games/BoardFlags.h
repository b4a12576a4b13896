#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class Drapeaux;
class FileLookup;
class QLabel;
class QWidget;

// The three flags beside the rows of a board view: a left click hears the row, a right click gives it
// up (when `acceptsGivingUp` says the board takes it). Shared by the letter and the sentence views.
class BoardFlags : public QObject
{
public:
    BoardFlags(QWidget* view, Drapeaux& drapeaux, FileLookup& files, std::function<bool()> acceptsGivingUp);

    QLabel* flag(int slot) const;
    // Shows each flag as the flags' state says, `size` big, its top at `top(slot)` pixels of the view.
    void place(const QSize& size, const std::function<int(int slot)>& top);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Drapeaux& m_drapeaux;
    FileLookup& m_files;
    std::function<bool()> m_acceptsGivingUp;
    std::array<QLabel*, 3> m_flags {};
    std::array<QString, 3> m_images;
};
