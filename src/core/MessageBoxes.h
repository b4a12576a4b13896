#pragma once

#include <QString>

// The program's French message boxes. Core code asks through this seam; the ui layer shows a real
// message box and tests script the answers.
class MessageBoxes
{
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~MessageBoxes() = default;
    virtual Answer show(const QString& text, const QString& title, Buttons buttons) = 0;
};
