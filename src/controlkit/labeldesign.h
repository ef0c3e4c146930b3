#pragma once
// A captioned or bare label of a window design.

#include "controlkit/fontdesign.h"
#include "controlkit/twips.h"

#include <cstdint>
#include <string_view>

enum class Align { Left, Center };

struct LabelDesign {
    std::string_view name;
    Twips place;
    std::string_view caption;
    FontDesign font;
    std::uint32_t color = 0;
    Align align = Align::Left;
    // The lines the caption is designed to take; a face standing in for the designed one is
    // narrowed where it would need more. 0: the label shows what the player typed or pasted,
    // as it comes.
    int lines = 1;
};
