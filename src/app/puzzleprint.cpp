#include "app/puzzleprint.h"

#include "app/printdesign.h"
#include "app/shelldesign.h"
#include "controlkit/strings.h"
#include "savedgames/textfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <string_view>

namespace {

// A printer tells Qt only that it failed, never why.
const QString PrinterErrorReason = QStringLiteral("The printer reported an error");

bool isPrintableDigit(const QString& text)
{
    return text.size() == 1 && text.front() >= QLatin1Char('1') && text.front() <= QLatin1Char('9');
}

QFont printFont(double pixelSize, bool bold)
{
    QFont font(toQString(PrintFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// Line k (0..9) across or down the grid; every third one bounds a box.
bool isBoxLine(int k)
{
    return k % BoxSide == 0;
}

QColor inkOf(QRgb ink, bool grey)
{
    return grey ? QColor(qGray(ink), qGray(ink), qGray(ink)) : QColor(ink);
}

void paintGridLines(QPainter& painter, const QRectF& grid, double cell, const QColor& ink)
{
    const double heavy = cell * HeavyLineCells;
    const double thin = cell * ThinLineCells;
    // Box lines reach over the border's corners so that they meet square.
    for (int k = 0; k <= BoardSide; ++k) {
        const double width = isBoxLine(k) ? heavy : thin;
        const double overhang = isBoxLine(k) ? heavy / 2 : 0;
        const double x = grid.left() + k * cell;
        const double y = grid.top() + k * cell;
        painter.fillRect(QRectF(x - width / 2, grid.top() - overhang, width, grid.height() + 2 * overhang), ink);
        painter.fillRect(QRectF(grid.left() - overhang, y - width / 2, grid.width() + 2 * overhang, width), ink);
    }
}

// Qt's printer says neither why it could not write a file nor that it could not finish one (a
// full disk), and waits for ever on a named pipe nobody reads. The game draws the page into memory
// and puts it in the file itself, whole or not at all, and knows what went wrong.
PrintFailure printToFile(const QPrinter& printer, const PuzzleSheet& sheet)
{
    const QString path = printer.outputFileName();
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter(&writer);
        // Qt's printer turns a page into greys itself where it is set to; this writer does not.
        paintPuzzleSheet(painter, QRect(0, 0, writer.width(), writer.height()), sheet,
                         printer.colorMode() == QPrinter::GrayScale);
    }
    if (const FileFailure failed =
            replaceWholeFile(QFile::encodeName(path).toStdString(), std::string_view(pdf.constData(), pdf.size())))
        return PrintError{QDir::toNativeSeparators(path), QString::fromStdString(*failed)};
    return std::nullopt;
}

} // namespace

void paintPuzzleSheet(QPainter& painter, const QRect& page, const PuzzleSheet& sheet, bool grey)
{
    constexpr double HeadingBlockCells = HeadingCells + HeadingGapCells;
    const double cell = std::min(page.width() * GridShareOfWidth / BoardSide,
                                 page.height() * BlockShareOfHeight / (BoardSide + HeadingBlockCells));
    const double side = cell * BoardSide;
    const double blockTop = page.top() + (page.height() - side - cell * HeadingBlockCells) / 2;
    const QRectF grid(page.left() + (page.width() - side) / 2, blockTop + cell * HeadingBlockCells, side, side);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(inkOf(HeadingInk, grey));
    painter.setFont(printFont(cell * HeadingTextCells, true));
    painter.drawText(QRectF(page.left(), blockTop, page.width(), cell * HeadingCells), Qt::AlignCenter,
                     toQString(MainCaption));

    paintGridLines(painter, grid, cell, inkOf(LineInk, grey));

    painter.setFont(printFont(cell * DigitTextCells, false));
    for (int n = 1; n <= SquareCount; ++n) {
        const PrintedSquare& square = sheet.square(n);
        if (!isPrintableDigit(square.text))
            continue;
        const QRectF place(grid.left() + squareColumn(n) * cell, grid.top() + squareRow(n) * cell, cell, cell);
        painter.setPen(inkOf(square.given ? GivenInk : EntryInk, grey));
        painter.drawText(place, Qt::AlignCenter, square.text);
    }
    painter.restore();
}

PrintFailure printPuzzleSheet(QPrinter& printer, const PuzzleSheet& sheet)
{
    printer.setDocName(toQString(MainCaption));
    if (!printer.outputFileName().isEmpty())
        return printToFile(printer, sheet);
    QPainter painter;
    if (painter.begin(&printer)) {
        paintPuzzleSheet(painter, QRect(0, 0, printer.width(), printer.height()), sheet);
        if (painter.end() && printer.printerState() != QPrinter::Error)
            return std::nullopt;
    }
    return PrintError{printer.printerName(), PrinterErrorReason};
}

QString printFailureMessage(const PrintError& error)
{
    if (error.destination.isEmpty())
        return QStringLiteral("The game could not be printed: %1.").arg(error.reason);
    return QStringLiteral("The game could not be printed to \"%1\": %2.").arg(error.destination, error.reason);
}
