#pragma once
// A font as a window design names it; controlkit/fonts.h makes it a font the machine can draw.

#include <string_view>

struct FontDesign {
    std::string_view family;
    double points = 8.25;
    bool bold = false;
};
