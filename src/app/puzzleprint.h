#pragma once
// Drawing the puzzle on paper.

#include "app/puzzlesheet.h"

#include <QRect>

class QPainter;
class QPrinter;

// Draws one page into `page` (painter coordinates): the heading, the grid, the givens in black
// and the player's entries lighter. A square prints its text only when it is one digit 1..9;
// anything else a square may hold prints as an empty square.
void paintPuzzleSheet(QPainter& painter, const QRect& page, const PuzzleSheet& sheet);

// Prints the sheet on one page of a printer set up by the caller. False when the printer
// could not be opened (such as an unwritable output file) or did not finish.
bool printPuzzleSheet(QPrinter& printer, const PuzzleSheet& sheet);
