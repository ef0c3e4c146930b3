#pragma once
// Small drawing helpers shared by the pictures.

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include <array>

class Shapes {
public:
    // Fills rect with a gradient from top to bottom.
    static void verticalFill(QPainter& p, const QRect& rect, QRgb top, QRgb bottom);

    template <std::size_t N>
    static QPolygonF polygon(const std::array<QPointF, N>& points)
    {
        return QPolygonF(QList<QPointF>(points.begin(), points.end()));
    }
};
