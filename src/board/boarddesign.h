#pragma once
// The squares, the numbers-left counter, the clock and the pencil option, as designed.

#include "common/squares.h"
#include "controlkit/labeldesign.h"

// The label that shows square n over the drawn board.
constexpr Twips squareLabelPlace(int n)
{
    const int r = squareRow(n);
    const int c = squareColumn(n);
    return {1590 + 630 * c, 1590 + 630 * r, c % BoxSide == 2 ? 600 : 615, r % BoxSide == 2 ? 600 : 615};
}

// Square n's input box is named this with n after it.
inline constexpr std::string_view SquareInputName = "Ruta";

// The input box of square n, beyond the right edge of the window where it is never seen.
constexpr Twips squareInputPlace(int n)
{
    const int r = squareRow(n);
    const int c = squareColumn(n);
    return {13560 + 600 * c + 120 * (c / BoxSide), 240 + 600 * r + 120 * (r / BoxSide), 615, 615};
}

inline constexpr FontDesign SquareLabelFont{"Arial Black", 20.25, false};
inline constexpr FontDesign SquareInputFont{"MS Sans Serif", 24, true};

inline constexpr LabelDesign NumbersLeftDesign{
    "lblNumbersLeft", {4320, 8190, 375, 255}, "81", {"Tahoma", 8.25, true}, 0x0000FF};

// Clock
inline constexpr LabelDesign TimeDesign{"lblTime", {7440, 8190, 1215, 255}, "0 s", {"Tahoma", 8.25, true}, 0x0000FF};
inline constexpr LabelDesign PauseKeyDesign{
    "lblPlay", {8385, 8180, 255, 255}, "II", {"Arial Black", 9.75, true}, 0x00C000};
inline constexpr std::string_view PauseFace = "Arial Black";
inline constexpr std::string_view PauseCaption = "II";
inline constexpr std::string_view PlayFace = "Webdings";
inline constexpr std::string_view PlayCaption = "4";
inline constexpr int ClockIntervalMs = 1000;

// Pencil pointer option
inline constexpr Twips PencilBoxPlace{7320, 5640, 200, 200};
inline constexpr LabelDesign PencilCaptionDesign{
    "Label2", {7560, 5625, 1215, 615}, "Pencil as mouse pointer", {"MS Sans Serif", 8.25, true}, 0xC0C0C0, Align::Left,
    2};
