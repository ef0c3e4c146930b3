#pragma once
// The print key's printer in the game: the system's printer from the print module, loaded at
// the first print.

#include "app/dialogprinter.h"
#include "app/puzzleprinter.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

class LoadedPrinter : public PuzzlePrinter {
public:
    // parent: the window the print dialog belongs to; may go away before a print. folder: where
    // the module lies. confirm: the print dialog unless a test stands in for it.
    LoadedPrinter(QWidget* parent, QString folder, std::optional<DialogPrinter::Confirm> confirm = std::nullopt);

    // False, with a warning, where the module cannot be loaded.
    bool print(const PuzzleSheet& sheet) override;

private:
    QPointer<QWidget> m_parent;
    QString m_folder;
    std::optional<DialogPrinter::Confirm> m_confirm;
    std::unique_ptr<PuzzlePrinter> m_printer;
};
