// Making a new game on the real main window: the new-game key with its loading notice and timer,
// the keyboard's new-game command, the clues each level places, and what a new game leaves alone.

#include "gamefixture.h"
#include "steeredrandom.h"

#include "app/hiddenpicture.h"
#include "board/clock.h"
#include "controlkit/colors.h"
#include "controlkit/strings.h"
#include "generator/generatordesign.h"
#include "generator/levelmenu.h"
#include "generator/newgame.h"
#include "generator/newgamecommand.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTimer>

#include <array>
#include <memory>
#include <set>

namespace {

const QString NewGameKey = QStringLiteral("lblNewGame");
const QString LoadingText = QStringLiteral("Loading new game... Please wait!");
const QString MenuOpener = QStringLiteral("Label1");
const QString Medium = QStringLiteral("Medium");
constexpr int MediumGivens = 26;
constexpr int FocusSquare = 23;

// Squares spread over the board, none of `except`: a clue plan that keeps those squares open.
QList<int> cluesAvoiding(const QList<int>& except, qsizetype count)
{
    // The loop ends only when `count` distinct squares are found; with one square excluded, at
    // most 80 can be asked for, which 81 steps exactly cover. Asking for more makes the cycle
    // repeat and add squares a second time.
    constexpr int Stride = 7; // prime to 81, so 81 steps visit every square once
    QList<int> squares;
    for (int k = 0; squares.size() < count; ++k) {
        // Maps step k to a square from 1 to SquareCount. For example, k=0 gives 1, k=1 gives 8,
        // and k=12 gives 84 % 81 + 1 = 4.
        const int n = k * Stride % SquareCount + 1;
        if (!except.contains(n))
            squares << n;
    }
    return squares;
}

// Pairs a key's display name with the key steps that type it. pressGameKey looks the name up, so
// each name must match a string used in the test data.
struct GameKey {
    const char* name;
    KeySteps steps;
};

const std::array<GameKey, 4>& gameKeys()
{
    // Built once on first use and shared by every test. The four names are the ones
    // keyboardMakesGameAtOnce_data refers to.
    static const std::array<GameKey, 4> keys{{
        {"Enter", stroke(Qt::Key_Return, "\r")},
        {"keypad Enter", stroke(Qt::Key_Enter, "\r", Qt::KeypadModifier)},
        {"Space", stroke(Qt::Key_Space, " ")},
        {"Alt+N", withModifier(Qt::Key_Alt, Qt::AltModifier, Qt::Key_N, "n")},
    }};
    return keys;
}

void pressGameKey(const GameFixture& game, const QString& name)
{
    for (const GameKey& key : gameKeys()) {
        if (name == QLatin1String(key.name)) {
            game.press(key.steps);
            return;
        }
    }
    // QFAIL returns only from this helper, so the calling test keeps running after an unknown
    // name, and its later checks fail as well.
    QFAIL(qPrintable(QStringLiteral("no key named ") + name));
}

// Collects the given squares in ascending order, so the result can be compared directly with a
// sorted list of revealed squares.
QList<int> givenSquares(const Board& board)
{
    QList<int> givens;
    for (int n = 1; n <= SquareCount; ++n) {
        if (board.isGiven(n))
            givens << n;
    }
    return givens;
}

// Every square that doesn't look as a fresh game leaves it: a given shows its solution digit
// in grey, every other square is open, empty and dark red.
QStringList boardFaults(Form1& form)
{
    const Board& board = form.board();
    QStringList faults;
    for (int n = 1; n <= SquareCount; ++n) {
        const QString text = board.text(n);
        const QString caption = board.label(n)->text();
        const QColor colour = digitColor(board, n);
        // The solution is read for open squares too, so a fault message shows which digit an open
        // square would have held.
        const std::int16_t digit = form.solution()(n);
        // A given must hold a digit from 1 to BoardSide that equals its solution, show it in its
        // caption, and be grey. An open square must have empty text and caption and the player
        // colour, so leftover entries from an earlier game are reported.
        const bool fits = board.isGiven(n)
                              ? digit >= 1 && digit <= BoardSide && text == QString::number(digit) && caption == text
                                    && colour == gameColor(GivenDigitColor)
                              : text.isEmpty() && caption.isEmpty() && colour == gameColor(PlayerDigitColor);
        if (!fits) {
            faults << QStringLiteral("square %1 (%2): text '%3', caption '%4', colour %5, solution %6")
                          .arg(n)
                          .arg(board.isGiven(n) ? QStringLiteral("given") : QStringLiteral("open"), text, caption,
                               colour.name())
                          .arg(digit);
        }
    }
    return faults;
}

// The squares a game writes a digit into, in order, and whether the loading notice was up
// while it did.
struct GameWatch {
    // Context object for the squareChanged connection: destroying the watch breaks the connection,
    // so the lambda never runs with a dangling `this`.
    QObject context;
    QList<int> reveals;
    bool noticeSeen = false;
    // Counts clicked signals of the new-game command. games() therefore counts games made by any
    // route that goes through that signal.
    std::unique_ptr<QSignalSpy> presses; // of cmdNew: one per game

    explicit GameWatch(Form1& form)
        : presses(std::make_unique<QSignalSpy>(form.newGame().command(), &QPushButton::clicked))
    {
        const Board& board = form.board();
        const QWidget* notice = form.newGame().loadingNotice();
        QObject::connect(&board, &Board::squareChanged, &context, [this, &board, notice](int n) {
            // Only writes that leave a digit are recorded, so clearing a square is not counted as
            // a reveal.
            if (!board.text(n).isEmpty())
                reveals << n;
            // Once set, the flag stays true, so it records whether the notice was visible during
            // any write of the game.
            noticeSeen = noticeSeen || notice->isVisible();
        });
    }

    qsizetype games() const { return presses->count(); }
};

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

// init and cleanup give every test a fresh main window and a fresh steered random source.
class TestNewGame : public QObject {
    Q_OBJECT

private:
    // The random source given to the fixture; steerNextGame sets the squares the next game draws
    // as clues.
    std::shared_ptr<SteeredRandom> m_random;
    // Optional, so that cleanup can destroy the window between tests.
    std::optional<GameFixture> m_game;

    Form1& form() const { return *m_game->form; }
    Board& board() const { return form().board(); }
    NewGame& newGame() const { return form().newGame(); }
    QTimer& timer1() const { return *newGame().timer(); }
    bool noticeShown() const { return newGame().loadingNotice()->isVisible(); }

    void clickNewGameKey() const { m_game->clickOn(NewGameKey); }

    void pickLevel(const QString& entry) const
    {
        m_game->clickOn(MenuOpener);
        m_game->clickOn(entry);
    }

    // A game whose clues keep `open` free, made with the command, as a starting point.
    void firstGame(const QList<int>& open = {}) const
    {
        // Asks for MediumGivens clues because the window starts at the Medium level.
        m_random->steerNextGame(cluesAvoiding(open, MediumGivens));
        // Calls the command's click handler directly, so the game is made at once, without the
        // notice or timer1.
        newGame().cmdNew_Click();
    }

    // What a new game must leave as it found it.
    QStringList untouchedState() const
    {
        // Selected squares are listed in the order selectedSquares returns them, joined by blanks.
        // An empty selection gives "selected " with nothing after it.
        QStringList selected;
        for (int n : selectedSquares(board()))
            selected << QString::number(n);
        const LevelMenu& levels = form().levelMenu();
        return {
            QStringLiteral("selected ") + selected.join(QLatin1Char(' ')),
            QStringLiteral("pencil ") + onOff(m_game->control<QCheckBox>(QStringLiteral("chkPencil"))->isChecked()),
            QStringLiteral("auto-check ")
                + onOff(m_game->control<QCheckBox>(QStringLiteral("chkAutoCheck"))->isChecked()),
            QStringLiteral("level %1, captions %2 %3")
                .arg(levels.Difficulty(), m_game->control<QLabel>(QStringLiteral("lblSvårighetsgrad"))->text(),
                     m_game->control<QLabel>(QStringLiteral("lblLevel"))->text()),
            QStringLiteral("menu ") + (levels.isOpen() ? QStringLiteral("open") : QStringLiteral("closed")),
            QStringLiteral("hover ") + m_game->shownPictures().join(QLatin1Char(' ')),
            QStringLiteral("hidden picture ") + onOff(m_game->hiddenPicture()->isVisible()),
            QStringLiteral("focus ") + focusName(),
        };
    }

    // The clock as the player sees it, and its state behind that.
    QString clockState() const
    {
        const Clock& clock = form().clock();
        // Combines the label the player sees, the elapsed seconds behind it, whether the clock
        // runs, and the pause key's state, text and font. A game reset that updates only some of
        // these shows up as a mismatch.
        return QStringLiteral("%1 (%2), %3, pause key %4 %5 in %6")
            .arg(clock.timeLabel()->text())
            .arg(clock.ElapsedSeconds())
            .arg(clock.isRunning() ? QStringLiteral("running") : QStringLiteral("standing"),
                 clock.pauseKey()->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                 clock.pauseKey()->text(), clock.pauseKey()->fontName());
    }
    // A game just made: the clock runs from 0 behind the pause sign.
    static QString clockFromZero()
    {
        // The exact string clockState must produce right after a game is made, with the pause
        // caption and face taken from the shared strings.
        return QStringLiteral("0 s (0), running, pause key enabled %1 in %2")
            .arg(toQString(PauseCaption), toQString(PauseFace));
    }

private slots:

    void init()
    {
        m_random = std::make_shared<SteeredRandom>();
        // If startGame fails, QVERIFY returns from init and the test is reported as failed.
        QVERIFY(startGame(m_game, m_random));
    }

    void cleanup()
    {
        // The window goes first, before the random source it was given.
        m_game.reset();
        m_random.reset();
    }

    void startupFocusIsOnTheCommand_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("Tab") << true
                             << QStringList{QStringLiteral("chkPencil"), QStringLiteral("chkAutoCheck"),
                                            QStringLiteral("cmdNew")};
        QTest::newRow("Shift+Tab") << false
                                   << QStringList{QStringLiteral("chkAutoCheck"), QStringLiteral("chkPencil"),
                                                  QStringLiteral("cmdNew")};
    }

    // No square takes the focus before the first game.
    void startupFocusIsOnTheCommand()
    {
        QFETCH(bool, forward);
        QFETCH(QStringList, walk);

        // Right after startup the command holds the focus. tabWalk then checks that the next stops
        // in either direction are the two option boxes and then the command again, with no square
        // in between.
        QCOMPARE(focusName(), QStringLiteral("cmdNew"));
        QCOMPARE(m_game->tabWalk(forward, walk.size()), walk);
    }

    void cluesPerLevel_data()
    {
        QTest::addColumn<QString>("entry"); // level entry to pick; "" sets a name of no level
        QTest::addColumn<int>("givens");
        QTest::addColumn<QString>("counter");
        // The counter is the number of open squares, 81 minus the givens: for Very Easy, 81 − 42 =
        // 39; for Very Hard, 81 − 17 = 64.
        QTest::newRow("Very Easy") << QStringLiteral("lblVeryEasy") << 42 << QStringLiteral("39");
        QTest::newRow("Easy") << QStringLiteral("lblEasy") << 36 << QStringLiteral("45");
        QTest::newRow("Medium") << QStringLiteral("lblMedium") << 26 << QStringLiteral("55");
        QTest::newRow("Hard") << QStringLiteral("lblHard") << 20 << QStringLiteral("61");
        QTest::newRow("Very Hard") << QStringLiteral("lblVeryHard") << 17 << QStringLiteral("64");
        // With no matching level, no clue is placed, and all 81 squares count as left.
        QTest::newRow("no such level") << QString() << 0 << QStringLiteral("81");
    }

    // Played over a finished-looking game, so stale givens and entries must go.
    void cluesPerLevel()
    {
        QFETCH(QString, entry);
        QFETCH(int, givens);
        QFETCH(QString, counter);

        // Fills every open square with 9 and ticks the clock once, so the new game has stale
        // entries and a non-zero clock to clear.
        firstGame();
        for (int n = 1; n <= SquareCount; ++n) {
            if (!board().isGiven(n))
                board().setText(n, QStringLiteral("9"));
        }
        form().clock().Timer2_Timer();
        if (entry.isEmpty())
            form().levelMenu().setDifficulty(QStringLiteral("medium")); // the level names compare exactly
        else
            pickLevel(entry);
        // Created after the setup, so only the writes of the new game are recorded.
        GameWatch watch(form());

        clickNewGameKey();
        QVERIFY(noticeShown());
        // Fires timer1's handler directly instead of waiting for the real interval.
        newGame().Timer1_Timer();

        QCOMPARE(watch.games(), 1);
        QCOMPARE(givenSquares(board()).size(), givens);
        QCOMPARE(board().numbersLeftLabel()->text(), counter);
        QCOMPARE(boardFaults(form()), QStringList{});
        // Each given written once, and nothing else written with a digit.
        QList<int> revealed = watch.reveals;
        // reveals are in draw order; after sorting, equality with the givens shows each given was
        // written exactly once and no open square received a digit.
        std::sort(revealed.begin(), revealed.end());
        QCOMPARE(revealed, givenSquares(board()));
        QVERIFY(!noticeShown());
        QCOMPARE(clockState(), clockFromZero());
    }

    // A drawn square that is a given already is drawn again and doesn't count as a clue.
    void takenSquaresAreDrawnAgain()
    {
        pickLevel(QStringLiteral("lblVeryHard"));
        // The plan draws 5, 5 again, 12, 5 again, 12 again, then 30. The repeated draws land on
        // squares that are already givens, so the first three reveals are 5, 12 and 30, and the
        // remaining 14 clues come from later draws.
        m_random->steerNextGame({5, 5, 12, 5, 12, 30});
        GameWatch watch(form());

        newGame().cmdNew_Click();

        QCOMPARE(watch.reveals.mid(0, 3), (QList<int>{5, 12, 30}));
        QCOMPARE(givenSquares(board()).size(), 17);
        // A set of the reveals that is as large as the list proves no square was written twice.
        const std::set<int> distinct(watch.reveals.cbegin(), watch.reveals.cend());
        QCOMPARE(qsizetype(distinct.size()), watch.reveals.size());
        QCOMPARE(boardFaults(form()), QStringList{});
    }

    // Every square can be drawn as a clue, the first and the last of the board too.
    void cluesReachEveryCorner_data()
    {
        QTest::addColumn<QList<int>>("plan");
        QTest::newRow("square 81") << QList<int>{81};
        QTest::newRow("square 1") << QList<int>{1};
        QTest::newRow("the four corners") << QList<int>{9, 81, 1, 73};
    }

    void cluesReachEveryCorner()
    {
        QFETCH(QList<int>, plan);
        m_random->steerNextGame(plan);
        GameWatch watch(form());

        newGame().cmdNew_Click();

        // The planned squares come first, in the planned order; the rest of the Medium clues
        // follow from later draws.
        QCOMPARE(watch.reveals.mid(0, plan.size()), plan);
        for (int n : plan)
            QVERIFY(board().isGiven(n));
        QCOMPARE(givenSquares(board()).size(), MediumGivens);
        QCOMPARE(boardFaults(form()), QStringList{});
    }

    void newGameKeyShowsNoticeThenTickMakesTheGame()
    {
        GameWatch watch(form());

        clickNewGameKey();
        // The key only shows the notice and arms timer1, so the notice can be painted before the
        // slow work starts.
        QCOMPARE(newGame().loadingNotice()->text(), LoadingText);
        QVERIFY(noticeShown());
        QVERIFY(timer1().isActive());
        QCOMPARE(timer1().interval(), NewGameDelayMs);
        // Nothing of the game yet: the notice is painted first.
        QCOMPARE(watch.games(), 0);
        QVERIFY(!form().solution().exists());
        // Before the first game, every square still counts as a given, so the board is unchanged
        // until the tick.
        QCOMPARE(givenSquares(board()).size(), SquareCount);
        QVERIFY(!form().clock().isRunning());

        newGame().Timer1_Timer();
        QCOMPARE(watch.games(), 1);
        QVERIFY(!timer1().isActive());
        QVERIFY(!noticeShown());
        QCOMPARE(givenSquares(board()).size(), MediumGivens);
    }

    // Timer1 itself: a second click before its tick still gives one game, and it ticks once.
    void oneArmingOneGame()
    {
        GameWatch watch(form());

        clickNewGameKey();
        clickNewGameKey();
        QCOMPARE(watch.games(), 0);
        // The second click doesn't add a second game: one firing of timer1 makes one game, and
        // afterwards the timer is no longer armed.
        QVERIFY(tick(timer1()));
        QCOMPARE(watch.games(), 1);
        QVERIFY(!tick(timer1())); // disarmed by its tick
        QCOMPARE(watch.games(), 1);
        QCOMPARE(givenSquares(board()).size(), MediumGivens);
    }

    // Running free, Timer1 makes the game by itself, once.
    void realTimerMakesTheGame()
    {
        // Hands timer1 back to the real event loop instead of the fixture's manual ticking; QTRY
        // waits up to WaitMs for the game.
        m_game->timers->release(timer1());
        GameWatch watch(form());

        clickNewGameKey();
        QTRY_COMPARE_WITH_TIMEOUT(watch.games(), 1, WaitMs);
        QVERIFY(!timer1().isActive());
        QVERIFY(!noticeShown());
        QCOMPARE(givenSquares(board()).size(), MediumGivens);
    }

    void keyboardGameLeavesTheTimerArmed()
    {
        GameWatch watch(form());
        clickNewGameKey();

        // Alt+N makes a game at once while timer1 is still armed from the key click, so the
        // timer's later tick makes a second game.
        pressGameKey(*m_game, QStringLiteral("Alt+N"));
        QCOMPARE(watch.games(), 1);
        QVERIFY(timer1().isActive());
        QVERIFY(!noticeShown()); // the game's end hides it, whichever road it came by

        // The pending tick still fires and makes a second game, then disarms the timer.
        QVERIFY(tick(timer1()));
        QCOMPARE(watch.games(), 2);
        QVERIFY(!timer1().isActive());
    }

    void keyboardMakesGameAtOnce_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("focus"); // "square": FocusSquare, in a game made beforehand
        QTest::addColumn<bool>("squareBecomesClue");
        const QString command = QStringLiteral("cmdNew");
        const QString square = QStringLiteral("square");
        QTest::newRow("Enter on cmdNew") << QStringLiteral("Enter") << command << false;
        QTest::newRow("keypad Enter on cmdNew") << QStringLiteral("keypad Enter") << command << false;
        QTest::newRow("Space on cmdNew") << QStringLiteral("Space") << command << false;
        QTest::newRow("Alt+N on cmdNew") << QStringLiteral("Alt+N") << command << false;
        QTest::newRow("Alt+N on chkAutoCheck") << QStringLiteral("Alt+N") << QStringLiteral("chkAutoCheck") << false;
        QTest::newRow("Alt+N in a square") << QStringLiteral("Alt+N") << square << false;
        QTest::newRow("Alt+N in a square that becomes a clue") << QStringLiteral("Alt+N") << square << true;
    }

    // The game is on the board when the key has been handled: no animated press, no notice.
    void keyboardMakesGameAtOnce()
    {
        QFETCH(QString, key);
        QFETCH(QString, focus);
        QFETCH(bool, squareBecomesClue);

        // For the square cases, a first game is made with FocusSquare kept open, because only an
        // open square can be clicked into and focused.
        const bool inSquare = focus == QLatin1String("square");
        if (inSquare) {
            firstGame({FocusSquare});
            m_game->clickSquare(FocusSquare);
        } else if (focus != focusName()) {
            // Focus is moved only when the wanted control doesn't already hold it.
            m_game->control(focus)->setFocus(Qt::TabFocusReason);
        }
        const QString focusBefore = focusName();
        QCOMPARE(focusBefore, inSquare ? QStringLiteral("Ruta%1").arg(FocusSquare) : focus);
        // With squareBecomesClue, FocusSquare is drawn first and becomes a given under the focus;
        // otherwise the clues avoid it, so it stays open and focused.
        const QList<int> plan =
            squareBecomesClue ? QList<int>{FocusSquare} : cluesAvoiding({FocusSquare}, MediumGivens);
        m_random->steerNextGame(plan);
        GameWatch watch(form());

        pressGameKey(*m_game, key);

        QCOMPARE(watch.games(), 1);
        QCOMPARE(givenSquares(board()).size(), MediumGivens);
        QCOMPARE(boardFaults(form()), QStringList{});
        QVERIFY(!watch.noticeSeen);
        QVERIFY(!noticeShown());
        QVERIFY(!timer1().isActive());
        QCOMPARE(clockState(), clockFromZero());
        if (squareBecomesClue) {
            // It can't keep a focus it can't take; the window itself holds it, no other control.
            QCOMPARE(QApplication::focusWidget(), &form());
            QVERIFY(board().isGiven(FocusSquare));
        } else {
            QCOMPARE(focusName(), focusBefore);
        }
        if (inSquare) {
            QCOMPARE(selectedSquares(board()), QList<int>{FocusSquare});
            if (!squareBecomesClue)
                QCOMPARE(board().text(FocusSquare), QString()); // the N of Alt+N typed nothing
        }
    }

    void newGameLeavesTheRestAlone_data()
    {
        QTest::addColumn<bool>("byKey"); // the new-game key and its tick, or Alt+N
        QTest::newRow("new-game key") << true;
        QTest::newRow("Alt+N") << false;
    }

    void newGameLeavesTheRestAlone()
    {
        QFETCH(bool, byKey);

        const int centre = HiddenPictureSquare;
        // The centre square is kept open, so it can be selected and the hidden-picture word can be
        // typed into it.
        firstGame({centre});
        m_game->clickOn(QStringLiteral("chkPencil"));
        m_game->clickOn(QStringLiteral("chkAutoCheck"));
        // Switches to Hard; the new game must then place 20 clues, and the level captions must
        // stay Hard.
        pickLevel(QStringLiteral("lblHard"));
        // Reopens the level menu, so the check can show that a new game leaves it open.
        m_game->clickOn(MenuOpener);
        m_game->clickSquare(centre);
        m_game->typeCharacters(HiddenPictureWord);
        // Puts the mouse over the print control, so a hover picture is shown before the game.
        m_game->moveOnto(QStringLiteral("cmdPrint"));
        // Clues for every square but the centre: 80 squares, more than Hard needs, so the selected
        // centre stays open in the new game.
        m_random->steerNextGame(cluesAvoiding({centre}, SquareCount - 1));
        GameWatch watch(form());

        if (byKey)
            clickNewGameKey();
        // Clicking the new-game key moves the mouse onto it, so in that row the hover picture
        // differs from the Alt+N row.
        const QStringList before = untouchedState();
        QCOMPARE(before, (QStringList{
                             QStringLiteral("selected 41"),
                             QStringLiteral("pencil on"),
                             QStringLiteral("auto-check on"),
                             QStringLiteral("level Hard, captions Hard Hard"),
                             QStringLiteral("menu open"),
                             QStringLiteral("hover ") + (byKey ? QStringLiteral("Image1") : QStringLiteral("imgPrint")),
                             QStringLiteral("hidden picture on"),
                             QStringLiteral("focus Ruta41"),
                         }));
        if (byKey)
            newGame().Timer1_Timer();
        else
            pressGameKey(*m_game, QStringLiteral("Alt+N"));

        QCOMPARE(watch.games(), 1);
        QCOMPARE(givenSquares(board()).size(), 20);
        QCOMPARE(untouchedState(), before);
    }

    void clockStartsAgainFromZero_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("running") << QStringLiteral("running");
        QTest::newRow("paused") << QStringLiteral("paused");
        QTest::newRow("stopped") << QStringLiteral("stopped");
    }

    void clockStartsAgainFromZero()
    {
        QFETCH(QString, before);

        firstGame();
        Clock& clock = form().clock();
        // Three ticks make the elapsed time non-zero, so the reset to zero can be seen.
        for (int tick = 0; tick < 3; ++tick)
            clock.Timer2_Timer();
        if (before == QLatin1String("paused")) {
            m_game->clickOn(QStringLiteral("lblPlay"));
            QVERIFY(clock.isPaused());
        } else if (before == QLatin1String("stopped")) {
            clock.StopClock();
        }
        // Only the running case leaves the clock running; paused and stopped must both read as not
        // running.
        QVERIFY(clock.isRunning() == (before == QLatin1String("running")));

        clickNewGameKey();
        newGame().Timer1_Timer();

        QCOMPARE(clockState(), clockFromZero());
        // One tick after the reset reads 1 s, which shows counting restarted at zero.
        clock.Timer2_Timer();
        QCOMPARE(clock.timeLabel()->text(), QStringLiteral("1 s"));
    }
};

QTEST_MAIN(TestNewGame)
#include "tst_newgame.moc"
