#pragma once
// Judging and helping: the check key with its two result windows, the automatic check, and the
// hint, solution and reset keys. The keys' hot areas and highlights belong to the hover
// mechanism; their clicks are handled here.

#include "checking/resultwindow.h"
#include "controlkit/windowslot.h"

#include <QObject>

#include <cstdint>

class AutoCheck;
class Board;
class Clock;
class HoverPictures;
class QWidget;
class RandomSource;
class Solution;

// HintTries reaching this ends a click of the hint key unseen: 999 draws at the most.
inline constexpr std::int16_t HintTryLimit = 1000;

class Checking : public QObject {
    Q_OBJECT
public:
    Checking(QWidget* form, HoverPictures& hover, Board& board, Clock& clock, const Solution& solution,
             RandomSource& random);

    AutoCheck& autoCheck() const { return *m_autoCheck; }
    // The result windows while they are open, or null.
    ResultWindow* correctWindow() const { return m_frmCon.window(); }     // frmCon
    ResultWindow* incorrectWindow() const { return m_frmSorry.window(); } // frmSorry

private:
    void cmdCheck_Click();
    void cmdHint_Click();
    void cmdSolution_Click();
    void cmdReset_Click();
    // A correct board: the clock stops for good, and the correct-solution window comes up.
    void reportCorrectBoard();

    Board& m_board;
    Clock& m_clock;
    const Solution& m_solution;
    RandomSource& m_random;
    AutoCheck* m_autoCheck = nullptr;
    WindowSlot<ResultWindow> m_frmCon{[] { return new ResultWindow(CorrectWindowDesign); }};
    WindowSlot<ResultWindow> m_frmSorry{[] { return new ResultWindow(IncorrectWindowDesign); }};
};
