#pragma once
// The application icon: a little three-by-three grid with a dark red digit in its middle.

#include <QImage>

class IconPicture {
public:
    static QImage paint();
};
