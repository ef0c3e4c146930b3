#pragma once
// Window designs are kept in twips, as they were drawn; everything is converted to pixels here,
// in one place, so that tables, pictures and controls can never disagree.

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string_view>

inline constexpr int TwipsPerPixel = 15;

// Nearest pixel; halves round away from zero so that -15 twips is exactly -1 pixel.
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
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

// Colours are written as the designs give them: 0xBBGGRR.
constexpr QRgb fromBgr(std::uint32_t bgr)
{
    return qRgb(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

inline constexpr std::uint32_t GivenDigitColor = 0x808080;
inline constexpr std::uint32_t PlayerDigitColor = 0x0000C0;
inline constexpr std::uint32_t SelectedSquareColor = 0x808080;

struct FontDesign {
    std::string_view family;
    double points = 8.25;
    bool bold = false;
};

inline QString toQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

enum class Align { Left, Center };

// A captioned or bare label of a window design.
struct LabelDesign {
    std::string_view name;
    Twips place;
    std::string_view caption;
    FontDesign font;
    std::uint32_t color = 0;
    Align align = Align::Left;
};
