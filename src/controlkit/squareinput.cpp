#include "controlkit/squareinput.h"

#include "controlkit/inputstate.h"

#include <QAccessible>
#include <QKeyEvent>

namespace {

// Alt with a key is a menu key on the desktop the game was made for: it yields no character
// in a text box. Ctrl+Alt is the AltGr of some keyboards and does type.
bool isAltKey(const QKeyEvent& event)
{
    const auto mods = event.modifiers();
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier);
}

} // namespace

SquareInput::SquareInput(QWidget* parent, std::string_view name, const Twips& place)
    : QLineEdit(parent)
{
    setObjectName(toQString(name));
    setGeometry(place.toPixelRect());
    setAlignment(Qt::AlignCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
}

bool SquareInput::yieldsCharacter(const QKeyEvent& event)
{
    if (event.text().isEmpty() || isAltKey(event))
        return false;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: // X11 gives Delete the text "\x7f"; it is an editing key, not a character
        return false;
    default:
        return true;
    }
}

void SquareInput::keyPressEvent(QKeyEvent* event)
{
    if (yieldsCharacter(*event)) {
        emit keyPress(static_cast<std::int16_t>(event->text().at(0).unicode()));
    } else if (isAltKey(*event) && !event->text().isEmpty()) {
        event->accept(); // nothing enters the box
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SquareInput::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    // A held key repeats its press; its release is reported once, when it really goes up.
    if (event->isAutoRepeat())
        return;
    emit keyUp(event->key(), shiftState(event->modifiers()));
}

void SquareInput::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void SquareInput::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}

void SquareInput::changeEvent(QEvent* event)
{
    // Qt announces every enabling change to accessibility, and builds the box's accessible
    // interface for it even when no tool listens; all 81 boxes change at start-up. Unheard,
    // the change needs only the repaint.
    if (event->type() == QEvent::EnabledChange && !QAccessible::isActive()) {
        update();
        return;
    }
    QLineEdit::changeEvent(event);
}
