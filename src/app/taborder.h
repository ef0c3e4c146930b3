#pragma once
// The main window's keyboard focus chain. Tab walks it forwards, Shift+Tab backwards, passing
// disabled and hidden controls, and wraps around from the last to the first.

#include "board/boarddesign.h"

#include <array>
#include <string_view>

struct TabStop {
    std::string_view name;
    int count = 0; // when not 0, the controls name1..nameCount in number order
};

inline constexpr auto TabOrder = std::to_array<TabStop>({
    {"cmdNew"},
    {SquareInputName, SquareCount},
    {"chkPencil"},
    {"chkAutoCheck"},
    {"imgBrisko"},
});
