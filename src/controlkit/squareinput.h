#pragma once
// A square's input box as the keyboard rule meets it: a key press carries its character code
// before the character enters the box, every key release is reported, and so are focus moves.
// A character composed with a dead key, a compose sequence or an input method is a keystroke of
// its own: its key press, its entry and a key release at once.

#include "controlkit/twips.h"

#include <QLineEdit>

#include <cstdint>

class SquareInput : public QLineEdit {
    Q_OBJECT
public:
    SquareInput(QWidget* parent, std::string_view name, const Twips& place);

    // Whether a key press yields a character, the only presses the keyboard rule is told of.
    static bool yieldsCharacter(const QKeyEvent& event);

signals:
    void keyPress(std::int16_t keyAscii);
    void keyUp(); // the keyboard rule reads neither the key nor the modifiers
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
};
