#pragma once
// The main window: the frame and background, the title strip, the quit and print keys, the
// status captions; it composes the subsystems, wires them together and fixes the stacking order.

#include "app/aboutwindow.h"
#include "app/puzzleprinter.h"
#include "common/randomsource.h"
#include "common/solution.h"
#include "controlkit/skinnedwindow.h"
#include "controlkit/windowslot.h"
#include "savedgames/filedialogs.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>

class Board;
class Checking;
class Clock;
class HoverPictures;
class LevelMenu;
class NewGame;
class NumberPad;
class SavedGames;

// What the game takes from outside, replaceable in tests.
struct GameServices {
    std::function<void()> endProgram;         // ends the program at once; by default the event loop with status 0
    std::shared_ptr<PuzzlePrinter> printer;   // the print key's printer; by default the system's print dialog
    std::shared_ptr<RandomSource> random;     // every random choice; by default seeded from the clock
    std::shared_ptr<FileDialogs> fileDialogs; // the load and save keys' dialogs; by default Qt's own
    // A short message the player must acknowledge; by default a message box over the window.
    std::function<void(const QString&)> tellPlayer;
};

class Form1 : public SkinnedWindow {
    Q_OBJECT
public:
    ~Form1() override;

    // Shows the window centred on the screen, as at program start.
    void showCentred();

    HoverPictures& hover() const { return *m_hover; }
    Clock& clock() const { return *m_clock; }
    LevelMenu& levelMenu() const { return *m_levelMenu; }
    Board& board() const { return *m_board; }
    NewGame& newGame() const { return *m_newGame; }
    Checking& checking() const { return *m_checking; }
    Solution& solution() { return m_solution; }
    AboutWindow* aboutWindow() const { return m_about.window(); }

signals:
    // After each paint of the window itself, before its controls are painted over it.
    void painted();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Made by startGame() alone, which completes the window before anything else sees it.
    friend std::unique_ptr<Form1> startGame(GameServices services);
    explicit Form1(GameServices services);
    void buildSquareInputBoxes();

    void buildShell();
    // The window's controls by object name, filed with std::hash: Qt 6.4's seeded qHash of a short
    // string is some 20 times slower, and there are 300 names to file.
    using ControlMap = std::unordered_map<QString, QWidget*>;
    ControlMap controlsByName() const;
    static QWidget* controlNamed(const ControlMap& controls, const QString& name);
    void applyStackingOrder(const ControlMap& controls);
    void applyTabOrder(const ControlMap& controls);
    void endCaptionsAtLines(const ControlMap& controls);
    void Form_Load();

    void Form_MouseMove() override;
    void Form_Click();
    void lblAbout_Click();
    void lblMinimize_Click();
    void lblClose_Click();
    void cmdQuit_Click();
    void cmdPrint_Click();

    GameServices m_services;
    Solution m_solution;
    HoverPictures* m_hover = nullptr;
    Clock* m_clock = nullptr;
    LevelMenu* m_levelMenu = nullptr;
    Board* m_board = nullptr;
    NewGame* m_newGame = nullptr;
    NumberPad* m_numberPad = nullptr;
    Checking* m_checking = nullptr;
    SavedGames* m_savedGames = nullptr;
    WindowSlot<AboutWindow> m_about;
    bool m_backgroundPressed = false;
};
