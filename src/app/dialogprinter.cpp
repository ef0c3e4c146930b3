#include "app/dialogprinter.h"

#include "app/puzzleprint.h"
#include "app/shelldesign.h"
#include "controlkit/strings.h"

#include <QPrintDialog>
#include <QPrinter>

DialogPrinter::DialogPrinter(QWidget* parent, Confirm confirm)
    : m_parent(parent)
    , m_confirm(std::move(confirm))
{
}

PrintFailure DialogPrinter::print(const PuzzleSheet& sheet)
{
    QPrinter printer(QPrinter::HighResolution);
    // Named before the dialog is built, which takes its file name from it: "Orvanel Sudoku.pdf".
    printer.setDocName(toQString(MainCaption));
    if (!m_confirm(printer, m_parent))
        return std::nullopt;
    return printPuzzleSheet(printer, sheet);
}

bool DialogPrinter::confirmInPrintDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    // One page only: page ranges, current page and selection mean nothing here.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}
