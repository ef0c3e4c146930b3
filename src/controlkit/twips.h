#pragma once
// Window designs are kept in twips, as they were drawn; everything is converted to pixels here,
// in one place, so that tables, pictures and controls can never disagree.

#include <QRect>

inline constexpr int TwipsPerPixel = 15;

// Nearest pixel; halves round away from zero so that -15 twips is exactly -1 pixel.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // Edges are rounded one by one, so overlaps and gaps of a few twips between neighbours
    // survive the conversion.
    constexpr QRect toPixelRect() const
    {
        const int l = toPixels(left);
        const int t = toPixels(top);
        return QRect(l, t, toPixels(left + width) - l, toPixels(top + height) - t);
    }
};
