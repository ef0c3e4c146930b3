#pragma once
// Mouse buttons and modifier keys as the game's handlers receive them: 16-bit sums of bits.

#include <Qt>

#include <cstdint>

enum ButtonBit : std::int16_t { LeftButtonBit = 1, RightButtonBit = 2, MiddleButtonBit = 4 };
enum ShiftBit : std::int16_t { ShiftBitValue = 1, CtrlBitValue = 2, AltBitValue = 4 };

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

inline std::int16_t shiftState(Qt::KeyboardModifiers modifiers)
{
    std::int16_t state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ShiftBitValue;
    if (modifiers & Qt::ControlModifier)
        state |= CtrlBitValue;
    if (modifiers & Qt::AltModifier)
        state |= AltBitValue;
    return state;
}
