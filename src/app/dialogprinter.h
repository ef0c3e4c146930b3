#pragma once
// The system's printer, reached through its print dialog.

#include "app/puzzleprinter.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QPrinter;

class DialogPrinter : public PuzzlePrinter {
public:
    // Lets the player choose and set up the printer; true to print. parent may be null.
    using Confirm = std::function<bool(QPrinter& printer, QWidget* parent)>;

    // parent: the window the dialog belongs to; may go away before a print. confirm: the
    // system's print dialog unless a test stands in for it.
    explicit DialogPrinter(QWidget* parent, Confirm confirm = confirmInPrintDialog);

    // Names the document, lets the player confirm (the print dialog is modal; the game's timers
    // go on meanwhile) and prints one page. A cancelled dialog prints nothing.
    PrintFailure print(const PuzzleSheet& sheet) override;

    // The system's print dialog, for one page.
    static bool confirmInPrintDialog(QPrinter& printer, QWidget* parent);

private:
    QPointer<QWidget> m_parent;
    Confirm m_confirm;
};
