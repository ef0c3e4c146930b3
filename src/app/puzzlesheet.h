#pragma once
// What a printed page shows of the board: a plain copy of the 81 squares, taken at the moment
// the print key is pressed, so printing never reaches into the live game.

#include "board/boarddesign.h"

#include <QString>

#include <array>

struct PrintedSquare {
    QString text;
    bool given = false;
};

struct PuzzleSheet {
    std::array<PrintedSquare, SquareCount> squares{};

    // n: 1..81, row by row from the top left.
    PrintedSquare& square(int n) { return squares[std::size_t(n - 1)]; }
    const PrintedSquare& square(int n) const { return squares[std::size_t(n - 1)]; }
};
