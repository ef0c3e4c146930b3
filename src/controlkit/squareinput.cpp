#include "controlkit/squareinput.h"

#include "controlkit/strings.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

// Alt with a key is a menu key on the desktop the game was made for: it yields no character
// in a text box. Ctrl+Alt is the AltGr of some keyboards and does type.
bool isAltKey(const QKeyEvent& event)
{
    const auto mods = event.modifiers();
    return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier);
}

// The code the keyboard rule reads for a character: its first UTF-16 unit, as a signed 16-bit
// number (a character beyond U+FFFF gives its leading surrogate, a negative code).
std::int16_t characterCode(const QString& character)
{
    return static_cast<std::int16_t>(character.at(0).unicode());
}

// The characters of a text, a surrogate pair kept as one.
QStringList charactersOf(const QString& text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        characters << text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return characters;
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
        emit keyPress(characterCode(event->text()));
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
    emit keyUp();
}

void SquareInput::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event); // a composition under way changes no text
        return;
    }
    // The keys that made a composed character may already be up, or be released to another
    // control: the release step comes with the character, so a composed non-digit never stays.
    for (const QString& character : charactersOf(committed)) {
        emit keyPress(characterCode(character));
        QInputMethodEvent entry;
        entry.setCommitString(character);
        QLineEdit::inputMethodEvent(&entry);
        emit keyUp();
    }
    if (!event->preeditString().isEmpty() || !event->attributes().isEmpty()) {
        QInputMethodEvent composing(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composing);
    }
    event->accept();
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
