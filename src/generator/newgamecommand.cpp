#include "generator/newgamecommand.h"

#include <QEvent>

NewGameCommand::NewGameCommand(QWidget* parent)
    : QPushButton(parent)
{
    // Enter presses a focused button only when it may act as the default one.
    setAutoDefault(true);
}

bool NewGameCommand::event(QEvent* event)
{
    // Qt answers an access key with an animated click some 100 ms later, letting other events
    // in between; the game's new-game command is pressed there and then.
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}
