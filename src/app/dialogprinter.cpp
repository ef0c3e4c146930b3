#include "app/dialogprinter.h"

#include "app/puzzleprint.h"

#include <QPrintDialog>
#include <QPrinter>

DialogPrinter::DialogPrinter(QWidget* parent)
    : m_parent(parent)
{
}

bool DialogPrinter::print(const PuzzleSheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, m_parent);
    // One page only: page ranges, current page and selection mean nothing here.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printPuzzleSheet(printer, sheet);
}
