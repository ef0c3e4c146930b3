#pragma once

#include "keypainter.h"

#include <QImage>
#include <QPoint>

// The CLOSE key of the About and result windows. Its hover picture is shared by all three
// windows, so each draws the key on the same flat slate at the hover picture's place.
class CloseKey {
public:
    // The key on slate, the size of its hover picture; highlighted, it is the hover picture.
    static QImage tile(KeyLook look);
    // Draws the ordinary key into a window picture whose hover picture lies at place.
    static void paint(QPainter& p, QPoint place);
};
