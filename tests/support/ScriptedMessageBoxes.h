#pragma once

#include "core/MessageBoxes.h"

#include <QList>
#include <QStringList>

#include <functional>

// Message boxes of the tests: records what was shown and answers from a script (Ok, or No for a
// question, once the script is used up).
class ScriptedMessageBoxes final : public MessageBoxes
{
public:
    Answer show(const QString& text, const QString& title, Buttons buttons) override
    {
        texts << text;
        titles << title;
        if (whileShown)
            whileShown();
        if (!answers.isEmpty())
            return answers.takeFirst();
        switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        case Buttons::YesNoCancel:
            return Answer::Cancel;
        }
        return Answer::Ok;
    }

    // Runs while a message is up (what the window shows behind it).
    std::function<void()> whileShown;
    QList<Answer> answers;
    QStringList texts;
    QStringList titles;
};
