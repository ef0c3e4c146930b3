#include "app/puzzleprint.h"

#include "app/printdesign.h"
#include "app/shelldesign.h"
#include "controlkit/strings.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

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

void paintGridLines(QPainter& painter, const QRectF& grid, double cell)
{
    const double heavy = cell * HeavyLineCells;
    const double thin = cell * ThinLineCells;
    // Box lines reach over the border's corners so that they meet square.
    for (int k = 0; k <= BoardSide; ++k) {
        const double width = isBoxLine(k) ? heavy : thin;
        const double overhang = isBoxLine(k) ? heavy / 2 : 0;
        const double x = grid.left() + k * cell;
        const double y = grid.top() + k * cell;
        painter.fillRect(QRectF(x - width / 2, grid.top() - overhang, width, grid.height() + 2 * overhang), QColor(LineInk));
        painter.fillRect(QRectF(grid.left() - overhang, y - width / 2, grid.width() + 2 * overhang, width), QColor(LineInk));
    }
}

} // namespace

void paintPuzzleSheet(QPainter& painter, const QRect& page, const PuzzleSheet& sheet)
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

    painter.setPen(QColor(HeadingInk));
    painter.setFont(printFont(cell * HeadingTextCells, true));
    painter.drawText(QRectF(page.left(), blockTop, page.width(), cell * HeadingCells), Qt::AlignCenter,
                     toQString(MainCaption));

    paintGridLines(painter, grid, cell);

    painter.setFont(printFont(cell * DigitTextCells, false));
    for (int n = 1; n <= SquareCount; ++n) {
        const PrintedSquare& square = sheet.square(n);
        if (!isPrintableDigit(square.text))
            continue;
        const QRectF place(grid.left() + squareColumn(n) * cell, grid.top() + squareRow(n) * cell, cell, cell);
        painter.setPen(QColor(square.given ? GivenInk : EntryInk));
        painter.drawText(place, Qt::AlignCenter, square.text);
    }
    painter.restore();
}

bool printPuzzleSheet(QPrinter& printer, const PuzzleSheet& sheet)
{
    printer.setDocName(toQString(MainCaption));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintPuzzleSheet(painter, QRect(0, 0, printer.width(), printer.height()), sheet);
    return painter.end();
}
