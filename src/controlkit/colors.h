#pragma once
// Colours as the designs write them, and the board's digit colours.

#include <QColor>

#include <cstdint>

// Colours are written as the designs give them: 0xBBGGRR.
constexpr QRgb fromBgr(std::uint32_t bgr)
{
    return qRgb(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

inline constexpr std::uint32_t GivenDigitColor = 0x808080;
inline constexpr std::uint32_t PlayerDigitColor = 0x0000C0;
inline constexpr std::uint32_t SelectedSquareColor = 0x808080;
