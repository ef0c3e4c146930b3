/*
 * Fixed places in twips, captions, fonts and colours for the automatic-check option and the
 * correct and incorrect result windows.
 */
#pragma once
// The automatic-check option and the two result windows, as designed.

#include "controlkit/labeldesign.h"

#include <string_view>

inline constexpr Twips AutoCheckBoxPlace{7320, 6255, 200, 200};
inline constexpr LabelDesign AutoCheckCaptionDesign{
    "Label4", {7560, 6240, 1215, 615}, "Auto Check Solution", {"MS Sans Serif", 8.25, true}, 0xC0C0C0, Align::Left, 2};

inline constexpr Twips ResultClientArea{0, 0, 7050, 3015};
inline constexpr std::uint32_t ResultBackColor = 0x0000FF; // under the picture
// 15 twips per pixel: 7050 / 15 = 470 and 3015 / 15 = 201, the size of ResultClientArea.
inline constexpr QSize ResultPixels{470, 201};
inline constexpr std::string_view CorrectCaption = "Your solution is correct!";
inline constexpr std::string_view IncorrectCaption = "Your solution is incorrect!";
inline constexpr Twips ResultCloseKeyPlace{2730, 2040, 1560, 525};   // lblClose
inline constexpr Twips ResultCloseHoverPlace{2715, 2025, 1590, 555}; // imgClose
