#pragma once
// The small one-colour symbols on the picture keys.

#include "keycatalogue.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

class SymbolPainter {
public:
    // Draws symbol in ink, scaled to fill box (a square).
    static void paint(QPainter& p, Symbol symbol, const QRectF& box, QColor ink);
};
