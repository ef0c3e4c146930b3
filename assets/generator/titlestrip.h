#pragma once
// The light band along the top of the main and About windows, with the caption at its left and
// the caption keys' marks at its right.

#include <QPainter>
#include <QRect>
#include <QString>

enum class TitleMark { Question, LowBar, Cross };

class TitleStrip {
public:
    static void paint(QPainter& p, const QRect& band, const QString& caption);
    // Draws mark centred in place (a caption key's hot area, in picture pixels).
    static void mark(QPainter& p, const QRect& place, TitleMark mark);
};
