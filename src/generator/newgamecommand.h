#pragma once
// The off-screen new-game command: a push button whose access key, Enter and Space press it at
// once, in the same event, as a click from code does.

#include <QPushButton>

class NewGameCommand : public QPushButton {
    Q_OBJECT
public:
    explicit NewGameCommand(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
