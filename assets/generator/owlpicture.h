#pragma once
// The hidden picture: an owl on a branch under the moon. The game shows only the top-left part
// that fits its box, so the owl is drawn in that part.

#include <QImage>

class OwlPicture {
public:
    static QImage paint();
};
