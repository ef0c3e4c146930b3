/*
 * Paints the pointer pencil into a transparent image of the given size. The painter is rotated 45
 * degrees about the top-left corner, so the pencil's axis runs from the tip at the origin toward
 * the bottom-right. Positions along that axis are fractions of length, which is 1.3 times the
 * width. The paint, ferrule and eraser bands come first, then the centre stripe, then the wooden
 * cone and the lead on top. Finally, a small block at the corner is set to Lead. For a 32-px
 * picture: length = 41.6, half-width = 4.32 and the outline is 1 px.
 */
#include "pencilpicture.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

// Proportions along the pencil, as parts of its length, and its width as part of the picture's side.
constexpr qreal LengthPerSide = 1.3;
constexpr qreal WidthPerSide = 0.27;
constexpr qreal LeadEnd = 0.13;
constexpr qreal ConeEnd = 0.3;
constexpr qreal BodyEnd = 0.8;
constexpr qreal FerruleEnd = 0.88;
constexpr qreal LeadWidth = 0.4; // of the pencil's width, where the lead meets the wood
constexpr qreal Diagonal = 45;
// Side of the square of corner pixels that is forced to solid Lead after painting.
constexpr int TipPixels = 2;

constexpr QRgb Lead = qRgb(0x2a, 0x2a, 0x2e);
constexpr QRgb Wood = qRgb(0xf1, 0xcf, 0x9a);
constexpr QRgb Paint = qRgb(0xf2, 0xb8, 0x1f);
constexpr QRgb PaintStripe = qRgb(0xc9, 0x8a, 0x0c);
constexpr QRgb Ferrule = qRgb(0xb8, 0xbd, 0xc4);
constexpr QRgb Eraser = qRgb(0xee, 0x8f, 0xa2);
constexpr QRgb Outline = qRgb(0x3a, 0x2a, 0x18);

// The rectangle spans from..to along the axis and -half..half across it, centred on the axis. It
// is outlined with whatever pen is current.
void band(QPainter& p, qreal from, qreal to, qreal half, QRgb color)
{
    p.setBrush(QColor::fromRgb(color));
    p.drawRect(QRectF(from, -half, to - from, 2 * half));
}

} // namespace

QImage PencilPicture::paint(QSize size)
{
    // A new image's pixels are uninitialised, and only the pencil is drawn, so the transparent
    // fill is what gives the ground.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const qreal length = size.width() * LengthPerSide;
    const qreal half = size.width() * WidthPerSide / 2;
    // Scales with size: 1 px at 32 and at 16, because the 0.5 that 16 gives is raised to 1.
    const qreal outline = std::max<qreal>(1, size.width() / 32.0);
    {
        // The painter lives in its own block, so it is finished with the image before pixels are
        // set directly below.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.rotate(Diagonal);
        p.setPen(QPen(QColor::fromRgb(Outline), outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));

        band(p, length * ConeEnd, length * BodyEnd, half, Paint);
        band(p, length * BodyEnd, length * FerruleEnd, half, Ferrule);
        band(p, length * FerruleEnd, length, half, Eraser);
        p.setPen(QPen(QColor::fromRgb(PaintStripe), outline));
        p.drawLine(QPointF(length * ConeEnd, 0), QPointF(length * BodyEnd, 0));

        // The stripe replaced the outline pen, so the outline pen is set again for the cone.
        p.setPen(QPen(QColor::fromRgb(Outline), outline, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(QColor::fromRgb(Wood));
        // Triangle with its point at the origin and its base at ConeEnd, as wide as the body. It
        // covers where the body starts.
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(length * ConeEnd, -half), QPointF(length * ConeEnd, half)}));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(Lead));
        // At 32 px, leadHalf = 1.728 and the lead ends 5.408 along the axis. It is drawn without
        // an outline.
        const qreal leadHalf = half * LeadWidth;
        p.drawPolygon(
            QPolygonF({QPointF(0, 0), QPointF(length * LeadEnd, -leadHalf), QPointF(length * LeadEnd, leadHalf)}));
    }
    // Antialiasing leaves the very tip half covered; the pointer's hot spot must be a solid pixel.
    for (int y = 0; y < TipPixels; ++y)
        for (int x = 0; x < TipPixels; ++x)
            image.setPixel(x, y, Lead);
    return image;
}
