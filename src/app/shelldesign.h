#pragma once
// The main window's frame, title strip, the print and quit keys' neighbours and the status strip.

#include "controlkit/labeldesign.h"

#include <array>

inline constexpr Twips MainClientArea{0, 0, 9000, 8550};
inline constexpr std::string_view MainCaption = "Orvanel Sudoku";
inline constexpr std::uint32_t MainBackColor = 0x008000;
inline constexpr QSize IconPixels{45, 45};

inline constexpr Twips DragStripPlace{0, 0, 9015, 375};
inline constexpr Twips AboutKeyPlace{8100, 0, 315, 330};
inline constexpr Twips MinimizeKeyPlace{8400, 0, 300, 330};
inline constexpr Twips CloseMarkPlace{8685, 0, 315, 330};

inline constexpr FontDesign StatusFont{"Tahoma", 8.25, true};

inline constexpr std::array<LabelDesign, 3> StatusCaptions{{
    {"lblLeft", {3120, 8190, 1215, 255}, "Numbers left:", StatusFont, 0x000000},
    {"lblvl", {4920, 8190, 615, 255}, "Level:", StatusFont, 0x000000},
    {"Label5", {6720, 8190, 615, 255}, "Time:", StatusFont, 0x000000},
}};

struct LineDesign {
    std::string_view name;
    int x = 0;
    int y1 = 0;
    int y2 = 0;
};

// Vertical separators of the status strip, one pixel wide.
inline constexpr std::array<LineDesign, 4> StatusLines{{
    {"Line1", 4680, 8230, 8380},
    {"Line2", 3000, 8230, 8380},
    {"Line3", 6600, 8230, 8380},
    {"Line4", 8640, 8230, 8380},
}};

// The hidden picture: a box over the middle of the board showing the top left of a larger picture.
inline constexpr Twips HiddenPicturePlace{3720, 3360, 1455, 2055}; // imgBrisko
inline constexpr QSize HiddenPicturePixels{105, 139};

// The pencil pointer's two pictures; the pencil's tip is at the top left corner.
inline constexpr QSize PencilPixelsLarge{32, 32};
inline constexpr QSize PencilPixelsSmall{16, 16};
