#pragma once
// Whether the board the player sees solves the current puzzle: the comparison behind the check
// key and the automatic check.

#include "common/squares.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Solution;

// A caption read as a number. Only whole numbers small enough to be a square's digit matter to
// the board, so the exact value is kept where it is one; any other number is only "a number".
struct CaptionNumber {
    std::optional<std::int32_t> whole; // set when the value is a whole number within int32
};

// Reads a caption as a number. The written forms a number may take, and nothing else:
//   blanks*  sign?  digits  ( "." digits )?  blanks*
// where a blank is the space character U+0020 (no tab, no other space), the sign is "+" or "-",
// and the digits are "0" to "9" (no other script's digits). So " 7 ", "+7", "07" and "7.0" all
// read as 7, "-7" and "7.5" are numbers other than 7. No hexadecimal ("&H7", "0x7"), no exponent
// ("7e0"), no thousands separator, no decimal comma or other locale form, no blank between the
// sign and the digits, no point without digits on both sides (".7", "7."). The value is exact:
// "7.0000000000000000001" is not 7. The empty caption, and one of blanks only, is no number.
std::optional<CaptionNumber> readCaptionNumber(std::u16string_view caption);

enum class BoardMatch {
    Correct,
    Incorrect,
    NotANumber, // a caption is no number; the check fails there
};

struct BoardView {
    std::array<std::u16string, SquareCount> captions; // the square labels' captions, square 1 first
    std::array<bool, SquareCount> given{};            // the square's input box is disabled
};

// Reads the captions as numbers in square order; the first that is no number ends the test with
// NotANumber, and no caption after it is read. Otherwise all 81 are compared, and the board is
// Correct when
//   - every square equals its Solution digit, or
//   - the 81 numbers are whole numbers 1 to 9 that fill every row, column and box with each digit
//     once, and every given square shows its own Solution digit.
// The second way exists because a puzzle may have more than one solution: a board that obeys the
// rules and keeps every clue solves the puzzle, even where it differs from the grid drawn for it.
BoardMatch BoardMatchesSolution(const BoardView& board, const Solution& solution);
