#pragma once
// The automatic-check option right of the board (a bare check box with its caption beside it),
// and the check that runs after every change of a square while it is ticked.

#include <QObject>

class Board;
class QCheckBox;
class QWidget;
class Solution;

class AutoCheck : public QObject {
    Q_OBJECT
public:
    AutoCheck(QWidget* form, const Board& board, const Solution& solution);

    QCheckBox* optionBox() const { return m_box; } // chkAutoCheck

    // Runs after every change of a square's text, once the label and the counter have taken it.
    // Reports a complete, correct board and nothing else.
    void AutoCheckSolution();

signals:
    // The option is ticked and the board is complete and correct.
    void boardSolved();

private:
    void Label4_Click();

    const Board& m_board;
    const Solution& m_solution;
    QCheckBox* m_box = nullptr;
};
