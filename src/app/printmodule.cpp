/*
 * Makes a DialogPrinter for the loader; C linkage keeps its exported name plain for lookup.
 */
#include "app/printmodule.h"

extern "C" Q_DECL_EXPORT PuzzlePrinter* orvanelMakeDialogPrinter(QWidget* parent, const DialogPrinter::Confirm* confirm)
{
    return confirm ? new DialogPrinter(parent, *confirm) : new DialogPrinter(parent);
}
