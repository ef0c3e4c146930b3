#pragma once
// The system's printer, reached through its print dialog.

#include "app/puzzleprinter.h"

#include <QPointer>
#include <QWidget>

class DialogPrinter : public PuzzlePrinter {
public:
    // parent: the window the dialog belongs to; may go away before a print.
    explicit DialogPrinter(QWidget* parent);

    // Opens the print dialog (modal; the game's timers go on meanwhile) and prints one page
    // when the player confirms it. A cancelled dialog prints nothing.
    bool print(const PuzzleSheet& sheet) override;

private:
    QPointer<QWidget> m_parent;
};
