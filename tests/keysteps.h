#pragma once
// Keys as a real keyboard sends them: each step one key going down or up, with its text.

#include <QList>
#include <Qt>

struct KeyStep {
    bool down = true;
    Qt::Key key = Qt::Key_unknown;
    const char* text = "";
    Qt::KeyboardModifiers modifiers = {};
    bool repeat = false; // an auto-repeat of a held key
};
using KeySteps = QList<KeyStep>;

// A key pressed and released.
inline KeySteps stroke(Qt::Key key, const char* text, Qt::KeyboardModifiers modifiers = {})
{
    return {{true, key, text, modifiers}, {false, key, text, modifiers}};
}

// A key pressed and released while a modifier key is held.
inline KeySteps withModifier(Qt::Key modifierKey, Qt::KeyboardModifier modifier, Qt::Key key, const char* text)
{
    return {{true, modifierKey, ""},
            {true, key, text, modifier},
            {false, key, text, modifier},
            {false, modifierKey, "", modifier}};
}
