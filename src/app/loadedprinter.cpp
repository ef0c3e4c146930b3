/*
 * Makes the printer at the first print by loading the module from the folder, then keeps it for
 * every later print. Until then it holds only the window, the folder and the optional confirm.
 */
#include "app/loadedprinter.h"

#include "app/printmodule.h"

#include <QDir>
#include <QLibrary>
#include <QtDebug>

LoadedPrinter::LoadedPrinter(QWidget* parent, QString folder, std::optional<DialogPrinter::Confirm> confirm)
    : m_parent(parent)
    , m_folder(std::move(folder))
    , m_confirm(std::move(confirm))
{
}

bool LoadedPrinter::print(const PuzzleSheet& sheet)
{
    if (!m_printer) {
        // Never unloaded: the printer made by the module is the module's code.
        QLibrary module(QDir(m_folder).filePath(QString::fromLatin1(PrintModuleName)));
        const auto make = reinterpret_cast<MakeDialogPrinter>(module.resolve(MakeDialogPrinterName));
        // resolve gives null where the module cannot load or lacks its entry, and m_printer stays
        // empty, so the next print tries again.
        if (!make) {
            qWarning("Cannot print: %s", qPrintable(module.errorString()));
            return false;
        }
        // Where the window has gone, the QPointer gives the module a null parent.
        m_printer.reset(make(m_parent, m_confirm ? &*m_confirm : nullptr));
    }
    return m_printer->print(sheet);
}
