#pragma once
// Mouse buttons as the game's handlers receive them: a 16-bit sum of bits.

#include <Qt>

#include <cstdint>

enum ButtonBit : std::int16_t { LeftButtonBit = 1, RightButtonBit = 2, MiddleButtonBit = 4 };

inline std::int16_t buttonState(Qt::MouseButtons buttons)
{
    std::int16_t state = 0;
    if (buttons & Qt::LeftButton)
        state |= LeftButtonBit;
    if (buttons & Qt::RightButton)
        state |= RightButtonBit;
    if (buttons & Qt::MiddleButton)
        state |= MiddleButtonBit;
    return state;
}
