#pragma once
// Making a new game: the new-game key shows the loading notice and arms a one-shot timer, whose
// tick presses the off-screen new-game command; the command enables and clears the board, draws
// the solution and reveals the level's clues.

#include <QObject>

class Board;
class Clock;
class HotLabel;
class HoverPictures;
class LevelMenu;
class NewGameCommand;
class QTimer;
class QWidget;
class RandomSource;
class Solution;

class NewGame : public QObject {
    Q_OBJECT
public:
    NewGame(QWidget* form, HoverPictures& hover, Board& board, Clock& clock, const LevelMenu& levels,
            Solution& solution, RandomSource& random);

    NewGameCommand* command() const { return m_command; } // cmdNew
    QTimer* timer() const { return m_timer; }             // Timer1
    HotLabel* loadingNotice() const { return m_loading; } // lblLoading

    // Public so that tests can tick the timer without waiting.
    void Timer1_Timer();
    void cmdNew_Click();
    // Reveals the current level's number of clues at random squares, then starts the clock.
    void PlaceGivens();

private:
    void lblNewGame_Click();

    Board& m_board;
    Clock& m_clock;
    const LevelMenu& m_levels;
    Solution& m_solution;
    RandomSource& m_random;
    NewGameCommand* m_command = nullptr;
    QTimer* m_timer = nullptr;
    HotLabel* m_loading = nullptr;
};
