/*
 * Fills a rectangle with a vertical two-colour gradient.
 */
#include "shapes.h"

#include <QLinearGradient>

void Shapes::verticalFill(QPainter& p, const QRect& rect, QRgb top, QRgb bottom)
{
    // From top-left to bottom-left, so the colour changes only with y.
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor::fromRgb(top));
    fill.setColorAt(1, QColor::fromRgb(bottom));
    p.fillRect(rect, fill);
}
