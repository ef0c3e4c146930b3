#pragma once
// The difficulty line, the level menu and the new-game controls, as designed.

#include "controlkit/labeldesign.h"
#include "hover/hovertable.h"

#include <array>
#include <string_view>

struct LevelEntry {
    HotAreaName hotArea;   // the entry's hot area; its place and picture are in the hover table
    std::string_view name; // the level name, compared exactly
    int givens = 0;        // clues a new game at this level reveals
};

// Menu order, top to bottom.
inline constexpr std::array<LevelEntry, 5> Levels{{
    {"lblVeryEasy", "Very Easy", 42},
    {"lblEasy", "Easy", 36},
    {"lblMedium", "Medium", 26},
    {"lblHard", "Hard", 20},
    {"lblVeryHard", "Very Hard", 17},
}};
inline constexpr std::string_view StartLevel = "Medium";

inline constexpr FontDesign DifficultyFont{"MS Sans Serif", 8.25, true};
inline constexpr LabelDesign DifficultyCaptionDesign{
    "Label3", {7440, 1440, 975, 255}, "Difficulty:", DifficultyFont, 0xC0C0C0};
inline constexpr LabelDesign DifficultyNameDesign{
    "lblSvårighetsgrad", {7440, 1680, 975, 255}, "Medium", DifficultyFont, 0x0000C0};
inline constexpr LabelDesign MenuOpenerDesign{
    "Label1", {8400, 1680, 255, 255}, "q", {"Wingdings 3", 8.25, true}, 0x000080};
inline constexpr LabelDesign LevelStatusDesign{
    "lblLevel", {5400, 8190, 1215, 255}, "Medium", {"Tahoma", 8.25, true}, 0x0000FF, Align::Center};
inline constexpr Twips MenuBackdropPlace{7305, 1935, 1590, 2715}; // Shape1
inline constexpr QSize MenuBackdropPixels{106, 181};

// New game
inline constexpr LabelDesign LoadingNoticeDesign{
    "lblLoading", {120, 8190, 3135, 255}, "Loading new game... Please wait!", {"Tahoma", 8.25, true}, 0x0000FF};
inline constexpr Twips NewGameCommandPlace{9240, 120, 1335, 375}; // cmdNew, beyond the right edge
inline constexpr std::string_view NewGameCommandCaption = "&New game";
inline constexpr FontDesign NewGameCommandFont{"Imprint MT Shadow", 12, false};
inline constexpr std::uint32_t NewGameCommandBackColor = 0x0000C0;
inline constexpr int NewGameDelayMs = 50;
