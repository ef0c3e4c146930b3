#include "app/dialogprinter.h"

#include "app/puzzleprint.h"
#include "app/shelldesign.h"
#include "controlkit/strings.h"
#include "savedgames/textfile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Qt's print dialog, before it takes a file to print to, opens it for appending to see that it
// can be written, and that open waits for ever on a named pipe nobody reads. Its own look at its
// fields is put behind one of the game's, which refuses a name that is no regular file without
// opening it, as the print itself would. Returns whether the dialog was found as built for that.
bool refuseIrregularFiles(QPrintDialog& dialog)
{
    auto* const fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* const buttons = dialog.findChild<QDialogButtonBox*>();
    if (!fileName || !buttons || !QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr))
        return false;
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        // Enabled where the dialog prints to a file, as the dialog's own look takes it.
        if (fileName->isEnabled()) {
            const QString path = fileName->text();
            if (const FileFailure refused = refusedForWriting(QFile::encodeName(path).toStdString())) {
                QMessageBox::warning(
                    &dialog, dialog.windowTitle(),
                    printFailureMessage({QDir::toNativeSeparators(path), QString::fromStdString(*refused)}));
                return;
            }
        }
        // The dialog's own look, by the name Qt gives it (the print tests fail where a version of
        // Qt names it otherwise); without it the name is taken as it is, and the print itself
        // refuses what it must.
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
            dialog.accept();
    });
    return true;
}

} // namespace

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
    if (!refuseIrregularFiles(dialog))
        qWarning("The print dialog is not built as the game knows it: a named pipe chosen in it may hold the game");
    return dialog.exec() == QDialog::Accepted;
}
