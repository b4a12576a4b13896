#pragma once

#include "core/MessageBoxes.h"

class QWidget;

// Real message boxes, with French buttons; their text is plain text.
class QtMessageBoxes final : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    Answer show(const QString& text, const QString& title, Buttons buttons) override;
    void setParent(QWidget* parent) { m_parent = parent; }

private:
    QWidget* m_parent;
};
