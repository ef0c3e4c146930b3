/*
 * Paints the title band and the caption key marks. paint fills the band with a light vertical
 * gradient, sets its bottom row to StripEdge, places the three-by-three glyph at the left, centred
 * in height, and draws the caption raised to its right. mark draws a rounded 15-px square centred
 * in place, then one of three marks inside it in Ink. Both calls save and restore the painter, so
 * the caller's pen, brush, font and hints are left unchanged.
 */
#include "titlestrip.h"

#include "lettering.h"
#include "shapes.h"
#include "theme.h"

namespace {

constexpr int CaptionPixels = 13;
constexpr int GlyphLeft = 7;
// With 1-px gaps between cells, the glyph is 3 × 4 + 2 = 14 px on a side.
constexpr int GlyphCell = 4;
constexpr int GlyphCells = 3;
constexpr int CaptionGap = 7;
constexpr int MarkSide = 15;
constexpr qreal MarkRadius = 3;
constexpr qreal MarkStroke = 1.8;
constexpr qreal CrossInset = 4;
constexpr qreal BarInset = 3.5;
constexpr qreal BarFromBottom = 4;
constexpr int QuestionPixels = 13;

// The game's grid in little: three by three squares, the middle one dark red.
void paintGlyph(QPainter& p, QPoint topLeft)
{
    for (int r = 0; r < GlyphCells; ++r)
        for (int c = 0; c < GlyphCells; ++c) {
            const bool middle = r == 1 && c == 1;
            // Cell (r, c) lies at topLeft plus (c × 5, r × 5), where 5 is the cell plus its gap.
            p.fillRect(QRect(topLeft + QPoint(c * (GlyphCell + 1), r * (GlyphCell + 1)), QSize(GlyphCell, GlyphCell)),
                       QColor::fromRgb(middle ? Theme::PlateWord : Theme::Ink));
        }
}

} // namespace

void TitleStrip::paint(QPainter& p, const QRect& band, const QString& caption)
{
    p.save();
    Shapes::verticalFill(p, band, Theme::StripTop, Theme::StripBottom);
    // QRect::bottom() is the last row inside the band, so this line replaces that row of the
    // gradient.
    p.fillRect(QRect(band.left(), band.bottom(), band.width(), 1), QColor::fromRgb(Theme::StripEdge));

    const int glyphSide = GlyphCells * GlyphCell + GlyphCells - 1;
    // The top sits 7 px above the band's centre row, which centres the 14-px glyph.
    paintGlyph(p, QPoint(band.left() + GlyphLeft, band.center().y() - glyphSide / 2));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Lettering::font(Theme::Sans, CaptionPixels, true));
    // The caption starts 7 + 14 + 7 = 28 px right of the band's left edge. Its bottom is trimmed
    // by 1 px so it stays clear of the edge line.
    const QRect text = band.adjusted(GlyphLeft + glyphSide + CaptionGap, 0, 0, -1);
    Lettering::raised(p, text, Qt::AlignLeft | Qt::AlignVCenter, caption, QColor::fromRgb(Theme::Ink), Qt::white);
    p.restore();
}

void TitleStrip::mark(QPainter& p, const QRect& place, TitleMark kind)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(place).center();
    // A square of MarkSide centred on the place's exact centre, offset by 7.5 on each axis.
    const QRectF box(centre - QPointF(MarkSide / 2.0, MarkSide / 2.0), QSizeF(MarkSide, MarkSide));
    p.setPen(QPen(QColor::fromRgb(Theme::StripEdge), 1));
    p.setBrush(QColor::fromRgb(Theme::StripTop));
    p.drawRoundedRect(box, MarkRadius, MarkRadius);

    const QColor ink = QColor::fromRgb(Theme::Ink);
    p.setPen(QPen(ink, MarkStroke, Qt::SolidLine, Qt::RoundCap));
    switch (kind) {
    case TitleMark::Question:
        p.setFont(Lettering::font(Theme::Sans, QuestionPixels, true));
        // The box's bottom is raised by half a pixel before the "?" is centred in it.
        p.drawText(box.adjusted(0, 0, 0, -0.5), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case TitleMark::LowBar: {
        // 4 px above the box's bottom. The 3.5-px insets on each side leave an 8-px bar in the
        // 15-px box.
        const qreal y = box.bottom() - BarFromBottom;
        p.drawLine(QPointF(box.left() + BarInset, y), QPointF(box.right() - BarInset, y));
        break;
    }
    case TitleMark::Cross: {
        // A 4-px inset on each side leaves a 7 × 7 square whose two diagonals form the cross.
        const QRectF c = box.adjusted(CrossInset, CrossInset, -CrossInset, -CrossInset);
        p.drawLine(c.topLeft(), c.bottomRight());
        p.drawLine(c.topRight(), c.bottomLeft());
        break;
    }
    }
    p.restore();
}
