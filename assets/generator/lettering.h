#pragma once
// Text drawing shared by every picture: fonts by pixel size (the pictures must not depend on the
// screen's resolution) and words with a one-pixel shadow or gloss under them.

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <string_view>

class Lettering {
public:
    static QFont font(std::string_view family, int pixelSize, bool bold, qreal letterSpacing = 0);

    // Draws text in ink over a copy of itself in under, displaced by offset.
    static void raised(QPainter& p, const QRectF& box, int flags, const QString& text, QColor ink, QColor under,
                       QPointF offset = {0, 1});

    // Warns when family is not installed: the pictures would be drawn with a stand-in.
    static void checkInstalled(std::string_view family);
};
