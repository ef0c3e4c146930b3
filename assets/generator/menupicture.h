#pragma once
// The level menu's backdrop: the five level entries one under another on a tray.

#include <QImage>

class MenuPicture {
public:
    static QImage paint();
};
