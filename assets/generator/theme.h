#pragma once
// One look for every picture: a deep slate window, a warm cream board, light grey key plates
// that turn pink under the mouse, dark red words as the game's own captions use.

#include "controlkit/colors.h"

#include <QColor>

#include <string_view>

namespace Theme {

inline constexpr QRgb SlateTop = qRgb(0x35, 0x44, 0x55);
inline constexpr QRgb SlateBottom = qRgb(0x1d, 0x26, 0x31);
// The flat slate of the About and result windows; the CLOSE key's hover picture is painted on it.
inline constexpr QRgb Slate = qRgb(0x2b, 0x34, 0x3f);
inline constexpr QRgb SlateEdge = qRgb(0x12, 0x18, 0x1f);
inline constexpr QRgb TrayFill = qRgb(0x3b, 0x4a, 0x5b);
inline constexpr QRgb TrayEdge = qRgb(0x52, 0x63, 0x76);

inline constexpr QRgb StripTop = qRgb(0xf4, 0xf0, 0xe6);
inline constexpr QRgb StripBottom = qRgb(0xd9, 0xd2, 0xc2);
inline constexpr QRgb StripEdge = qRgb(0x8a, 0x80, 0x6c);

inline constexpr QRgb Cream = qRgb(0xfc, 0xf6, 0xe6);
inline constexpr QRgb CreamShade = qRgb(0xf2, 0xe6, 0xc8);
inline constexpr QRgb ThinRule = qRgb(0xb4, 0x9f, 0x78);
inline constexpr QRgb Ink = qRgb(0x2b, 0x22, 0x1a);
inline constexpr QRgb Heading = qRgb(0xf6, 0xe9, 0xc6);
inline constexpr QRgb Paper = qRgb(0xe8, 0xe4, 0xda);
inline constexpr QRgb Muted = qRgb(0xa9, 0xb6, 0xc4);

inline constexpr QRgb PlateTop = qRgb(0xfb, 0xfb, 0xfa);
inline constexpr QRgb PlateBottom = qRgb(0xc4, 0xc8, 0xce);
inline constexpr QRgb PlateEdge = qRgb(0x5a, 0x62, 0x6d);
inline constexpr QRgb PlateSymbol = qRgb(0x33, 0x40, 0x4f);
inline constexpr QRgb PlateWord = fromBgr(PlayerDigitColor);

inline constexpr QRgb HoverTop = qRgb(0xff, 0xe6, 0xec);
inline constexpr QRgb HoverBottom = qRgb(0xe4, 0x4c, 0x66);
inline constexpr QRgb HoverEdge = qRgb(0x8c, 0x14, 0x2a);
inline constexpr QRgb HoverSymbol = qRgb(0x9c, 0x00, 0x1c);
inline constexpr QRgb HoverWord = qRgb(0xd8, 0x00, 0x00);

inline constexpr QRgb Shadow = qRgba(0, 0, 0, 0x70);
inline constexpr QRgb Gloss = qRgba(0xff, 0xff, 0xff, 0xb0);

// Debian's fonts-liberation2; the pictures are committed, so it is only needed to draw them again.
inline constexpr std::string_view Sans = "Liberation Sans";

} // namespace Theme
