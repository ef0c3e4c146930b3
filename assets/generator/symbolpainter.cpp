/*
 * Draws one symbol into box. The painter's state is saved, the origin is moved to the box's
 * top-left and the axes are scaled so a 16-unit grid fills the box; every shape constant is in
 * grid units. By default shapes are outlined in ink with round caps and no fill. solid switches to
 * a plain ink fill with no pen, so every shape drawn after it in the same case is filled. The
 * stroke scales with the box too: a 32-px box doubles every unit, so Stroke becomes 3.4 px.
 * restore at the end undoes all of it, so the caller's painter is left as it was.
 */
#include "symbolpainter.h"

#include "shapes.h"

#include <QPainterPath>

#include <array>

namespace {

// Symbols are drawn on a grid of this many units a side.
constexpr qreal Grid = 16;
// Widths in grid units. BoldStroke is used only for the tick.
constexpr qreal Stroke = 1.7;
constexpr qreal BoldStroke = 2.4;
constexpr QPointF Centre{8, 8};
// Qt's arcs count sixteenths of a degree.
constexpr int arcAngle(int degrees)
{
    // For example, 270 degrees becomes 4320.
    return degrees * 16;
}

// Eight points alternating between tips and inner corners, giving a four-pointed star around (8,
// 8).
constexpr std::array<QPointF, 8> BigStar{
    {{8, 1}, {9.7, 6.3}, {15, 8}, {9.7, 9.7}, {8, 15}, {6.3, 9.7}, {1, 8}, {6.3, 6.3}}};
// A smaller star of the same shape, centred on (13.5, 2.5) at the top right.
constexpr std::array<QPointF, 8> SmallStar{
    {{13.5, 0.5}, {14, 2}, {15.5, 2.5}, {14, 3}, {13.5, 4.5}, {13, 3}, {11.5, 2.5}, {13, 2}}};
// A circle of radius 5.5 around (8, 8).
constexpr QRectF ResetRing{2.5, 2.5, 11, 11};
// Qt measures angles counter-clockwise from 3 o'clock, so an arc starting at 90 and sweeping 270
// ends at 0, the ring's right point (13.5, 8). This triangle points up from just below that point.
constexpr std::array<QPointF, 3> ResetHead{{{13.5, 4.2}, {10.6, 8.6}, {16, 8.6}}};
constexpr std::array<QPointF, 3> TickStroke{{{2.5, 8.5}, {6.3, 12.5}, {13.8, 3.5}}};
constexpr QRectF BulbGlass{3.4, 1.4, 9.2, 9.2};
constexpr std::array<QLineF, 3> BulbBase{{{6, 12.2, 10, 12.2}, {6.5, 14.4, 9.5, 14.4}, {8, 10.6, 8, 12.2}}};
constexpr std::array<QPointF, 6> FolderOutline{
    {{1.5, 3.5}, {6, 3.5}, {7.5, 5.2}, {14.5, 5.2}, {14.5, 13.5}, {1.5, 13.5}}};
constexpr QLineF FolderFlap{1.5, 7.5, 14.5, 7.5};
constexpr std::array<QPointF, 5> DiskOutline{{{2, 2}, {12, 2}, {14, 4}, {14, 14}, {2, 14}}};
constexpr QRectF DiskShutter{5, 2, 6, 4};
constexpr QRectF DiskLabel{4.5, 9, 7, 5};
constexpr QRectF PrinterPaperIn{4.5, 1.5, 7, 4};
constexpr QRectF PrinterBody{1.5, 5.5, 13, 6.5};
constexpr QRectF PrinterPaperOut{4.5, 9.5, 7, 5};
constexpr QPointF PrinterLamp{12.2, 7.6};
constexpr QRectF PowerRing{2.5, 3, 11, 11};
constexpr QLineF PowerStem{8, 1.2, 8, 7.8};
// The arc runs from 120 degrees through 420, which is 60, leaving a 60-degree gap around the top
// for the stem, which runs from y = 1.2 to 7.8.
constexpr int PowerGapStart = 120;
constexpr int PowerSweep = 300;
constexpr int ResetStart = 90;
constexpr int ResetSweep = 270;
constexpr QRectF ShortBar{3, 6.8, 10, 2.6};
constexpr qreal PupilRadius = 2.6;
constexpr qreal LampRadius = 0.9;

// A lens shape from (1, 8) to (15, 8) made of two quadratic curves. With control points at y = 1
// and 15, each curve peaks halfway, at y = 4.5 and 11.5.
QPainterPath eyeOutline()
{
    QPainterPath path({1, 8});
    path.quadTo({8, 1}, {15, 8});
    path.quadTo({8, 15}, {1, 8});
    return path;
}

} // namespace

void SymbolPainter::paint(QPainter& p, Symbol symbol, const QRectF& box, QColor ink)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    p.scale(box.width() / Grid, box.height() / Grid);
    QPen pen(ink, Stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Captures the painter by reference and ink by value; only the pen and brush change.
    const auto solid = [&p, ink] {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
    };

    switch (symbol) {
    // Draws nothing, but the save, translate, scale and restore still happen.
    case Symbol::None:
        break;
    case Symbol::Sparkle:
        solid();
        p.drawPolygon(Shapes::polygon(BigStar));
        p.drawPolygon(Shapes::polygon(SmallStar));
        break;
    case Symbol::Reset:
        p.drawArc(ResetRing, arcAngle(ResetStart), arcAngle(ResetSweep));
        solid();
        p.drawPolygon(Shapes::polygon(ResetHead));
        break;
    case Symbol::Tick:
        // The widened pen is used only here, and the restore at the end discards it.
        pen.setWidthF(BoldStroke);
        p.setPen(pen);
        p.drawPolyline(Shapes::polygon(TickStroke));
        break;
    case Symbol::Eye:
        p.drawPath(eyeOutline());
        solid();
        p.drawEllipse(Centre, PupilRadius, PupilRadius);
        break;
    case Symbol::Bulb:
        p.drawEllipse(BulbGlass);
        for (const QLineF& line : BulbBase)
            p.drawLine(line);
        break;
    case Symbol::Folder:
        p.drawPolygon(Shapes::polygon(FolderOutline));
        p.drawLine(FolderFlap);
        break;
    case Symbol::Disk:
        p.drawPolygon(Shapes::polygon(DiskOutline));
        p.drawRect(DiskLabel);
        solid();
        p.drawRect(DiskShutter);
        break;
    case Symbol::Printer:
        p.drawRect(PrinterPaperIn);
        p.drawRoundedRect(PrinterBody, 1.5, 1.5);
        // The lower paper is filled white over the outlined body, so it hides the part of the body
        // it overlaps, from y = 9.5 to 12.
        p.setBrush(QColor(Qt::white));
        p.drawRect(PrinterPaperOut);
        solid();
        p.drawEllipse(PrinterLamp, LampRadius, LampRadius);
        break;
    case Symbol::Power:
        p.drawArc(PowerRing, arcAngle(PowerGapStart), arcAngle(PowerSweep));
        p.drawLine(PowerStem);
        break;
    case Symbol::Bar:
        solid();
        p.drawRoundedRect(ShortBar, 1.2, 1.2);
        break;
    }
    p.restore();
}
