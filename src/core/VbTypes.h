#pragma once

#include <QtGlobal>

// Booleans of the session state and of the settings are kept as -1 (true) and 0 (false), as they are
// stored; check-box states are 0 and 1.
using VbBool = qint16;
inline constexpr VbBool kTrue = -1;
inline constexpr VbBool kFalse = 0;

inline constexpr VbBool toVb(bool b)
{
    return b ? kTrue : kFalse;
}
inline constexpr bool isTrue(qint64 v)
{
    return v != 0;
}
