#pragma once
// The pencil pointer option: a bare tick box with its caption beside it; while ticked, the mouse
// pointer over every square label is a pencil.

#include <QCursor>
#include <QObject>

#include <optional>

class Board;
class HotLabel;
class QCheckBox;
class QWidget;

class PencilPointer : public QObject {
    Q_OBJECT
public:
    PencilPointer(QWidget* form, Board& board);

private:
    // Runs whenever the box's value changes, by the player or from code.
    void chkPencil_Click();
    void Label2_Click();

    Board& m_board;
    QCheckBox* m_box = nullptr;      // chkPencil
    HotLabel* m_caption = nullptr;   // Label2
    std::optional<QCursor> m_pencil; // read when the option is first ticked
};
