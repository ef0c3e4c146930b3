#pragma once
// The About window's picture: title strip, the game's name, the rules, the eight keys with a
// line of help each, and the CLOSE key.

#include <QImage>

class AboutPicture {
public:
    static QImage paint();
};
