#pragma once
// The highlighted looks: each hover picture is the piece of the picture under it (the background,
// or the menu backdrop for a level entry) with its key drawn over it highlighted, so that outside
// the key it matches what it covers pixel for pixel.

#include "hover/hovertable.h"

#include <QImage>

class HoverPictures {
public:
    static QImage paint(const HoverKey& key, const QImage& background, const QImage& menu);
};
