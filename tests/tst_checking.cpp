// Checking, hints and the solution on the real main window: the CHECK, HINT, SOLUTION and RESET
// keys clicked through the window, the two result windows, and the automatic check.

#include "gamefixture.h"
#include "grids.h"
#include "scriptedrandom.h"

#include "board/boarddesign.h"
#include "board/clock.h"
#include "checking/autocheck.h"
#include "checking/checking.h"
#include "checking/checkingdesign.h"
#include "controlkit/colors.h"
#include "controlkit/pictures.h"
#include "controlkit/squareinput.h"
#include "controlkit/strings.h"
#include "generator/levelmenu.h"
#include "generator/newgame.h"

#include <QCheckBox>
#include <QPointer>
#include <QScreen>

#include <cstdlib>
#include <string_view>

namespace {

// The puzzle of every test: Grid, with these clues given; they hold neither 1 nor 2, so the
// swapped grid keeps them.
const QList<int> Clues{3, 5, 13, 24, 31, 39, 41, 45, 57, 66, 71, 81};
constexpr int LastSquare = 80;  // a player square left for last
constexpr int OtherSquare = 23; // another player square
constexpr int SwapChanged = 1;  // a player square the swap changes

char gridDigit(std::string_view grid, int n)
{
    return grid[std::size_t(n - 1)];
}
QString digitText(std::string_view grid, int n)
{
    return QString(QLatin1Char(gridDigit(grid, n)));
}

const QString CheckKey = QStringLiteral("cmdCheck");
const QString HintKey = QStringLiteral("cmdHint");
const QString SolutionKey = QStringLiteral("cmdSolution");
const QString ResetKey = QStringLiteral("cmdReset");

enum class ClockState { Running, Paused, Stopped };

QString stoppedClock(const QString& time)
{
    return QStringLiteral("%1, standing, pause key disabled II in Arial Black").arg(time);
}

QPoint centreOf(const Twips& place)
{
    return place.toPixelRect().center();
}

struct CheckingGame {
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    GameFixture game{random};

    [[nodiscard]] bool show() const { return game.show(); }

    Board& board() const { return game.board(); }
    Clock& clock() const { return game.form->clock(); }
    Checking& checking() const { return game.form->checking(); }
    ResultWindow* correct() const { return checking().correctWindow(); }
    ResultWindow* incorrect() const { return checking().incorrectWindow(); }
    QCheckBox* autoCheckBox() const { return checking().autoCheck().optionBox(); }

    // The board as a new game leaves it: the grid drawn, the clues revealed, the clock from 0.
    void startPuzzle(std::string_view grid = Grid, const QList<int>& clues = Clues) const
    {
        board().EnableAllSquares();
        board().ClearBoard();
        game.form->solution() = solutionOf(grid);
        for (int n : clues)
            board().RevealSquare(n);
        clock().StartClock(0);
    }

    // Writes the digits of `grid` into every player square but those in `open`.
    void fillPlayerSquares(std::string_view grid = Grid, const QList<int>& open = {}) const
    {
        for (int n = 1; n <= SquareCount; ++n) {
            if (!board().isGiven(n) && !open.contains(n))
                board().setText(n, digitText(grid, n));
        }
    }

    void clickKey(const QString& key) const { game.clickOn(key); }

    // The player types one character into square n.
    void type(int n, QChar c) const
    {
        game.clickSquare(n);
        game.typeKey(Qt::Key(c.toUpper().unicode()), QString(c));
    }

    void enter(ClockState state, std::int16_t seconds) const
    {
        clock().StartClock(seconds);
        if (state == ClockState::Paused)
            game.clickOn(QStringLiteral("lblPlay"));
        if (state == ClockState::Stopped)
            clock().StopClock();
    }

    QString clockState() const
    {
        const HotLabel* key = clock().pauseKey();
        return QStringLiteral("%1, %2, pause key %3 %4 in %5")
            .arg(clock().timeLabel()->text(),
                 clock().isRunning() ? QStringLiteral("running") : QStringLiteral("standing"),
                 key->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"), key->text(),
                 key->fontName());
    }

    // Each square as the player sees it: text, and G for a grey given or P for a red player square.
    QStringList squares() const
    {
        QStringList all;
        for (int n = 1; n <= SquareCount; ++n) {
            const bool grey = digitColor(board(), n) == gameColor(GivenDigitColor);
            all << QStringLiteral("%1:").arg(n) + board().label(n)->text() + QLatin1Char(board().isGiven(n) ? 'g' : 'p')
                       + QLatin1Char(grey ? 'G' : 'P');
        }
        return all;
    }
    QString counter() const { return board().numbersLeftLabel()->text(); }

    QStringList resultWindowsShown() const
    {
        QStringList shown;
        for (const ResultWindow* w : {incorrect(), correct()}) {
            if (w && w->isVisible())
                shown << w->objectName();
        }
        return shown;
    }
};

QWidget* closeHover(const QWidget* window)
{
    return window->findChild<QWidget*>(QStringLiteral("imgClose"));
}
QWidget* closeKey(const QWidget* window)
{
    return window->findChild<QWidget*>(QStringLiteral("lblClose"));
}

void moveIn(QWidget* window, QPoint p)
{
    QTest::mouseMove(window->windowHandle(), p);
}

// The window's margins to the screen's free area are equal on both sides, to the pixel.
bool centredOnScreen(const QWidget* window)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window->geometry();
    const int left = frame.left() - screen.left();
    const int right = screen.right() - frame.right();
    const int top = frame.top() - screen.top();
    const int bottom = screen.bottom() - frame.bottom();
    return std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1;
}

// Pixels of `shot` inside `area` that differ from `picture` drawn at the area's top left.
int differingPixels(const QImage& shot, const QImage& picture, const QRect& area)
{
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            differing += shot.pixel(x, y) != picture.pixel(x - area.left(), y - area.top());
    }
    return differing;
}

} // namespace

Q_DECLARE_METATYPE(ClockState)

class TestChecking : public QObject {
    Q_OBJECT
private slots:

    // The check key
    void checkBeforeAGame();
    void incorrectBoard_data();
    void incorrectBoard();
    void correctBoard_data();
    void correctBoard();
    void checkedTwice();
    void bothWindowsOpenTheLaterInFront();
    void checkAfterANewGameAndTheSolutionKey();

    // The result windows
    void builtFromTheirDesign_data();
    void builtFromTheirDesign();
    void firstFrameIsThePicture_data();
    void firstFrameIsThePicture();
    void shownAgainComesToTheFront();
    void closedAndBuiltAgain();
    void closeHighlight_data();
    void closeHighlight();
    void keysDoNothing_data();
    void keysDoNothing();
    void backgroundClicksDoNothing();
    void windowsEndWithTheGame();

    // The automatic check
    void autoCheckOff_data();
    void autoCheckOff();
    void autoCheckReportsTheLastWrite_data();
    void autoCheckReportsTheLastWrite();
    void autoCheckStaysQuiet_data();
    void autoCheckStaysQuiet();
    void tickingOnASolvedBoardShowsNothing_data();
    void tickingOnASolvedBoardShowsNothing();
    void autoCheckShowsTheWindowAgain();

    // The hint key
    void hintBeforeAGame();
    void hintRevealsAnEmptySquare_data();
    void hintRevealsAnEmptySquare();
    void hintFindsNoEmptySquare();
    void hintKeepsTheSelection();
    void openMenuCoversTheHintKey();

    // The solution key
    void solutionBeforeAGame();
    void solutionFillsTheBoard_data();
    void solutionFillsTheBoard();
    void solutionOnASolvedBoardShowsNoWindowAgain();

    // The reset key
    void resetBeforeAGame();
    void resetEmptiesThePlayerSquares_data();
    void resetEmptiesThePlayerSquares();
    void resetKeepsTheFocusedSquare();
};

// ---- The check key ----

void TestChecking::checkBeforeAGame()
{
    CheckingGame g;
    QVERIFY(g.show());
    const QStringList squares = g.squares();
    const QString clock = g.clockState();
    g.clickKey(CheckKey);
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmSorry"});
    QCOMPARE(g.squares(), squares);
    QCOMPARE(g.clockState(), clock);
}

void TestChecking::incorrectBoard_data()
{
    QTest::addColumn<QString>("defect");
    QTest::addColumn<ClockState>("clock");
    for (const char* defect : {"one empty square", "one wrong digit", "a letter", "a number other than the digit",
                               "another grid changing a clue"}) {
        QTest::addRow("%s, clock running", defect) << defect << ClockState::Running;
        QTest::addRow("%s, clock paused", defect) << defect << ClockState::Paused;
    }
    QTest::newRow("one wrong digit, clock stopped") << "one wrong digit" << ClockState::Stopped;
}

// Any board but a solved one gets the incorrect-solution window, and the clock stays as it was.
void TestChecking::incorrectBoard()
{
    QFETCH(QString, defect);
    QFETCH(ClockState, clock);
    CheckingGame g;
    QVERIFY(g.show());
    if (defect == QLatin1String("another grid changing a clue")) {
        // Square 1 holds a 1 in the grid and a 2 in the swapped one; here it is a clue.
        g.startPuzzle(Grid, QList<int>(Clues) << SwapChanged);
        g.fillPlayerSquares(SwappedGrid);
        g.board().setText(SwapChanged, digitText(SwappedGrid, SwapChanged)); // over the clue, as the pad can
    } else {
        g.startPuzzle();
        g.fillPlayerSquares();
    }
    if (defect == QLatin1String("one empty square"))
        g.board().setText(LastSquare, QString());
    if (defect == QLatin1String("one wrong digit"))
        g.board().setText(LastSquare, QStringLiteral("1"));
    if (defect == QLatin1String("a letter"))
        g.board().setText(LastSquare, QStringLiteral("x"));
    if (defect == QLatin1String("a number other than the digit"))
        g.board().setText(LastSquare, digitText(Grid, LastSquare) + QStringLiteral(".5"));
    g.enter(clock, 17);
    const QString clockBefore = g.clockState();
    const QStringList squares = g.squares();

    g.clickKey(CheckKey);
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmSorry"});
    QCOMPARE(g.clockState(), clockBefore);
    QCOMPARE(g.squares(), squares);
}

void TestChecking::correctBoard_data()
{
    QTest::addColumn<ClockState>("clock");
    QTest::addColumn<bool>("otherGrid"); // a grid of the rules other than the drawn one
    QTest::newRow("clock running") << ClockState::Running << false;
    QTest::newRow("clock paused") << ClockState::Paused << false;
    QTest::newRow("clock stopped") << ClockState::Stopped << false;
    QTest::newRow("another grid keeping the clues, clock running") << ClockState::Running << true;
}

void TestChecking::correctBoard()
{
    QFETCH(ClockState, clock);
    QFETCH(bool, otherGrid);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares(otherGrid ? SwappedGrid : Grid);
    g.enter(clock, 42);
    const QStringList squares = g.squares();

    g.clickKey(CheckKey);
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmCon"});
    QCOMPARE(g.clockState(), stoppedClock(QStringLiteral("42 s")));
    QCOMPARE(g.squares(), squares);
    // The squares stay open to the player.
    QVERIFY(g.board().input(LastSquare)->isEnabled());
}

void TestChecking::checkedTwice()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares();
    g.clickKey(CheckKey);
    QPointer<ResultWindow> first = g.correct();
    QVERIFY(first);
    g.game.form->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(g.game.form->isActiveWindow(), WaitMs);

    g.clickKey(CheckKey);
    QCOMPARE(g.correct(), first.data());
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmCon"});
    QTRY_VERIFY_WITH_TIMEOUT(first->isActiveWindow(), WaitMs);

    // A change after the correct answer: incorrect now, and the clock stays stopped.
    g.board().setText(LastSquare, QStringLiteral("1"));
    g.clickKey(CheckKey);
    QCOMPARE(g.resultWindowsShown(), (QStringList{"frmSorry", "frmCon"}));
    QCOMPARE(g.clockState(), stoppedClock(QStringLiteral("0 s")));
}

void TestChecking::bothWindowsOpenTheLaterInFront()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares(Grid, {LastSquare});
    g.clickKey(CheckKey);
    QPointer<ResultWindow> sorry = g.incorrect();
    QTRY_VERIFY_WITH_TIMEOUT(sorry->isActiveWindow(), WaitMs);

    g.board().setText(LastSquare, digitText(Grid, LastSquare));
    g.clickKey(CheckKey);
    QPointer<ResultWindow> con = g.correct();
    QCOMPARE(g.resultWindowsShown(), (QStringList{"frmSorry", "frmCon"}));
    QTRY_VERIFY_WITH_TIMEOUT(con->isActiveWindow(), WaitMs);

    // Shown again, the earlier one comes to the front as the same window.
    g.board().setText(LastSquare, QString());
    g.clickKey(CheckKey);
    QCOMPARE(g.incorrect(), sorry.data());
    QTRY_VERIFY_WITH_TIMEOUT(sorry->isActiveWindow(), WaitMs);
    QVERIFY(con->isVisible());
}

// The drawn grid, not a planted one: a new game, the solution key, then the check.
void TestChecking::checkAfterANewGameAndTheSolutionKey()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.game.form->newGame().cmdNew_Click();
    g.clickKey(CheckKey);
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmSorry"});
    g.clickKey(SolutionKey);
    g.clickKey(CheckKey);
    QCOMPARE(g.resultWindowsShown(), (QStringList{"frmSorry", "frmCon"}));
}

// ---- The result windows ----

void TestChecking::builtFromTheirDesign_data()
{
    QTest::addColumn<bool>("correctBoard");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("correct") << true << "frmCon"
                             << "Your solution is correct!";
    QTest::newRow("incorrect") << false << "frmSorry"
                               << "Your solution is incorrect!";
}

void TestChecking::builtFromTheirDesign()
{
    QFETCH(bool, correctBoard);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    if (correctBoard)
        g.fillPlayerSquares();
    g.clickKey(CheckKey);
    ResultWindow* w = correctBoard ? g.correct() : g.incorrect();
    QVERIFY(w);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), QSize(470, 201));
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->isWindow());
    QVERIFY(!w->parentWidget());
    QVERIFY(centredOnScreen(w));
    // No icon: the window hands the window system none, though the main window has one.
    QVERIFY(w->windowHandle()->icon().isNull());
    QVERIFY(!g.game.form->windowHandle()->icon().isNull());
    QCOMPARE(closeKey(w)->geometry(), QRect(182, 136, 104, 35));
    QCOMPARE(closeHover(w)->geometry(), closeKey(w)->geometry().adjusted(-1, -1, 1, 1));
    QVERIFY(!closeHover(w)->isVisible());
    // Nothing in the window can take the focus.
    for (const QWidget* child : w->findChildren<QWidget*>())
        QCOMPARE(child->focusPolicy(), Qt::NoFocus);
    QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), WaitMs);
    QCOMPARE(w->focusWidget(), nullptr);
}

void TestChecking::firstFrameIsThePicture_data()
{
    QTest::addColumn<bool>("correctBoard");
    QTest::addColumn<QString>("picture");
    QTest::newRow("correct") << true << toQString(CorrectPicture);
    QTest::newRow("incorrect") << false << toQString(IncorrectPicture);
}

// Every pixel of the window is its picture's; with the pointer on CLOSE, the highlighted key
// lies over it at its place.
void TestChecking::firstFrameIsThePicture()
{
    QFETCH(bool, correctBoard);
    QFETCH(QString, picture);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    if (correctBoard)
        g.fillPlayerSquares();
    g.clickKey(CheckKey);
    ResultWindow* w = correctBoard ? g.correct() : g.incorrect();
    QVERIFY(QTest::qWaitForWindowExposed(w, WaitMs));

    const QImage background = gamePicture(picture.toStdString()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(background.size(), ResultPixels);
    QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), ResultPixels);
    QCOMPARE(differingPixels(shot, background, shot.rect()), 0);

    moveIn(w, centreOf(ResultCloseKeyPlace));
    shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage hover = gamePicture(CloseHoverPicture).convertToFormat(QImage::Format_RGB32);
    const QRect hoverPlace = ResultCloseHoverPlace.toPixelRect();
    QCOMPARE(hover.size(), hoverPlace.size());
    QCOMPARE(differingPixels(shot, hover, hoverPlace), 0);
    // The highlight differs from the plain key, so the comparison above saw it.
    QVERIFY(differingPixels(shot, background, hoverPlace) > 0);
}

void TestChecking::shownAgainComesToTheFront()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.clickKey(CheckKey);
    ResultWindow* w = g.incorrect();
    moveIn(w, centreOf(ResultCloseKeyPlace));
    QVERIFY(closeHover(w)->isVisible());
    // Wherever it stands now, showing it again does not place it anew.
    w->move(w->pos() + QPoint(25, 15));
    const QPoint place = w->pos();
    g.game.form->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(g.game.form->isActiveWindow(), WaitMs);

    g.clickKey(CheckKey);
    QCOMPARE(g.incorrect(), w);
    QCOMPARE(w->pos(), place);
    QVERIFY(closeHover(w)->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), WaitMs);
}

void TestChecking::closedAndBuiltAgain()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.clickKey(CheckKey);
    QPointer<ResultWindow> first = g.incorrect();
    first->move(first->pos() + QPoint(40, 30));
    moveIn(first, centreOf(ResultCloseKeyPlace));
    QVERIFY(closeHover(first)->isVisible());
    QTest::mouseClick(first->windowHandle(), Qt::LeftButton, {}, centreOf(ResultCloseKeyPlace));
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), WaitMs);
    QCOMPARE(g.incorrect(), nullptr);
    QCOMPARE(g.game.endRequests, 0);
    QVERIFY(g.game.form->isVisible());

    g.clickKey(CheckKey);
    ResultWindow* again = g.incorrect();
    QVERIFY(again);
    QVERIFY(centredOnScreen(again));
    QVERIFY(!closeHover(again)->isVisible());
}

void TestChecking::closeHighlight_data()
{
    QTest::addColumn<QList<QPoint>>("path"); // points in the result window; (-1, -1): onto the main window
    QTest::addColumn<bool>("highlighted");
    const QPoint key = centreOf(ResultCloseKeyPlace);
    const QPoint background(60, 100);
    const QRect hover = ResultCloseHoverPlace.toPixelRect();
    const QPoint offMain(-1, -1);
    QTest::newRow("over CLOSE") << QList<QPoint>{key} << true;
    QTest::newRow("then the background") << QList<QPoint>{key, background} << false;
    QTest::newRow("then the highlight's own rim") << QList<QPoint>{key, {key.x(), hover.top()}} << true;
    QTest::newRow("then out onto the main window") << QList<QPoint>{key, offMain} << true;
    QTest::newRow("the rim while no highlight shows") << QList<QPoint>{{key.x(), hover.top()}} << false;
    QTest::newRow("background, CLOSE, background, CLOSE") << QList<QPoint>{background, key, background, key} << true;
}

void TestChecking::closeHighlight()
{
    QFETCH(QList<QPoint>, path);
    QFETCH(bool, highlighted);
    CheckingGame g;
    QVERIFY(g.show());
    g.clickKey(CheckKey);
    ResultWindow* w = g.incorrect();
    for (const QPoint& p : path) {
        if (p == QPoint(-1, -1))
            g.game.moveTo({20, 300});
        else
            moveIn(w, p);
    }
    QCOMPARE(closeHover(w)->isVisible(), highlighted);
}

void TestChecking::keysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "\x1b";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
    QTest::newRow("Space") << int(Qt::Key_Space) << " ";
    QTest::newRow("digit") << int(Qt::Key_5) << "5";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t";
}

void TestChecking::keysDoNothing()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.game.clickSquare(OtherSquare); // a key that leaked to the main window would write here
    g.clickKey(CheckKey);
    ResultWindow* w = g.incorrect();
    QTRY_VERIFY_WITH_TIMEOUT(w->isActiveWindow(), WaitMs);
    const QStringList squares = g.squares();
    const QPoint place = w->pos();

    QTest::sendKeyEvent(QTest::Press, w->windowHandle(), Qt::Key(key), text, {});
    QTest::sendKeyEvent(QTest::Release, w->windowHandle(), Qt::Key(key), text, {});
    QTest::keyClick(w, Qt::Key(key), Qt::AltModifier);
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), place);
    QCOMPARE(w->focusWidget(), nullptr);
    QCOMPARE(g.squares(), squares);
    QCOMPARE(g.game.endRequests, 0);
}

void TestChecking::backgroundClicksDoNothing()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.clickKey(CheckKey);
    ResultWindow* w = g.incorrect();
    const QPoint place = w->pos();
    const QRect key = ResultCloseKeyPlace.toPixelRect();
    for (const QPoint p : {QPoint(5, 5), QPoint(235, 60), QPoint(key.left() - 1, key.center().y()), QPoint(465, 196)}) {
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, p);
    }
    // No drag strip: a press held and moved leaves the window where it is.
    GameFixture::drag(w, {235, 20}, {60, 40});
    QVERIFY(w->isVisible());
    QCOMPARE(g.incorrect(), w);
    QCOMPARE(w->pos(), place);
}

void TestChecking::windowsEndWithTheGame()
{
    QPointer<ResultWindow> con;
    QPointer<ResultWindow> sorry;
    {
        CheckingGame g;
        QVERIFY(g.show());
        g.startPuzzle();
        g.clickKey(CheckKey);
        g.fillPlayerSquares();
        g.clickKey(CheckKey);
        con = g.correct();
        sorry = g.incorrect();
        QVERIFY(con && sorry);
    }
    QVERIFY(con.isNull());
    QVERIFY(sorry.isNull());
}

// ---- The automatic check ----

void TestChecking::autoCheckOff_data()
{
    QTest::addColumn<Qt::CheckState>("option");
    QTest::newRow("unticked") << Qt::Unchecked;
    QTest::newRow("greyed") << Qt::PartiallyChecked;
}

void TestChecking::autoCheckOff()
{
    QFETCH(Qt::CheckState, option);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares(Grid, {LastSquare});
    g.autoCheckBox()->setCheckState(option);
    g.type(LastSquare, QLatin1Char(gridDigit(Grid, LastSquare)));
    QCOMPARE(g.board().text(LastSquare), digitText(Grid, LastSquare));
    QVERIFY(g.resultWindowsShown().isEmpty());
    QVERIFY(g.clock().isRunning());
}

void TestChecking::autoCheckReportsTheLastWrite_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<ClockState>("clock");
    for (const char* how : {"typed", "pad", "hint", "solution key", "another grid typed"})
        QTest::addRow("%s", how) << how << ClockState::Running;
    QTest::newRow("typed, clock paused") << "typed" << ClockState::Paused;
}

void TestChecking::autoCheckReportsTheLastWrite()
{
    QFETCH(QString, how);
    QFETCH(ClockState, clock);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    const std::string_view grid = how == QLatin1String("another grid typed") ? SwappedGrid : Grid;
    g.fillPlayerSquares(grid, {LastSquare, OtherSquare});
    g.game.clickOn(QStringLiteral("Label4")); // the caption ticks the box
    QVERIFY(g.autoCheckBox()->isChecked());
    g.board().setText(OtherSquare, digitText(grid, OtherSquare));
    QVERIFY(g.resultWindowsShown().isEmpty()); // one square still empty
    g.enter(clock, 9);

    if (how == QLatin1String("typed") || how == QLatin1String("another grid typed")) {
        g.type(LastSquare, QLatin1Char(gridDigit(grid, LastSquare)));
    } else if (how == QLatin1String("pad")) {
        g.game.clickSquare(LastSquare);
        g.game.clickOn(QStringLiteral("cmd%1").arg(gridDigit(grid, LastSquare)));
    } else if (how == QLatin1String("hint")) {
        g.random->append(ScriptedRandom::valueFor(LastSquare, SquareCount));
        g.clickKey(HintKey);
    } else {
        g.clickKey(SolutionKey);
    }
    QCOMPARE(g.board().text(LastSquare), digitText(grid, LastSquare));
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmCon"});
    QCOMPARE(g.clockState(), stoppedClock(QStringLiteral("9 s")));
}

void TestChecking::autoCheckStaysQuiet_data()
{
    QTest::addColumn<QString>("last");  // what stands in the last square at the end
    QTest::addColumn<bool>("heldDown"); // a typed key still down, or a text pasted
    QTest::newRow("a wrong digit") << "1" << false;
    QTest::newRow("a letter held down") << "x" << true;
    QTest::newRow("a blank") << " " << false;
    QTest::newRow("two digits") << "11" << false;
}

// A full board that is not solved: nothing is reported, not even an incorrect board.
void TestChecking::autoCheckStaysQuiet()
{
    QFETCH(QString, last);
    QFETCH(bool, heldDown);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares(Grid, {LastSquare});
    g.autoCheckBox()->setChecked(true);
    g.enter(ClockState::Running, 5);
    const QString clock = g.clockState();
    if (heldDown) {
        g.game.clickSquare(LastSquare);
        g.game.keyEvent(true, Qt::Key(last.toUpper().front().unicode()), last);
    } else {
        g.board().setText(LastSquare, last);
    }
    QCOMPARE(g.board().text(LastSquare), last);
    QCOMPARE(g.counter(), QStringLiteral("0"));
    QVERIFY(g.resultWindowsShown().isEmpty());
    QCOMPARE(g.clockState(), clock);
}

void TestChecking::tickingOnASolvedBoardShowsNothing_data()
{
    QTest::addColumn<QString>("tickedBy");
    QTest::newRow("caption") << "Label4";
    QTest::newRow("box") << "chkAutoCheck";
}

void TestChecking::tickingOnASolvedBoardShowsNothing()
{
    QFETCH(QString, tickedBy);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares();
    g.game.clickOn(tickedBy);
    QVERIFY(g.autoCheckBox()->isChecked());
    QVERIFY(g.resultWindowsShown().isEmpty());
    QVERIFY(g.clock().isRunning());

    // The next change that leaves the board solved reports it.
    g.type(OtherSquare, QLatin1Char(gridDigit(Grid, OtherSquare)));
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmCon"});
    QVERIFY(!g.clock().isRunning());

    // The caption unticks it again, and no check runs then either.
    g.game.clickOn(QStringLiteral("Label4"));
    QVERIFY(!g.autoCheckBox()->isChecked());
}

// Once reported, every change that leaves the board solved reports it again: a closed window
// is built anew, an open one comes to the front.
void TestChecking::autoCheckShowsTheWindowAgain()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares(Grid, {LastSquare});
    g.autoCheckBox()->setChecked(true);
    const QChar digit = QLatin1Char(gridDigit(Grid, LastSquare));
    g.type(LastSquare, digit);
    QPointer<ResultWindow> first = g.correct();
    QVERIFY(first);

    g.game.form->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(g.game.form->isActiveWindow(), WaitMs);
    g.type(LastSquare, digit);
    QCOMPARE(g.correct(), first.data());
    QTRY_VERIFY_WITH_TIMEOUT(first->isActiveWindow(), WaitMs);

    moveIn(first, centreOf(ResultCloseKeyPlace));
    QTest::mouseClick(first->windowHandle(), Qt::LeftButton, {}, centreOf(ResultCloseKeyPlace));
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), WaitMs);
    // Closing the window or writing a wrong digit never starts the clock again.
    g.type(LastSquare, QLatin1Char('1'));
    QVERIFY(g.resultWindowsShown().isEmpty());
    g.type(LastSquare, digit);
    ResultWindow* again = g.correct();
    QVERIFY(again);
    QVERIFY(!closeHover(again)->isVisible());
    QCOMPARE(g.clockState(), stoppedClock(QStringLiteral("0 s")));
}

// ---- The hint key ----

void TestChecking::hintBeforeAGame()
{
    CheckingGame g;
    QVERIFY(g.show());
    const QStringList squares = g.squares();
    g.clickKey(HintKey);
    QCOMPARE(g.random->draws(), 0);
    QCOMPARE(g.squares(), squares);
    QCOMPARE(g.counter(), QStringLiteral("81"));
}

void TestChecking::hintRevealsAnEmptySquare_data()
{
    QTest::addColumn<QList<int>>("draws"); // the squares drawn, in order
    QTest::addColumn<QString>("openText"); // what stands in the last drawn square first
    QTest::addColumn<int>("counterChange");
    // Squares 3 (a clue) and 23 (filled by the player) count as filled.
    QTest::newRow("first draw empty") << QList<int>{LastSquare} << "" << -1;
    QTest::newRow("a clue and a filled square passed over") << QList<int>{3, OtherSquare, 3, LastSquare} << "" << -1;
    QTest::newRow("one blank counts as empty") << QList<int>{OtherSquare, LastSquare} << " " << 0;
}

void TestChecking::hintRevealsAnEmptySquare()
{
    QFETCH(QList<int>, draws);
    QFETCH(QString, openText);
    QFETCH(int, counterChange);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.board().setText(OtherSquare, QStringLiteral("9")); // wrong, and never corrected
    g.board().setText(LastSquare, openText);
    g.enter(ClockState::Running, 3);
    QStringList squares = g.squares();
    const QString clock = g.clockState();
    const int counter = g.counter().toInt();
    for (int n : draws)
        g.random->append(ScriptedRandom::valueFor(n, SquareCount));
    const std::int64_t drawsBefore = g.random->draws();

    g.clickKey(HintKey);
    QCOMPARE(g.random->draws() - drawsBefore, draws.size());
    QVERIFY(g.random->reseededBeforeEveryDraw());
    squares[LastSquare - 1] = QStringLiteral("%1:%2gG").arg(LastSquare).arg(digitText(Grid, LastSquare));
    QCOMPARE(g.squares(), squares);
    QCOMPARE(g.counter().toInt(), counter + counterChange);
    QCOMPARE(g.clockState(), clock);
    QVERIFY(g.resultWindowsShown().isEmpty());
}

// Every square counts as filled: 999 draws, each after a reseed, and nothing changes.
void TestChecking::hintFindsNoEmptySquare()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares();
    g.board().setText(OtherSquare, QStringLiteral("  ")); // two blanks are a filled square
    g.board().setText(LastSquare, QStringLiteral("x"));
    const QStringList squares = g.squares();
    const std::int64_t drawsBefore = g.random->draws();
    g.clickKey(HintKey);
    QCOMPARE(g.random->draws() - drawsBefore, HintTryLimit - 1);
    QVERIFY(g.random->reseededBeforeEveryDraw());
    QCOMPARE(g.squares(), squares);
}

// The square the player has selected keeps its flag when a hint makes it a given. Its focus
// goes to the window itself, not on along the chain: the square after it is a player square,
// which would take the focus and the selection. A given emptied by the pad counts as empty
// and gets its digit back.
void TestChecking::hintKeepsTheSelection()
{
    constexpr int Hinted = LastSquare - 1; // followed by a player square
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares(Grid, {Hinted});
    QVERIFY(!g.board().isGiven(Hinted + 1));
    g.game.clickSquare(Hinted);
    g.random->append(ScriptedRandom::valueFor(Hinted, SquareCount));
    g.clickKey(HintKey);
    QCOMPARE(selectedSquares(g.board()), QList<int>{Hinted});
    QVERIFY(g.board().isGiven(Hinted));
    QCOMPARE(QApplication::focusWidget(), g.game.form.get());
    QVERIFY(opaqueLabels(g.board()).isEmpty());

    // The pad still writes into the selected square, a given now: it empties it.
    g.game.clickOn(QStringLiteral("cmdNothing"));
    QCOMPARE(g.board().text(Hinted), QString());
    QCOMPARE(g.board().text(Hinted + 1), digitText(Grid, Hinted + 1));
    g.random->append(ScriptedRandom::valueFor(Hinted, SquareCount));
    g.clickKey(HintKey);
    QCOMPARE(g.board().text(Hinted), digitText(Grid, Hinted));
    QVERIFY(g.board().isGiven(Hinted));
    QCOMPARE(digitColor(g.board(), Hinted), gameColor(GivenDigitColor));
}

// The open level menu lies over every pixel of the hint key: a click there picks a level.
void TestChecking::openMenuCoversTheHintKey()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.game.clickOn(QStringLiteral("Label1"));
    QVERIFY(g.game.form->levelMenu().isOpen());
    const QRect hint = g.game.placeOf(HintKey);
    for (int y = hint.top(); y <= hint.bottom(); ++y) {
        for (int x = hint.left(); x <= hint.right(); ++x) {
            const QString over = g.game.nameAt({x, y});
            if (over != QLatin1String("lblVeryEasy") && over != QLatin1String("lblEasy"))
                QFAIL(qPrintable(QStringLiteral("%1 at %2, %3").arg(over).arg(x).arg(y)));
        }
    }
    const QStringList squares = g.squares();
    g.clickKey(HintKey);
    QCOMPARE(g.random->draws(), 0);
    QCOMPARE(g.squares(), squares);
    QVERIFY(!g.game.form->levelMenu().isOpen());
    QCOMPARE(g.game.form->levelMenu().Difficulty(), QStringLiteral("Easy")); // its middle lies under "Easy"
}

// ---- The solution key ----

void TestChecking::solutionBeforeAGame()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.clickKey(ResetKey); // the clock runs before any game
    const QStringList squares = g.squares();
    const QString clock = g.clockState();
    g.autoCheckBox()->setChecked(true);
    g.clickKey(SolutionKey);
    QCOMPARE(g.squares(), squares);
    QCOMPARE(g.clockState(), clock);
    QVERIFY(g.resultWindowsShown().isEmpty());
}

void TestChecking::solutionFillsTheBoard_data()
{
    QTest::addColumn<ClockState>("clock");
    QTest::newRow("clock running") << ClockState::Running;
    QTest::newRow("clock paused") << ClockState::Paused;
    QTest::newRow("clock stopped") << ClockState::Stopped;
}

void TestChecking::solutionFillsTheBoard()
{
    QFETCH(ClockState, clock);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    // A wrong entry, a clue the pad emptied, an empty square; and a window left open.
    g.board().setText(OtherSquare, QStringLiteral("9"));
    g.game.clickSquare(LastSquare);
    g.board().RevealSquare(LastSquare);
    g.game.clickOn(QStringLiteral("cmdNothing"));
    QCOMPARE(g.board().text(LastSquare), QString());
    g.clickKey(CheckKey);
    g.enter(clock, 12);
    g.game.form->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(g.game.form->isActiveWindow(), WaitMs);
    const QList<int> selected = selectedSquares(g.board());
    const QString focus = focusName();

    g.clickKey(SolutionKey);
    QStringList expected;
    for (int n = 1; n <= SquareCount; ++n) {
        const bool given = Clues.contains(n) || n == LastSquare;
        expected << QStringLiteral("%1:").arg(n) + digitText(Grid, n) + QLatin1String(given ? "gG" : "pP");
    }
    QCOMPARE(g.squares(), expected);
    QCOMPARE(g.counter(), QStringLiteral("0"));
    QCOMPARE(g.clockState(), stoppedClock(QStringLiteral("12 s")));
    QCOMPARE(selectedSquares(g.board()), selected);
    QCOMPARE(focusName(), focus);
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmSorry"}); // left open, and no other shown

    g.clickKey(CheckKey);
    QCOMPARE(g.resultWindowsShown(), (QStringList{"frmSorry", "frmCon"}));
}

// A write that leaves a square's text as it was is no change: on a board equal to the
// solution the solution key writes nothing new, and the automatic check does not run.
void TestChecking::solutionOnASolvedBoardShowsNoWindowAgain()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares();
    g.autoCheckBox()->setChecked(true);
    g.clickKey(SolutionKey);
    QVERIFY(g.resultWindowsShown().isEmpty());
    QVERIFY(!g.clock().isRunning());

    // One square different: its write completes the board again and reports it.
    g.board().setText(LastSquare, QString());
    g.clickKey(SolutionKey);
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmCon"});
}

// ---- The reset key ----

void TestChecking::resetBeforeAGame()
{
    CheckingGame g;
    QVERIFY(g.show());
    const QStringList squares = g.squares();
    g.clickKey(ResetKey);
    QCOMPARE(g.squares(), squares);
    QCOMPARE(g.counter(), QStringLiteral("81"));
    QCOMPARE(g.clockState(), QStringLiteral("0 s, running, pause key enabled II in Arial Black"));
    g.clock().Timer2_Timer();
    QCOMPARE(g.clock().timeLabel()->text(), QStringLiteral("1 s"));
}

void TestChecking::resetEmptiesThePlayerSquares_data()
{
    QTest::addColumn<ClockState>("clock");
    QTest::addColumn<bool>("afterSolution");
    QTest::newRow("clock running") << ClockState::Running << false;
    QTest::newRow("clock paused") << ClockState::Paused << false;
    QTest::newRow("after the solution key") << ClockState::Running << true;
}

void TestChecking::resetEmptiesThePlayerSquares()
{
    QFETCH(ClockState, clock);
    QFETCH(bool, afterSolution);
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.fillPlayerSquares(Grid, {LastSquare});
    g.board().setText(OtherSquare, QStringLiteral(" "));
    g.random->append(ScriptedRandom::valueFor(LastSquare, SquareCount));
    g.clickKey(HintKey); // square 80 becomes a given and stays one
    g.autoCheckBox()->setChecked(true);
    g.board().setText(OtherSquare, digitText(Grid, OtherSquare)); // solved: reported once
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmCon"});
    g.enter(clock, 30);
    if (afterSolution)
        g.clickKey(SolutionKey);

    g.clickKey(ResetKey);
    QStringList expected;
    int empty = 0;
    for (int n = 1; n <= SquareCount; ++n) {
        const bool given = Clues.contains(n) || n == LastSquare;
        empty += !given;
        expected << QStringLiteral("%1:").arg(n)
                        + (given ? digitText(Grid, n) + QLatin1String("gG") : QStringLiteral("pP"));
    }
    QCOMPARE(g.squares(), expected);
    QCOMPARE(g.counter(), QString::number(empty));
    QCOMPARE(g.clockState(), QStringLiteral("0 s, running, pause key enabled II in Arial Black"));
    QCOMPARE(g.resultWindowsShown(), QStringList{"frmCon"}); // left open, nothing new shown
    QVERIFY(g.autoCheckBox()->isChecked());
    g.clock().Timer2_Timer();
    QCOMPARE(g.clock().timeLabel()->text(), QStringLiteral("1 s"));
}

void TestChecking::resetKeepsTheFocusedSquare()
{
    CheckingGame g;
    QVERIFY(g.show());
    g.startPuzzle();
    g.type(OtherSquare, QLatin1Char('4'));
    QCOMPARE(focusedSquare(g.board()), OtherSquare);
    g.clickKey(ResetKey);
    QCOMPARE(g.board().text(OtherSquare), QString());
    QCOMPARE(focusedSquare(g.board()), OtherSquare);
    QCOMPARE(opaqueLabels(g.board()), QList<int>{OtherSquare});
    g.game.typeKey(Qt::Key_7, QStringLiteral("7"));
    QCOMPARE(g.board().text(OtherSquare), QStringLiteral("7"));
}

QTEST_MAIN(TestChecking)
#include "tst_checking.moc"
