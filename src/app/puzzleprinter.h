#pragma once
// Where the print key sends the puzzle. The game knows only this; the system's printer and the
// tests' stand-ins implement it.

#include "app/puzzlesheet.h"

#include <QString>

#include <optional>

// Why a print did not reach its printer or file, as the player is told it: where it was to go
// (the output file, or the printer by name; empty where there was neither) and the reason, in
// the system's words.
struct PrintError {
    QString destination;
    QString reason;
};
// Nothing where the page was printed, or the print cancelled.
using PrintFailure = std::optional<PrintError>;

class PuzzlePrinter {
public:
    virtual ~PuzzlePrinter() = default;
    // Prints the sheet on one page. Never throws and never ends the program.
    virtual PrintFailure print(const PuzzleSheet& sheet) = 0;
};
