#pragma once
// The printed page: the game's name over the 9 x 9 grid, both centred. Sizes are shares of a
// square's side (a cell) so the page looks the same at any resolution and paper size.

#include <QColor>

#include <string_view>

// The grid takes this share of the page width, large enough to write in...
inline constexpr double GridShareOfWidth = 0.8;
// ...unless the page is too short for it (landscape): then heading and grid fill this share of
// its height.
inline constexpr double BlockShareOfHeight = 0.9;

inline constexpr double HeadingCells = 1.0;     // height of the heading's line
inline constexpr double HeadingGapCells = 0.5;  // between the heading and the grid
inline constexpr double HeadingTextCells = 0.7; // heading letters' pixel size
inline constexpr double DigitTextCells = 0.6;   // digits' pixel size

inline constexpr double ThinLineCells = 1.0 / 36;
inline constexpr double HeavyLineCells = 1.0 / 12; // box lines and the grid's border

inline constexpr std::string_view PrintFontFamily = "DejaVu Sans";

inline constexpr QRgb LineInk = qRgb(0, 0, 0);
inline constexpr QRgb HeadingInk = qRgb(0, 0, 0);
inline constexpr QRgb GivenInk = qRgb(0, 0, 0);
// Lighter than the givens, and still a clear grey on a black-and-white printer.
inline constexpr QRgb EntryInk = qRgb(0x5B, 0x7D, 0xA8);
