// The 81 squares of the real main window: the keyboard rule, focus and selection, the
// numbers-left counter and the board operations.

#include "gamefixture.h"

#include "controlkit/colors.h"

#include <QClipboard>
#include <QSignalSpy>

namespace {

// A square with neighbours on both sides lets the Tab row land on square 6 and the Shift+Tab row
// on square 4.
constexpr int Square = 5; // a square with neighbours on both sides in the focus chain
// The start text of every "filled" row; the row "the digit already there" types this same digit.
const QString Filled = QStringLiteral("4");

// Values for KeyStep's down flag, named for readability in the tables.
constexpr bool Down = true;
constexpr bool Up = false;

// whileDown is the square's text just before the first release that is not a repeat; afterRelease
// is its text at the end; changes counts the squareChanged signals over the whole keystroke.
struct Outcome {
    const char* whileDown;
    const char* afterRelease;
    int changes;
};

// One entry yields two test rows: one starting on an empty square and one starting on Filled.
struct Keystroke {
    const char* name;
    KeySteps steps;
    const char* clipboard; // what the clipboard holds; "" for no text
    Outcome empty;         // on an empty square
    Outcome filled;        // on a square holding Filled
    int focusMove = 0;     // squares the focus has moved by afterwards
};

const char* const Letter = "a";
const char* const Pasted = "123";

QList<Keystroke> keystrokes()
{
    // Shift+Insert carries no character text. Per the table, what it pastes stays after the
    // release, even non-digits ("4" becomes "4123", 1 change), whereas Ctrl+V's paste is gone
    // after the release.
    const KeySteps shiftInsert = withModifier(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Insert, "");
    const KeySteps shiftTab = withModifier(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_Backtab, "\t");
    // In the table, digits stay after the release. Every other character shows while the key is
    // down and is gone after it, with one more change than a digit. Each filled row counts one
    // change more than its empty row. The exceptions are keys that leave Filled untouched (Delete,
    // arrow, Alt+letter, Tab, Shift+Tab), which count 0, and Shift+Insert, which counts 1 either
    // way. A held letter (three presses) counts 6 changes where one press counts 2; a held digit
    // counts 5 where one counts 1.
    return {
        {"digit", stroke(Qt::Key_5, "5"), "", {"5", "5", 1}, {"5", "5", 2}},
        {"the digit already there", stroke(Qt::Key_4, "4"), "", {"4", "4", 1}, {"4", "4", 2}},
        {"zero", stroke(Qt::Key_0, "0"), "", {"0", "", 2}, {"0", "", 3}},
        {"blank", stroke(Qt::Key_Space, " "), "", {" ", "", 2}, {" ", "", 3}},
        {"letter", stroke(Qt::Key_A, Letter), "", {Letter, "", 2}, {Letter, "", 3}},
        {"punctuation", stroke(Qt::Key_Period, "."), "", {".", "", 2}, {".", "", 3}},
        {"character above 127", stroke(Qt::Key_Eacute, "\u00e9"), "", {"\u00e9", "", 2}, {"\u00e9", "", 3}},
        {"character with a negative code", stroke(Qt::Key_A, "\uff21"), "", {"\uff21", "", 2}, {"\uff21", "", 3}},
        {"capital typed with Shift",
         withModifier(Qt::Key_Shift, Qt::ShiftModifier, Qt::Key_A, "A"),
         "",
         {"A", "", 2},
         {"A", "", 3}},
        {"Backspace", stroke(Qt::Key_Backspace, "\b"), "", {"", "", 0}, {"", "", 1}},
        {"Enter", stroke(Qt::Key_Return, "\r"), "", {"", "", 0}, {"", "", 1}},
        {"Esc", stroke(Qt::Key_Escape, "\x1b"), "", {"", "", 0}, {"", "", 1}},
        {"Ctrl+V",
         withModifier(Qt::Key_Control, Qt::ControlModifier, Qt::Key_V, "\x16"),
         Pasted,
         {Pasted, "", 2},
         {Pasted, "", 3}},
        {"Ctrl+V, nothing to paste",
         withModifier(Qt::Key_Control, Qt::ControlModifier, Qt::Key_V, "\x16"),
         "",
         {"", "", 0},
         {"", "", 1}},
        {"Ctrl+A", withModifier(Qt::Key_Control, Qt::ControlModifier, Qt::Key_A, "\x01"), "", {"", "", 0}, {"", "", 1}},
        {"letter held: auto-repeat",
         {{Down, Qt::Key_A, Letter},
          {Down, Qt::Key_A, Letter, {}, true},
          {Down, Qt::Key_A, Letter, {}, true},
          {Up, Qt::Key_A, Letter}},
         "",
         {Letter, "", 6},
         {Letter, "", 7}},
        {"digit held: auto-repeat",
         {{Down, Qt::Key_5, "5"},
          {Down, Qt::Key_5, "5", {}, true},
          {Down, Qt::Key_5, "5", {}, true},
          {Up, Qt::Key_5, "5"}},
         "",
         {"5", "5", 5},
         {"5", "5", 6}},
        // X sends a release before every repeated press; only the last release is the key's own.
        {"letter held: X auto-repeat",
         {{Down, Qt::Key_A, Letter},
          {Up, Qt::Key_A, Letter, {}, true},
          {Down, Qt::Key_A, Letter, {}, true},
          {Up, Qt::Key_A, Letter, {}, true},
          {Down, Qt::Key_A, Letter, {}, true},
          {Up, Qt::Key_A, Letter}},
         "",
         {Letter, "", 6},
         {Letter, "", 7}},
        {"digit held: X auto-repeat",
         {{Down, Qt::Key_5, "5"},
          {Up, Qt::Key_5, "5", {}, true},
          {Down, Qt::Key_5, "5", {}, true},
          {Up, Qt::Key_5, "5", {}, true},
          {Down, Qt::Key_5, "5", {}, true},
          {Up, Qt::Key_5, "5"}},
         "",
         {"5", "5", 5},
         {"5", "5", 6}},
        {"letter held, digit pressed",
         {{Down, Qt::Key_A, Letter}, {Down, Qt::Key_5, "5"}, {Up, Qt::Key_A, Letter}, {Up, Qt::Key_5, "5"}},
         "",
         {"5", "5", 3},
         {"5", "5", 4}},
        {"digit held, letter pressed",
         {{Down, Qt::Key_5, "5"}, {Down, Qt::Key_A, Letter}, {Up, Qt::Key_5, "5"}, {Up, Qt::Key_A, Letter}},
         "",
         {Letter, "", 4},
         {Letter, "", 5}},
        // The caret stands after the text, so Delete finds nothing to remove.
        {"Delete", stroke(Qt::Key_Delete, "\x7f"), "", {"", "", 0}, {"4", "4", 0}},
        {"arrow", stroke(Qt::Key_Left, ""), "", {"", "", 0}, {"4", "4", 0}},
        {"Shift+Insert", shiftInsert, Pasted, {Pasted, Pasted, 1}, {"4123", "4123", 1}},
        {"Alt+letter", withModifier(Qt::Key_Alt, Qt::AltModifier, Qt::Key_A, Letter), "", {"", "", 0}, {"4", "4", 0}},
        {"Tab", stroke(Qt::Key_Tab, "\t"), "", {"", "", 0}, {"4", "4", 0}, 1},
        {"Shift+Tab", shiftTab, "", {"", "", 0}, {"4", "4", 0}, -1},
    };
}

} // namespace

// Registers KeySteps with the metatype system so it can be a QTest column type read back by
// QFETCH.
Q_DECLARE_METATYPE(KeySteps)

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void keystroke_data();
    void keystroke();
    void releaseIsTakenWhereTheFocusIs_data();
    void releaseIsTakenWhereTheFocusIs();
    void composedCharacter_data();
    void composedCharacter();

    void clickOnDisabledSquareDoesNothing_data();
    void clickOnDisabledSquareDoesNothing();
    void secondClickOnFocusedSquareRunsNothing();
    void focusMovesBetweenSquares_data();
    void focusMovesBetweenSquares();
    void tabWalksTheChain_data();
    void tabWalksTheChain();
    void tabBeforeAnyGameReachesNoSquare();
    void selectionSurvivesFocusOnOptionBox();
    void squareLabelsPutTheHighlightOut();

    void counterShowsDesignCaptionUntilFirstChange();
    void counterCountsOnlyEmptyTexts_data();
    void counterCountsOnlyEmptyTexts();
    void counterIsRecountedInsideEveryWrite_data();
    void counterIsRecountedInsideEveryWrite();

    void clearBoardWritesAllTextsBeforeAnyColour();
    void revealSquare_data();
    void revealSquare();
    void enableAllSquaresKeepsDigitsAndColours();
};

void TestBoard::keystroke_data()
{
    QTest::addColumn<KeySteps>("steps");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("whileDown");
    QTest::addColumn<QString>("afterRelease");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("focusMove");

    for (const Keystroke& k : keystrokes()) {
        // Adds rows named "<name>, empty square" and "<name>, filled square"; both share the
        // keystroke's steps, clipboard and focusMove.
        const auto row = [&k](const char* square, const QString& start, const Outcome& outcome) {
            QTest::addRow("%s, %s square", k.name, square)
                << k.steps << QString::fromUtf8(k.clipboard) << start << QString::fromUtf8(outcome.whileDown)
                << QString::fromUtf8(outcome.afterRelease) << outcome.changes << k.focusMove;
        };
        row("empty", QString(), k.empty);
        row("filled", Filled, k.filled);
    }
}

void TestBoard::keystroke()
{
    QFETCH(KeySteps, steps);
    QFETCH(QString, clipboard);
    QFETCH(QString, start);
    QFETCH(QString, whileDown);
    QFETCH(QString, afterRelease);
    QFETCH(int, changes);
    QFETCH(int, focusMove);

    GameFixture game;
    // Starts a game with the focus on Square and start as its text.
    QVERIFY(game.showInSquare(Square, start));
    Board& board = game.board();
    // The clipboard is set before any key, so the paste rows paste Pasted. An empty clipboard
    // gives the "nothing to paste" row no text to insert.
    QGuiApplication::clipboard()->setText(clipboard);

    QSignalSpy changed(&board, &Board::squareChanged);
    bool released = false;
    for (const KeyStep& step : steps) {
        // Until the first key goes up the square shows what the key put there, auto-repeats and
        // their releases included.
        if (!step.down && !step.repeat && !released) {
            QCOMPARE(board.text(Square), whileDown);
            QCOMPARE(board.label(Square)->text(), whileDown);
            released = true;
        }
        game.keyEvent(step);
        if (step.repeat) {
            QCOMPARE(board.text(Square), whileDown);
            QCOMPARE(board.label(Square)->text(), whileDown);
        }
    }
    // The board's text and its label must agree at the end.
    QCOMPARE(board.text(Square), afterRelease);
    QCOMPARE(board.label(Square)->text(), afterRelease);
    QCOMPARE(changed.count(), changes);
    // The focus must end on Square shifted by focusMove, which is nonzero only for Tab (+1) and
    // Shift+Tab (-1).
    QCOMPARE(focusedSquare(board), Square + focusMove);
    // No row may leave a bad key pending on the square.
    QVERIFY(!board.BadKey(Square));
}

void TestBoard::releaseIsTakenWhereTheFocusIs_data()
{
    QTest::addColumn<bool>("backByTab");
    QTest::newRow("back by a click, then a Shift key") << false;
    QTest::newRow("back by Shift+Tab") << true;
}

void TestBoard::releaseIsTakenWhereTheFocusIs()
{
    QFETCH(bool, backByTab);

    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    const int other = Square + 1;
    // A text on the other square that must survive, showing that the release landing there clears
    // nothing.
    board.setText(other, QStringLiteral("7"));
    game.clickSquare(Square);

    // The letter goes down on Square, but its release reaches other, because the focus moved
    // between the press and the release.
    game.keyEvent(Down, Qt::Key_A, Letter);
    game.clickSquare(other);
    game.keyEvent(Up, Qt::Key_A, Letter);
    // The release went to the square that has the focus now, which had no bad key.
    QCOMPARE(board.text(other), QStringLiteral("7"));
    QCOMPARE(board.text(Square), QString::fromUtf8(Letter));
    // Square keeps the letter and a pending bad key until a release arrives while it has the
    // focus.
    QVERIFY(board.BadKey(Square));

    if (backByTab) {
        game.keyEvent(Down, Qt::Key_Shift, QString());
        game.keyEvent(Down, Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
        QCOMPARE(focusedSquare(board), Square);
        QCOMPARE(board.text(Square), QString::fromUtf8(Letter));
        game.keyEvent(Up, Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
    } else {
        game.clickSquare(Square);
        QCOMPARE(board.text(Square), QString::fromUtf8(Letter));
        game.keyEvent(Down, Qt::Key_Shift, QString());
        // A lone Shift release on Square is enough to clear the pending letter.
        game.keyEvent(Up, Qt::Key_Shift, QString(), Qt::ShiftModifier);
    }
    QCOMPARE(board.text(Square), QString());
    QVERIFY(!board.BadKey(Square));
    QCOMPARE(board.text(other), QStringLiteral("7"));
}

void TestBoard::composedCharacter_data()
{
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<bool>("keyReleaseFollows");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("after");
    // keyPresses lists the squareKeyPress codes in decimal: é is 233, the apostrophe 39 and "5"
    // 53.
    QTest::addColumn<QStringList>("keyPresses");
    QTest::addColumn<int>("changes");

    const QString e = QStringLiteral("\u00e9");
    const QString acute = QStringLiteral("\u00b4");
    const QString five = QStringLiteral("5");
    // Dead key and letter; the letter's release follows, as with a compose table.
    QTest::newRow("letter, filled square") << e << QString() << true << Filled << QString() << QStringList{"233"} << 3;
    QTest::newRow("letter, empty square")
        << e << QString() << true << QString() << QString() << QStringList{"233"} << 2;
    // An input method may hand a character over with no key release at all.
    QTest::newRow("letter, no release") << e << QString() << false << Filled << QString() << QStringList{"233"} << 3;
    QTest::newRow("dead key and blank") << QStringLiteral("'") << QString() << true << Filled << QString()
                                        << QStringList{"39"} << 3;
    QTest::newRow("digit") << five << QString() << true << Filled << five << QStringList{"53"} << 2;
    QTest::newRow("digit, no release") << five << QString() << false << QString() << five << QStringList{"53"} << 1;
    // A bold nine from the mathematical letters is no digit; its code is its leading surrogate.
    QTest::newRow("character beyond U+FFFF") << QStringLiteral("\U0001D7D7") << QString() << false << Filled
                                             << QString() << QStringList{QString::number(std::int16_t(0xD835))} << 3;
    // Each character a keystroke of its own: the last one decides.
    QTest::newRow("two characters, digit last")
        << (e + five) << QString() << false << Filled << five << QStringList{"233", "53"} << 4;
    QTest::newRow("two characters, letter last")
        << (five + e) << QString() << false << Filled << QString() << QStringList{"53", "233"} << 5;
    // A preedit with nothing committed sends no press and makes no change; Filled stays.
    QTest::newRow("composition under way") << QString() << acute << false << Filled << Filled << QStringList{} << 0;
}

// A composed character comes with no key press: it goes through the keyboard rule all the same
// and counts among the keys the hidden picture listens to.
void TestBoard::composedCharacter()
{
    QFETCH(QString, commit);
    QFETCH(QString, preedit);
    QFETCH(bool, keyReleaseFollows);
    QFETCH(QString, start);
    QFETCH(QString, after);
    QFETCH(QStringList, keyPresses);
    QFETCH(int, changes);

    GameFixture game;
    QVERIFY(game.showInSquare(Square, start));
    Board& board = game.board();

    QSignalSpy changed(&board, &Board::squareChanged);
    QStringList pressed;
    // Records each press's code, tagged " elsewhere" when it reaches another square, so every
    // expected press must land on Square.
    connect(&board, &Board::squareKeyPress, this, [&pressed](int n, std::int16_t keyAscii) {
        pressed << QString::number(keyAscii) + (n == Square ? "" : " elsewhere");
    });
    game.compose(commit, preedit);
    // The release, when a row has one, comes as a separate Key_E event after the commit.
    if (keyReleaseFollows)
        game.keyEvent(Up, Qt::Key_E, QStringLiteral("e"));

    QCOMPARE(board.text(Square), after);
    QCOMPARE(board.label(Square)->text(), after);
    QCOMPARE(pressed, keyPresses);
    QCOMPARE(changed.count(), changes);
    QVERIFY(!board.BadKey(Square));
}

void TestBoard::clickOnDisabledSquareDoesNothing_data()
{
    QTest::addColumn<bool>("inGame");
    QTest::newRow("before any game") << false;
    QTest::newRow("given square in a game") << true;
}

void TestBoard::clickOnDisabledSquareDoesNothing()
{
    QFETCH(bool, inGame);

    GameFixture game;
    QVERIFY(game.show());
    Board& board = game.board();
    const int focused = 3;
    const int given = 7;
    // Before any game all squares are disabled. In a game, square 7 is made a given and the focus
    // is put on square 3.
    if (inGame) {
        board.EnableAllSquares();
        board.setGiven(given, true);
        game.clickSquare(focused);
    }
    const QString focusBefore = focusName();
    QSignalSpy lost(&board, &Board::squareLostFocus);

    game.clickSquare(given);
    // A click on a disabled square moves no focus, fires no lostFocus, selects nothing and lights
    // no background; the selection stays {3} in a game and empty before one.
    QCOMPARE(focusName(), focusBefore);
    QCOMPARE(lost.count(), 0);
    QVERIFY(!board.Selected(given));
    QVERIFY(!board.label(given)->autoFillBackground());
    QCOMPARE(selectedSquares(board), inGame ? QList<int>{focused} : QList<int>{});
}

void TestBoard::secondClickOnFocusedSquareRunsNothing()
{
    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    game.clickSquare(Square);
    // The spies start after the first click, so only the second click's signals are counted.
    QSignalSpy gained(board.input(Square), &SquareInput::gotFocus);
    QSignalSpy lost(board.input(Square), &SquareInput::lostFocus);

    game.clickSquare(Square);
    QCOMPARE(gained.count(), 0);
    QCOMPARE(lost.count(), 0);
    QCOMPARE(focusedSquare(board), Square);
    QCOMPARE(opaqueLabels(board), QList<int>{Square});
}

void TestBoard::focusMovesBetweenSquares_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("to");
    // Click goes to square 9, Tab to square 6, Shift+Tab to square 4.
    QTest::newRow("click on another label") << QStringLiteral("click") << 9;
    QTest::newRow("Tab") << QStringLiteral("tab") << Square + 1;
    QTest::newRow("Shift+Tab") << QStringLiteral("backtab") << Square - 1;
}

void TestBoard::focusMovesBetweenSquares()
{
    QFETCH(QString, move);
    QFETCH(int, to);

    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    game.clickSquare(Square);
    QCOMPARE(opaqueLabels(board), QList<int>{Square});
    QCOMPARE(selectedSquares(board), QList<int>{Square});

    // The square left is done with before the square entered is set up.
    QStringList order;
    connect(board.input(Square), &SquareInput::lostFocus, this,
            [&] { order << QStringLiteral("lost, highlight %1").arg(board.label(to)->autoFillBackground()); });
    connect(board.input(to), &SquareInput::gotFocus, this, [&] { order << QStringLiteral("got"); });

    if (move == QLatin1String("click"))
        game.clickSquare(to);
    else
        game.tabWalk(move == QLatin1String("tab"), 1);

    QCOMPARE(order, (QStringList{QStringLiteral("lost, highlight 0"), QStringLiteral("got")}));
    QCOMPARE(focusedSquare(board), to);
    QCOMPARE(opaqueLabels(board), QList<int>{to});
    QCOMPARE(selectedSquares(board), QList<int>{to});
    // The entered square's label takes SelectedSquareColor as its window colour.
    QCOMPARE(board.label(to)->palette().color(QPalette::Window), gameColor(SelectedSquareColor));
}

void TestBoard::tabWalksTheChain_data()
{
    QTest::addColumn<QList<int>>("givens");
    QTest::newRow("no givens") << QList<int>{};
    // Givens at the first and last squares test that the chain skips its ends as well as its
    // middle.
    QTest::newRow("givens, first and last squares among them") << QList<int>{1, 2, 40, 41, 81};
}

void TestBoard::tabWalksTheChain()
{
    QFETCH(QList<int>, givens);

    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    for (int n : givens)
        board.setGiven(n, true);
    const QStringList chain = expectedTabChain(*game.form);
    // expectedTabChain names squares "Ruta<n>", and no given may appear in it.
    for (int n : givens)
        QVERIFY(!chain.contains(QStringLiteral("Ruta%1").arg(n)));

    game.control(chain.first())->setFocus();
    QStringList forward = chain.mid(1);
    forward << chain.first();
    // Starting on the chain's first entry, chain.size() forward steps visit the rest and wrap
    // round to the first.
    QCOMPARE(game.tabWalk(true, chain.size()), forward);

    QStringList backward = chain;
    std::reverse(backward.begin(), backward.end());
    // The same number of backward steps from the first entry wraps to the last and walks down,
    // giving the reversed chain.
    QCOMPARE(game.tabWalk(false, chain.size()), backward);
}

void TestBoard::tabBeforeAnyGameReachesNoSquare()
{
    GameFixture game;
    QVERIFY(game.show());
    // 2 × size + 1 Tab presses go round the whole chain at least twice, yet before a game no
    // "Ruta" square is ever reached and nothing is selected.
    const QStringList visited = game.tabWalk(true, 2 * expectedTabChain(*game.form).size() + 1);
    QVERIFY(visited.contains(QStringLiteral("chkPencil")));
    for (const QString& name : visited)
        QVERIFY2(!name.startsWith(QLatin1String("Ruta")), qPrintable(name));
    QVERIFY(selectedSquares(game.board()).isEmpty());
}

void TestBoard::selectionSurvivesFocusOnOptionBox()
{
    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    const int lastPlayerSquare = 80;
    // Making the last square a given means Tab from square 80 leaves the board for chkPencil.
    board.setGiven(SquareCount, true);
    game.clickSquare(lastPlayerSquare);

    game.tabWalk(true, 1);
    QCOMPARE(focusName(), QStringLiteral("chkPencil"));
    // The label highlight goes out when the focus leaves the board, but square 80 stays the
    // selected square.
    QVERIFY(opaqueLabels(board).isEmpty());
    QCOMPARE(selectedSquares(board), QList<int>{lastPlayerSquare});
}

void TestBoard::squareLabelsPutTheHighlightOut()
{
    GameFixture game;
    QVERIFY(game.show());
    const QWidget* highlight = game.control(QStringLiteral("imgQuit"));
    // For the first, a middle and the last square: moving onto cmdQuit lights imgQuit, and moving
    // onto the square's label must put it out.
    for (int n : {1, 41, SquareCount}) {
        game.moveOnto(QStringLiteral("cmdQuit"));
        QVERIFY(highlight->isVisible());
        game.moveOnto(game.board().label(n));
        QVERIFY2(!highlight->isVisible(), qPrintable(QString::number(n)));
    }
}

void TestBoard::counterShowsDesignCaptionUntilFirstChange()
{
    GameFixture game;
    Board& board = game.board();
    // The counter shows the design caption "81" while NumbersLeft() is still 0, and
    // EnableAllSquares does not recount. The first setText recounts both to 80.
    QCOMPARE(board.numbersLeftLabel()->text(), QStringLiteral("81"));
    QCOMPARE(board.NumbersLeft(), std::int16_t(0));
    board.EnableAllSquares();
    QCOMPARE(board.NumbersLeft(), std::int16_t(0));
    board.setText(3, QStringLiteral("5"));
    QCOMPARE(board.numbersLeftLabel()->text(), QStringLiteral("80"));
    QCOMPARE(board.NumbersLeft(), std::int16_t(80));
}

using SquareTexts = QList<std::pair<int, QString>>;

void TestBoard::counterCountsOnlyEmptyTexts_data()
{
    QTest::addColumn<SquareTexts>("texts");
    QTest::addColumn<QString>("counter");

    SquareTexts full;
    for (int n = 1; n <= SquareCount; ++n)
        full.append({n, QStringLiteral("9")});
    SquareTexts fullButOne = full;
    // A write of empty text to square 17 after all 81 squares are filled leaves one empty square,
    // so the counter reads 1.
    fullButOne.append({17, QString()});

    QTest::newRow("one blank") << SquareTexts{{12, QStringLiteral(" ")}} << QStringLiteral("80");
    QTest::newRow("several characters") << SquareTexts{{12, QStringLiteral("12")}} << QStringLiteral("80");
    // Any non-empty text counts as filled, blanks and words included: 3 filled squares give 81 - 3
    // = 78.
    QTest::newRow("digit, blank, word") << SquareTexts{{1, QStringLiteral("5")},
                                                       {2, QStringLiteral(" ")},
                                                       {81, QStringLiteral("abc")}}
                                        << QStringLiteral("78");
    QTest::newRow("filled, then emptied")
        << SquareTexts{{12, QStringLiteral("5")}, {12, QString()}} << QStringLiteral("81");
    QTest::newRow("every square") << full << QStringLiteral("0");
    QTest::newRow("every square, then one emptied") << fullButOne << QStringLiteral("1");
}

void TestBoard::counterCountsOnlyEmptyTexts()
{
    QFETCH(SquareTexts, texts);
    QFETCH(QString, counter);

    GameFixture game;
    Board& board = game.board();
    for (const auto& [n, text] : texts) {
        board.setText(n, text);
        QCOMPARE(board.label(n)->text(), text);
    }
    QCOMPARE(board.numbersLeftLabel()->text(), counter);
    // The counter label and NumbersLeft() must agree.
    QCOMPARE(QString::number(board.NumbersLeft()), counter);
}

void TestBoard::counterIsRecountedInsideEveryWrite_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("writes by code") << QStringLiteral("write");
    QTest::newRow("reveals") << QStringLiteral("reveal");
    QTest::newRow("clearing a full board") << QStringLiteral("clear");
}

void TestBoard::counterIsRecountedInsideEveryWrite()
{
    QFETCH(QString, operation);

    GameFixture game;
    Board& board = game.board();
    board.EnableAllSquares();
    // Each solution digit is 1 + n % BoardSide, so RevealSquare always writes a non-empty text.
    for (int n = 1; n <= SquareCount; ++n)
        game.form->solution()(n) = std::int16_t(1 + n % BoardSide);
    if (operation == QLatin1String("clear")) {
        for (int n = 1; n <= SquareCount; ++n)
            board.setText(n, QStringLiteral("8"));
    }

    QStringList seen;
    // Records the square, its label text and the counter label at the moment squareChanged fires,
    // so the counter must already be recounted by then.
    connect(&board, &Board::squareChanged, this, [&](int n) {
        seen << QStringLiteral("%1:%2:%3").arg(n).arg(board.label(n)->text(), board.numbersLeftLabel()->text());
    });
    for (int n = 1; n <= SquareCount; ++n) {
        if (operation == QLatin1String("write"))
            board.setText(n, QStringLiteral("8"));
        else if (operation == QLatin1String("reveal"))
            board.RevealSquare(n);
    }
    if (operation == QLatin1String("clear"))
        board.ClearBoard();

    QStringList expected;
    for (int n = 1; n <= SquareCount; ++n) {
        if (operation == QLatin1String("clear"))
            expected << QStringLiteral("%1::%2").arg(n).arg(n);
        else
            expected << QStringLiteral("%1:%2:%3").arg(n).arg(board.text(n)).arg(SquareCount - n);
    }
    QCOMPARE(seen, expected);
}

void TestBoard::clearBoardWritesAllTextsBeforeAnyColour()
{
    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    for (int n = 1; n <= SquareCount; ++n)
        game.form->solution()(n) = std::int16_t(1 + n % BoardSide);
    const int player = 23;
    game.clickSquare(player);
    // Every square except 23 becomes a given in GivenDigitColor. Square 23 gets a player digit in
    // the focused square.
    for (int n = 1; n <= SquareCount; ++n) {
        if (n != player)
            board.RevealSquare(n);
    }
    board.setText(player, QStringLiteral("3"));
    const QColor grey = gameColor(GivenDigitColor);
    const QColor red = gameColor(PlayerDigitColor);

    QList<int> greyDuringWrites;
    // On each squareChanged, counts the squares still shown in the given colour.
    connect(&board, &Board::squareChanged, this, [&] {
        int count = 0;
        for (int n = 1; n <= SquareCount; ++n)
            count += digitColor(board, n) == grey ? 1 : 0;
        greyDuringWrites << count;
    });
    board.ClearBoard();

    // All 81 signals must see 80 grey squares, so ClearBoard writes every text before it changes
    // any colour.
    QCOMPARE(greyDuringWrites, QList<int>(SquareCount, SquareCount - 1));
    for (int n = 1; n <= SquareCount; ++n) {
        QCOMPARE(board.text(n), QString());
        QCOMPARE(board.label(n)->text(), QString());
        QCOMPARE(digitColor(board, n), red);
        // Afterwards every square is empty and red, the givens stay disabled, and square 23 keeps
        // the focus, the highlight and the selection.
        QCOMPARE(board.isGiven(n), n != player);
    }
    QCOMPARE(board.numbersLeftLabel()->text(), QStringLiteral("81"));
    QCOMPARE(focusedSquare(board), player);
    QCOMPARE(opaqueLabels(board), QList<int>{player});
    QCOMPARE(selectedSquares(board), QList<int>{player});
}

void TestBoard::revealSquare_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("a square without the focus") << false;
    QTest::newRow("the focused square") << true;
}

void TestBoard::revealSquare()
{
    QFETCH(bool, focused);

    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    const int n = 30;
    game.form->solution()(n) = 7;
    game.clickSquare(focused ? n : Square);

    QStringList seen;
    // Records the state at the moment of the signal: the text is already 7, but the square is
    // still enabled and red.
    connect(&board, &Board::squareChanged, this, [&](int changed) {
        seen << QStringLiteral("%1 %2 enabled %3 red %4")
                    .arg(changed)
                    .arg(board.text(changed))
                    .arg(!board.isGiven(changed))
                    .arg(digitColor(board, changed) == gameColor(PlayerDigitColor));
    });
    board.RevealSquare(n);

    QCOMPARE(seen, QStringList{QStringLiteral("30 7 enabled 1 red 1")});
    QCOMPARE(board.text(n), QStringLiteral("7"));
    QVERIFY(board.isGiven(n));
    // Only after the signal does the square become a given in GivenDigitColor; the counter drops
    // to 80.
    QCOMPARE(digitColor(board, n), gameColor(GivenDigitColor));
    QCOMPARE(board.numbersLeftLabel()->text(), QStringLiteral("80"));
    // A square that becomes a given stays the selected one, and no other square takes the focus.
    QCOMPARE(selectedSquares(board), QList<int>{focused ? n : Square});
    // A focused square that becomes a given loses the focus to no square (0) and its highlight
    // goes out, but it stays selected.
    QCOMPARE(focusedSquare(board), focused ? 0 : Square);
    QCOMPARE(opaqueLabels(board), focused ? QList<int>{} : QList<int>{Square});
}

void TestBoard::enableAllSquaresKeepsDigitsAndColours()
{
    GameFixture game;
    Board& board = game.board();
    board.EnableAllSquares();
    const QList<int> givens{4, 50, 77};
    for (int n : givens) {
        game.form->solution()(n) = 6;
        board.RevealSquare(n);
    }
    // A second EnableAllSquares frees the revealed squares again. They keep their digit 6 and the
    // given colour, and every other square stays empty in the player colour.
    board.EnableAllSquares();
    for (int n = 1; n <= SquareCount; ++n) {
        QVERIFY(!board.isGiven(n));
        const bool wasGiven = givens.contains(n);
        QCOMPARE(board.text(n), wasGiven ? QStringLiteral("6") : QString());
        QCOMPARE(digitColor(board, n), gameColor(wasGiven ? GivenDigitColor : PlayerDigitColor));
    }
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
