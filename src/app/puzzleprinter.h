#pragma once
// Where the print key sends the puzzle. The game knows only this; the system's printer and the
// tests' stand-ins implement it.

#include "app/puzzlesheet.h"

class PuzzlePrinter {
public:
    virtual ~PuzzlePrinter() = default;
    // Prints the sheet on one page. False when nothing was printed: cancelled or failed. Never
    // throws and never ends the program.
    virtual bool print(const PuzzleSheet& sheet) = 0;
};
