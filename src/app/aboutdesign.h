#pragma once
// The About window's design: same size as the main window, a picture with the rules and the
// help lines, a CLOSE key with a hover picture, a close mark and a drag strip.

#include "controlkit/twips.h"

#include <array>
#include <string_view>

inline constexpr Twips AboutClientArea{0, 0, 9000, 8550};
inline constexpr std::string_view AboutCaption = "About Orvanel Sudoku";
inline constexpr std::uint32_t AboutBackColor = 0x0000FF;

inline constexpr Twips AboutCloseMarkPlace{8685, -15, 255, 345};    // lblClose2
inline constexpr Twips AboutCloseKeyPlace{7190, 7760, 1590, 525};   // lblClose
inline constexpr Twips AboutDragStripPlace{0, 0, 9135, 375};        // lblHandle
inline constexpr Twips AboutCloseHoverPlace{7190, 7740, 1590, 555}; // Image1
inline constexpr QSize CloseHoverPixels{106, 37};

struct HelpLine {
    std::string_view key;  // the word drawn on the key
    std::string_view help; // the line under it
};

// The eight keys of the main window, in two rows of four, each with its line of help.
inline constexpr std::array<HelpLine, 8> AboutHelpLines{{
    {"NEW GAME", "Makes a new puzzle"},
    {"RESET", "Puts the whole puzzle back as it was at the beginning"},
    {"CHECK", "Tells whether your solution is correct"},
    {"SOLUTION", "Shows the solution if you give up"},
    {"LOAD", "Loads a saved game"},
    {"SAVE", "Saves the game to play on later"},
    {"PRINT", "Prints the puzzle to solve it on paper"},
    {"HINT", "Places one number in an empty square"},
}};
