#pragma once
// The pencil pointer: a pencil lying from the top-left corner, where its tip is, to the
// bottom-right, on a transparent ground.

#include <QImage>
#include <QSize>

class PencilPicture {
public:
    static QImage paint(QSize size);
};
