#pragma once
// Copies the board into a sheet for printing. Written against the squares' text and given flag
// only, so anything that offers those two (the board, or a stand-in in a test) can be printed.

#include "app/puzzlesheet.h"

#include <concepts>

// clang-format 14 breaks a requires expression's braces apart.
// clang-format off
template <class Squares>
concept SquareTexts = requires(const Squares& squares, int n) {
    { squares.text(n) } -> std::convertible_to<QString>;
    { squares.isGiven(n) } -> std::convertible_to<bool>;
};
// clang-format on

template <SquareTexts Squares>
PuzzleSheet snapshot(const Squares& board)
{
    PuzzleSheet sheet;
    for (int n = 1; n <= SquareCount; ++n)
        sheet.square(n) = {board.text(n), board.isGiven(n)};
    return sheet;
}
