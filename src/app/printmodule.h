#pragma once
// The game's printing lives in a module of its own, loaded at the first print: Qt's print
// support is a large library, and most games are never printed.

#include "app/dialogprinter.h"

// The module's one entry: the system's printer, reached through its print dialog, or through
// confirm where that is given (tests). The caller owns the printer.
using MakeDialogPrinter = PuzzlePrinter* (*)(QWidget* parent, const DialogPrinter::Confirm* confirm);
inline constexpr char MakeDialogPrinterName[] = "orvanelMakeDialogPrinter";
// The module's file name, without the system's suffix, beside the program.
inline constexpr char PrintModuleName[] = "orvanel-print";
