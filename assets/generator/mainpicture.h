#pragma once
// The main window's background: title strip, keys, board, number pad, difficulty field, option
// frame and status strip, each key in its ordinary look.

#include <QImage>

class MainPicture {
public:
    static QImage paint();
};
