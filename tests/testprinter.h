#pragma once
// Stands in for the system's printer: no dialog; counts the prints asked for, keeps the last
// sheet and, given a file name, prints it to that PDF file the way the real printer would.

#include "app/puzzleprint.h"
#include "app/puzzleprinter.h"

#include <QPrinter>

class TestPrinter : public PuzzlePrinter {
public:
    explicit TestPrinter(QString pdfPath = {})
        : m_pdfPath(std::move(pdfPath))
    {
    }

    PrintFailure print(const PuzzleSheet& sheet) override
    {
        ++calls;
        lastSheet = sheet;
        if (m_pdfPath.isEmpty())
            return lastFailure = std::nullopt;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdfPath);
        return lastFailure = printPuzzleSheet(printer, sheet);
    }

    int calls = 0;
    PrintFailure lastFailure;
    PuzzleSheet lastSheet;

private:
    QString m_pdfPath;
};
