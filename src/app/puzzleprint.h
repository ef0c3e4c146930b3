#pragma once
// Drawing the puzzle on paper.

#include "app/puzzleprinter.h"
#include "app/puzzlesheet.h"

#include <QRect>
#include <QString>

class QPainter;
class QPrinter;

// Draws one page into `page` (painter coordinates): the heading, the grid, the givens in black
// and the player's entries lighter. A square prints its text only when it is one digit 1..9;
// anything else a square may hold prints as an empty square. grey: every ink as its grey, for
// a printer set to print in greys.
void paintPuzzleSheet(QPainter& painter, const QRect& page, const PuzzleSheet& sheet, bool grey = false);

// Prints the sheet on one page of a printer set up by the caller: to its output file where it
// has one, otherwise to the printer. Why it failed where the file could not be written or the
// printer reported an error.
PrintFailure printPuzzleSheet(QPrinter& printer, const PuzzleSheet& sheet);

// What the player is told of a print that failed: where it was to go, where there was a place,
// and why.
QString printFailureMessage(const PrintError& error);
