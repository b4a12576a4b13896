#pragma once

#include "core/Session.h"

#include <QColor>

// A colour of the program's constants (stored blue, green, red) as the screen takes it.
inline QColor couleurVb(quint32 bgr)
{
    return QColor(redOf(bgr), greenOf(bgr), blueOf(bgr));
}
