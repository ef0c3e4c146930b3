// The selected square through the operations that may make it a given (a hint, a load, a new
// game) or write over it (the solution, the reset), with the main window active during the
// operation or behind another window, as it is behind the Open dialog when a load runs. When
// the main window is active again the same square, and no other, is selected, shows the
// highlight only while it holds the focus, and takes the next pad key.

#include "gamefixture.h"
#include "grids.h"
#include "steeredrandom.h"

#include "board/clock.h"
#include "checking/checking.h"
#include "controlkit/colors.h"
#include "generator/newgame.h"
#include "savedgames/savedgamerecord.h"
#include "savedgames/textfile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Player squares all: the selected one, the one the focus would pass to from it, and the first
// of the chain, where a window without a focus widget puts the focus.
constexpr int Chosen = 20;
constexpr int Next = Chosen + 1;
constexpr int First = 1;
const QList<int> Clues{3, 5, 13, 24, 31, 39, 41, 45, 57, 66, 71, 81};

// A new game's clues at level "Medium": the selected square first, never the two others.
QList<int> newGameClues()
{
    constexpr int MediumClues = 26;
    QList<int> clues{Chosen};
    for (int n = SquareCount; clues.size() < MediumClues; --n) {
        if (n != Chosen && n != Next && n != First)
            clues << n;
    }
    return clues;
}

enum class Operation { Hint, LoadAsGiven, LoadAsPlayerSquare, Solution, ResetAfterHint, NewGame };

QString squareText(int n, bool given)
{
    return given ? QString(QLatin1Char(Grid[std::size_t(n - 1)])) : QString();
}

QStringList boardTexts(const Board& board)
{
    QStringList texts;
    for (int n = 1; n <= SquareCount; ++n)
        texts << board.text(n);
    return texts;
}

// The squares whose label shows the selection's fill, read from the window's picture: the
// label's top left corner lies clear of its digit.
QList<int> highlightedSquares(const GameFixture& game)
{
    const QImage picture = game.form->grab().toImage();
    QList<int> highlighted;
    for (int n = 1; n <= SquareCount; ++n) {
        const QPoint corner = game.board().label(n)->geometry().topLeft() + QPoint(2, 2);
        if (picture.pixelColor(corner) == gameColor(SelectedSquareColor))
            highlighted << n;
    }
    return highlighted;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestSelection : public QObject {
    Q_OBJECT

private slots:
    void theSelectedSquareOutlivesTheOperation_data();
    void theSelectedSquareOutlivesTheOperation();
    void tabGoesOnFromTheSquareMadeAGiven_data();
    void tabGoesOnFromTheSquareMadeAGiven();
};

void TestSelection::theSelectedSquareOutlivesTheOperation_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("activeDuring");
    QTest::addColumn<bool>("becomesGiven");

    const struct {
        const char* name;
        Operation operation;
        bool becomesGiven;
    } operations[] = {
        {"hint", Operation::Hint, true},
        {"load as a given", Operation::LoadAsGiven, true},
        {"load as a player square", Operation::LoadAsPlayerSquare, false},
        {"solution", Operation::Solution, false},
        {"reset after a hint", Operation::ResetAfterHint, true},
        {"new game with it a clue", Operation::NewGame, true},
    };
    for (const auto& op : operations) {
        QTest::addRow("%s, window active", op.name) << op.operation << true << op.becomesGiven;
        QTest::addRow("%s, window behind another", op.name) << op.operation << false << op.becomesGiven;
    }
}

void TestSelection::theSelectedSquareOutlivesTheOperation()
{
    QFETCH(Operation, operation);
    QFETCH(bool, activeDuring);
    QFETCH(bool, becomesGiven);

    auto random = std::make_shared<SteeredRandom>();
    GameFixture game(random);
    Board& board = game.board();
    game.form->clock().timer()->stop();
    // Another program's window, or a dialog: while it is active the main window is not.
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.resize(200, 100);
    const auto bringOtherToFront = [&other] {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    };

    QVERIFY(game.showInGame());
    board.ClearBoard();
    game.form->solution() = solutionOf(Grid);
    for (int n : Clues)
        board.RevealSquare(n);
    game.form->clock().StartClock(0);
    game.clickSquare(Chosen);
    QCOMPARE(focusedSquare(board), Chosen);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("game.txt"));
    if (operation == Operation::LoadAsGiven || operation == Operation::LoadAsPlayerSquare) {
        SavedGameState saved;
        saved.solution = solutionOf(Grid);
        for (int n = 1; n <= SquareCount; ++n) {
            const bool given = Clues.contains(n) || (n == Chosen && operation == Operation::LoadAsGiven);
            saved.squares[std::size_t(n - 1)] = {squareText(n, given).toStdU32String(), given};
        }
        QVERIFY(!appendQuotedLine(QFile::encodeName(file).toStdString(), writeSavedGameRecord(saved)));
        game.dialogs->answers << file;
    }
    // The Open dialog stands in front of the main window while it is open; when it closes the
    // main window is not active yet, and the load runs.
    if (!activeDuring) {
        if (operation == Operation::LoadAsGiven || operation == Operation::LoadAsPlayerSquare)
            game.dialogs->whileOpen = bringOtherToFront;
        else
            bringOtherToFront();
    }

    switch (operation) {
    case Operation::Hint:
        random->steerNextDraws({Chosen});
        game.clickOn(QStringLiteral("cmdHint"));
        break;
    case Operation::LoadAsGiven:
    case Operation::LoadAsPlayerSquare:
        game.clickOn(QStringLiteral("cmdLoad"));
        QCOMPARE(game.dialogs->shown.size(), 1);
        break;
    case Operation::Solution:
        game.clickOn(QStringLiteral("cmdSolution"));
        break;
    case Operation::ResetAfterHint:
        random->steerNextDraws({Chosen});
        game.clickOn(QStringLiteral("cmdHint"));
        game.clickOn(QStringLiteral("cmdReset"));
        break;
    case Operation::NewGame:
        random->steerNextGame(newGameClues());
        game.clickOn(QStringLiteral("lblNewGame"));
        game.form->newGame().Timer1_Timer();
        break;
    }
    QCOMPARE(game.form->isActiveWindow(), activeDuring);
    QCOMPARE(board.isGiven(Chosen), becomesGiven);
    QVERIFY(!board.isGiven(Next));
    QVERIFY(!board.isGiven(First));
    QCOMPARE(selectedSquares(board), QList<int>{Chosen});

    // A given keeps no focus: the window itself holds it, where no key acts and no square is
    // selected; a player square keeps it.
    QWidget* const resting = becomesGiven ? static_cast<QWidget*>(game.form.get()) : board.input(Chosen);
    QCOMPARE(game.form->focusWidget(), resting);
    if (activeDuring)
        bringOtherToFront();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(opaqueLabels(board).isEmpty());

    other.hide();
    game.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.form.get()));
    QCOMPARE(QApplication::focusWidget(), resting);
    QCOMPARE(selectedSquares(board), QList<int>{Chosen});
    const QList<int> highlight = becomesGiven ? QList<int>{} : QList<int>{Chosen};
    QCOMPARE(opaqueLabels(board), highlight);
    QCOMPARE(highlightedSquares(game), highlight);

    // Keys typed now act on the selected square if it holds the focus, and on nothing else: no
    // other square, and no new game from Space or Enter.
    QStringList texts = boardTexts(board);
    game.typeKey(Qt::Key_Space, QStringLiteral(" "));
    game.typeKey(Qt::Key_Return, QStringLiteral("\r"));
    game.typeKey(Qt::Key_7, QStringLiteral("7"));
    if (!becomesGiven)
        texts[Chosen - 1] = QStringLiteral("7");
    QCOMPARE(boardTexts(board), texts);

    // The pad writes into the selected square; only a player square takes the focus back.
    game.clickOn(QStringLiteral("cmd9"));
    texts[Chosen - 1] = QStringLiteral("9");
    QCOMPARE(boardTexts(board), texts);
    QCOMPARE(selectedSquares(board), QList<int>{Chosen});
    QCOMPARE(QApplication::focusWidget(), resting);
    QCOMPARE(highlightedSquares(game), highlight);
}

void TestSelection::tabGoesOnFromTheSquareMadeAGiven_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("reached");
    // The window's own place in its focus chain comes from the order its controls were built in,
    // not from the square that gave the focus up.
    QTest::newRow("Tab") << true << Next;
    QTest::newRow("Shift+Tab") << false << Chosen - 1;
}

// While the window itself holds the focus that a square gave up on becoming a given, Tab and
// Shift+Tab go on from that square, as they would from the square itself.
void TestSelection::tabGoesOnFromTheSquareMadeAGiven()
{
    QFETCH(bool, forward);
    QFETCH(int, reached);

    GameFixture game;
    Board& board = game.board();
    QVERIFY(game.showInGame());
    game.clickSquare(Chosen);
    QCOMPARE(focusedSquare(board), Chosen);
    board.RevealSquare(Chosen);
    QCOMPARE(QApplication::focusWidget(), game.form.get());

    QCOMPARE(game.tabWalk(forward, 1), QStringList{board.input(reached)->objectName()});
    QCOMPARE(selectedSquares(board), QList<int>{reached});
    QCOMPARE(highlightedSquares(game), QList<int>{reached});
}

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
