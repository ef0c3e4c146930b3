/*
 * Paints the application icon: a rounded slate tile holding an ink square on which BoxSide by
 * BoxSide cream cells lie, separated by one-pixel ink rules. Each cell shows its entry from Cells.
 * The middle cell is shaded and uses a larger digit in the player's digit color, while the others
 * use the given digit color.
 */
#include "iconpicture.h"

#include "lettering.h"
#include "theme.h"

#include "app/shelldesign.h"
#include "board/boarddesign.h"
#include "controlkit/colors.h"
#include "controlkit/strings.h"

#include <QPainter>

#include <array>
#include <string_view>

namespace {

constexpr qreal TileRadius = 8;
constexpr int GridInset = 5;
constexpr int Rule = 1;
constexpr int DigitPixels = 10;
constexpr int MiddleDigitPixels = 13;
constexpr std::size_t CellCount = std::size_t(BoxSide) * BoxSide;
constexpr std::size_t Middle = CellCount / 2;
// One digit per cell, row by row; blanks are empty cells.
constexpr std::array<std::string_view, CellCount> Cells{"5", " ", "3", " ", "9", " ", "7", " ", "1"};

} // namespace

QImage IconPicture::paint()
{
    QImage image(IconPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgb(Theme::SlateEdge), 1));
    p.setBrush(QColor::fromRgb(Theme::Slate));
    // Half-pixel insets put the antialiased one-pixel outline on pixel centres, so it stays inside
    // the image.
    p.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), TileRadius, TileRadius);

    const int side = image.width() - 2 * GridInset;
    // The cell side is what remains after BoxSide + 1 rules: a 32-pixel icon with BoxSide 3 gives
    // side 22, cell (22 - 4) / 3 = 6 and gridSide 3 * 6 + 4 = 22.
    const int cell = (side - (BoxSide + 1) * Rule) / BoxSide;
    const int gridSide = BoxSide * cell + (BoxSide + 1) * Rule;
    // Centring uses gridSide, not side, so any pixels lost to integer division are shared between
    // both sides.
    const QPoint origin((image.width() - gridSide) / 2, (image.height() - gridSide) / 2);
    p.fillRect(QRect(origin, QSize(gridSide, gridSide)), QColor::fromRgb(Theme::Ink));
    p.setRenderHint(QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        const QRect box(origin
                            + QPoint(Rule + int(i % BoxSide) * (cell + Rule), Rule + int(i / BoxSide) * (cell + Rule)),
                        QSize(cell, cell));
        const bool middle = i == Middle;
        p.fillRect(box, QColor::fromRgb(middle ? Theme::CreamShade : Theme::Cream));
        p.setFont(Lettering::font(Theme::Sans, middle ? MiddleDigitPixels : DigitPixels, true));
        p.setPen(QColor::fromRgb(middle ? fromBgr(PlayerDigitColor) : fromBgr(GivenDigitColor)));
        p.drawText(box, Qt::AlignCenter, toQString(Cells[i]));
    }
    return image;
}
