#pragma once

#include <QRect>

#include <cmath>

// Turns the layout's twips into pixels of the screen the window is on. The start-up sequence classes
// the screen with the same ratio (15 twips per pixel at 96 dots per inch), so the play area computed in
// twips fills the screen it was computed for.
struct TwipScale
{
    double twipsPerPixel {15.0};

    int px(double twips) const { return int(std::lround(twips / twipsPerPixel)); }
    double twips(int pixels) const { return pixels * twipsPerPixel; }
    QRect rect(double left, double top, double width, double height) const
    {
        return QRect(px(left), px(top), px(width), px(height));
    }
};
