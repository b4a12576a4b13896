#pragma once

#include <QRect>

#include <algorithm>
#include <cmath>

// Turns the layout's twips into pixels of the screen the window is on. The start-up sequence classes
// the screen with the same ratio (15 twips per pixel at 96 dots per inch), so the play area computed in
// twips fills the screen it was computed for.
//
// The layout was drawn for screens up to 1024 × 768. On a larger screen everything is zoomed by the
// factor that makes the screen look 1024 × 768 in its smaller proportion: fewer twips to a pixel, and
// fonts larger by the same factor, so the boards fill today's screens and stay readable from a chair.
struct TwipScale
{
    static constexpr double kLayoutWidth = 1024.0;
    static constexpr double kLayoutHeight = 768.0;

    double twipsPerPixel {15.0};
    double fontZoom {1.0};

    // The scale of a screen of `width` × `height` logical pixels at `dotsPerInch`.
    static TwipScale forScreen(int width, int height, double dotsPerInch)
    {
        const double zoom = std::max(1.0, std::min(width / kLayoutWidth, height / kLayoutHeight));
        return TwipScale {1440.0 / dotsPerInch / zoom, zoom};
    }

    // A font size of the layout, in points, on this screen.
    double points(double layoutPoints) const { return layoutPoints * fontZoom; }

    int px(double twips) const { return int(std::lround(twips / twipsPerPixel)); }
    double twips(int pixels) const { return pixels * twipsPerPixel; }
    QRect rect(double left, double top, double width, double height) const
    {
        return QRect(px(left), px(top), px(width), px(height));
    }
};
