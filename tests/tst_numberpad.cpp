// The number pad of the real main window: its keys, clicked through the window, write into the
// selected square and give it the focus back, and touch nothing else of the game.

#include "gamefixture.h"

#include "app/hiddenpicture.h"
#include "board/clock.h"
#include "controlkit/colors.h"
#include "generator/newgame.h"

#include <QSignalSpy>
#include <QTimer>

namespace {

constexpr int Square = 23; // a square with neighbours on both sides in the focus chain
const QString Clear = QStringLiteral("clear");
const QString PencilOption = QStringLiteral("chkPencil");

// Where the player clicks each key, in twips: the middle of the pad column, inside the key's hot
// area and clear of the strip that keys 1 and 2 share.
constexpr int PadColumn = 820;
struct PadPoint {
    const char* key; // "1".."9", or "clear"
    int y;
};
constexpr PadPoint PadPoints[] = {
    {"1", 2300}, {"2", 2800}, {"3", 3250}, {"4", 3700}, {"5", 4150},
    {"6", 4600}, {"7", 5040}, {"8", 5500}, {"9", 5950}, {"clear", 6400},
};

QPoint padKey(const QString& key)
{
    for (const PadPoint& p : PadPoints) {
        if (key == QLatin1String(p.key))
            return GameFixture::at(PadColumn, p.y);
    }
    qFatal("no pad key %s", qPrintable(key));
}

void clickPad(const GameFixture& game, const QString& key)
{
    game.clickAt(padKey(key));
}

QStringList texts(const Board& board)
{
    QStringList all;
    for (int n = 1; n <= SquareCount; ++n)
        all << board.text(n);
    return all;
}

QString counterCaption(const Board& board)
{
    return board.numbersLeftLabel()->text();
}

// A little script of the player's keys and clicks, separated by blanks: "+a" presses the key of
// "a" and holds it, "-a" releases it, "@N" clicks the label of square N, "<Shift>" presses and
// releases Shift, "<Tab>" presses and releases Tab, "<Pencil>" clicks the pencil option box,
// "#k" clicks pad key k.
void play(const GameFixture& game, const QString& script)
{
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar kind = token.front();
        const QString rest = token.mid(1);
        if (kind == QLatin1Char('+') || kind == QLatin1Char('-')) {
            game.keyEvent(kind == QLatin1Char('+'), Qt::Key(rest.toUpper().front().unicode()), rest);
        } else if (kind == QLatin1Char('@')) {
            game.clickSquare(rest.toInt());
        } else if (kind == QLatin1Char('#')) {
            clickPad(game, rest);
        } else if (token == QLatin1String("<Shift>")) {
            game.keyEvent(true, Qt::Key_Shift, QString());
            game.keyEvent(false, Qt::Key_Shift, QString(), Qt::ShiftModifier);
        } else if (token == QLatin1String("<Tab>")) {
            game.typeKey(Qt::Key_Tab, QStringLiteral("\t"));
        } else if (token == QLatin1String("<Pencil>")) {
            game.clickOn(PencilOption);
        } else {
            qFatal("bad script token %s", qPrintable(token));
        }
    }
}

} // namespace

class TestNumberPad : public QObject {
    Q_OBJECT
private slots:
    void nothingSelectedNothingHappens_data();
    void nothingSelectedNothingHappens();
    void keyWritesIntoFocusedSquare_data();
    void keyWritesIntoFocusedSquare();
    void focusComesBackAfterTheWrite_data();
    void focusComesBackAfterTheWrite();
    void givenSquareIsOverwritten_data();
    void givenSquareIsOverwritten();
    void selectionOutlivesNewGame();

    void clockIsLeftAlone_data();
    void clockIsLeftAlone();
    void badKeyFlagIsLeftAlone_data();
    void badKeyFlagIsLeftAlone();
    void padDigitIsNoTypedKey();

    void hoverFollowsThePad();
    void sharedStripBelongsToKey2_data();
    void sharedStripBelongsToKey2();
};

void TestNumberPad::nothingSelectedNothingHappens_data()
{
    QTest::addColumn<bool>("inGame");
    QTest::newRow("before any game") << false;
    QTest::newRow("in a game, no square chosen yet") << true;
}

void TestNumberPad::nothingSelectedNothingHappens()
{
    QFETCH(bool, inGame);

    GameFixture game;
    QVERIFY(game.show());
    Board& board = game.board();
    if (inGame)
        game.form->newGame().cmdNew_Click();
    const QStringList before = texts(board);
    const QString counter = counterCaption(board);
    const QString focus = focusName();
    QCOMPARE(focus, QStringLiteral("cmdNew"));
    QSignalSpy changed(&board, &Board::squareChanged);

    for (const PadPoint& p : PadPoints) {
        clickPad(game, QString::fromUtf8(p.key));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(focusName(), focus);
    }
    QCOMPARE(texts(board), before);
    QCOMPARE(counterCaption(board), counter);
    QVERIFY(selectedSquares(board).isEmpty());
    QVERIFY(opaqueLabels(board).isEmpty());
}

void TestNumberPad::keyWritesIntoFocusedSquare_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("counterChange");
    QTest::addColumn<int>("changes");

    for (int digit = 1; digit <= 9; ++digit) {
        const QString key = QString::number(digit);
        QTest::addRow("key %d, empty square", digit) << key << QString() << key << -1 << 1;
    }
    QTest::newRow("key 7, square holding 4")
        << QStringLiteral("7") << QStringLiteral("4") << QStringLiteral("7") << 0 << 1;
    QTest::newRow("clear key, filled square") << Clear << QStringLiteral("4") << QString() << 1 << 1;
    QTest::newRow("clear key, empty square") << Clear << QString() << QString() << 0 << 0;
}

void TestNumberPad::keyWritesIntoFocusedSquare()
{
    QFETCH(QString, key);
    QFETCH(QString, start);
    QFETCH(QString, written);
    QFETCH(int, counterChange);
    QFETCH(int, changes);

    GameFixture game;
    QVERIFY(game.showInSquare(Square, start));
    Board& board = game.board();
    const QStringList before = texts(board);
    const int counter = counterCaption(board).toInt();
    QSignalSpy changed(&board, &Board::squareChanged);
    QSignalSpy gained(board.input(Square), &SquareInput::gotFocus);
    QSignalSpy lost(board.input(Square), &SquareInput::lostFocus);

    clickPad(game, key);

    QCOMPARE(board.text(Square), written);
    QCOMPARE(board.label(Square)->text(), written);
    QCOMPARE(digitColor(board, Square), gameColor(PlayerDigitColor));
    QStringList expected = before;
    expected[Square - 1] = written;
    QCOMPARE(texts(board), expected);
    QCOMPARE(counterCaption(board), QString::number(counter + counterChange));
    QCOMPARE(changed.count(), changes);
    for (const QList<QVariant>& change : changed)
        QCOMPARE(change.at(0).toInt(), Square);
    // The square kept the focus all along: no loss, no second focus handling.
    QCOMPARE(focusedSquare(board), Square);
    QCOMPARE(gained.count(), 0);
    QCOMPARE(lost.count(), 0);
    QCOMPARE(opaqueLabels(board), QList<int>{Square});
    QCOMPARE(selectedSquares(board), QList<int>{Square});
}

void TestNumberPad::focusComesBackAfterTheWrite_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<QString>("away");
    // Tab leaves the last square for the pencil option.
    QTest::newRow("Tab to the pencil option") << SquareCount << QStringLiteral("<Tab>");
    QTest::newRow("click on the pencil option") << Square << QStringLiteral("<Pencil>");
}

void TestNumberPad::focusComesBackAfterTheWrite()
{
    QFETCH(int, square);
    QFETCH(QString, away);

    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    game.clickSquare(square);
    play(game, away);
    QCOMPARE(focusName(), QStringLiteral("chkPencil"));
    QVERIFY(opaqueLabels(board).isEmpty());
    QCOMPARE(selectedSquares(board), QList<int>{square});

    // The change handling of the write runs before the square asks for the focus.
    QStringList order;
    connect(&board, &Board::squareChanged, this, [&](int n) {
        order << QStringLiteral("change %1, focus on %2, highlight %3")
                     .arg(n)
                     .arg(focusName())
                     .arg(board.label(n)->autoFillBackground());
    });
    connect(board.input(square), &SquareInput::gotFocus, this,
            [&] { order << QStringLiteral("focus, caption %1").arg(board.label(square)->text()); });

    clickPad(game, QStringLiteral("3"));

    const QStringList expected{QStringLiteral("change %1, focus on chkPencil, highlight 0").arg(square),
                               QStringLiteral("focus, caption 3")};
    QCOMPARE(order, expected);
    QCOMPARE(board.text(square), QStringLiteral("3"));
    QCOMPARE(focusedSquare(board), square);
    QCOMPARE(opaqueLabels(board), QList<int>{square});
    QCOMPARE(selectedSquares(board), QList<int>{square});
}

void TestNumberPad::givenSquareIsOverwritten_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("focusOnOption");
    QTest::newRow("key 5, revealed while focused") << QStringLiteral("5") << false;
    QTest::newRow("clear key, revealed while focused") << Clear << false;
    QTest::newRow("key 5, focus on the pencil option") << QStringLiteral("5") << true;
    QTest::newRow("clear key, focus on the pencil option") << Clear << true;
}

// The square selected before it became a given takes the key's text, keeps its grey colour and
// its disabled box, and can't take the focus, which stays where it is.
void TestNumberPad::givenSquareIsOverwritten()
{
    QFETCH(QString, key);
    QFETCH(bool, focusOnOption);

    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    const std::int16_t clue = 8;
    game.form->solution()(Square) = clue;
    game.clickSquare(Square);
    if (focusOnOption)
        game.clickOn(PencilOption);
    board.RevealSquare(Square);
    QCOMPARE(selectedSquares(board), QList<int>{Square});
    const QStringList before = texts(board);
    const QString counter = counterCaption(board);
    const QString focus = focusName();
    QSignalSpy changed(&board, &Board::squareChanged);
    QSignalSpy gained(board.input(Square), &SquareInput::gotFocus);

    clickPad(game, key);

    const QString written = key == Clear ? QString() : key;
    QStringList expected = before;
    expected[Square - 1] = written;
    QCOMPARE(board.text(Square), written);
    QCOMPARE(board.label(Square)->text(), written);
    QCOMPARE(digitColor(board, Square), gameColor(GivenDigitColor));
    QVERIFY(board.isGiven(Square));
    QCOMPARE(texts(board), expected);
    QCOMPARE(counterCaption(board), QString::number(counter.toInt() + (written.isEmpty() ? 1 : 0)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(gained.count(), 0);
    QCOMPARE(focusName(), focus);
    QVERIFY(opaqueLabels(board).isEmpty());
    QCOMPARE(selectedSquares(board), QList<int>{Square});
}

// Whichever the selected square turns out to be in the next game, it takes the digit: a player
// square takes the focus as well, a clue can't.
void TestNumberPad::selectionOutlivesNewGame()
{
    GameFixture game;
    QVERIFY(game.show());
    Board& board = game.board();
    NewGame& newGame = game.form->newGame();
    newGame.cmdNew_Click();
    const QPoint newGameKey = GameFixture::at(1700, 900);

    bool sawPlayerSquare = false;
    bool sawClue = false;
    constexpr int MaxGames = 60; // a square is a clue in about one game of three
    for (int round = 0; round < MaxGames && !(sawPlayerSquare && sawClue); ++round) {
        int n = 1 + (round * 7) % SquareCount;
        while (board.isGiven(n))
            n = n % SquareCount + 1;
        game.clickSquare(n);
        QCOMPARE(focusedSquare(board), n);
        // Away from the square, so that taking the focus back shows.
        game.clickOn(PencilOption);
        game.clickAt(newGameKey);
        newGame.Timer1_Timer();
        QCOMPARE(selectedSquares(board), QList<int>{n});
        const QString before = board.text(n);

        clickPad(game, QStringLiteral("6"));

        if (board.isGiven(n)) {
            sawClue = true;
            QVERIFY(!before.isEmpty());
            QCOMPARE(board.text(n), QStringLiteral("6"));
            QCOMPARE(focusName(), QStringLiteral("chkPencil"));
        } else {
            sawPlayerSquare = true;
            QCOMPARE(board.text(n), QStringLiteral("6"));
            QCOMPARE(focusedSquare(board), n);
            QCOMPARE(opaqueLabels(board), QList<int>{n});
        }
        QCOMPARE(selectedSquares(board), QList<int>{n});
    }
    QVERIFY(sawPlayerSquare);
    QVERIFY(sawClue);
}

void TestNumberPad::clockIsLeftAlone_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("running") << QStringLiteral("running");
    QTest::newRow("paused") << QStringLiteral("paused");
    QTest::newRow("stopped") << QStringLiteral("stopped");
}

void TestNumberPad::clockIsLeftAlone()
{
    QFETCH(QString, state);

    GameFixture game;
    QVERIFY(game.showInGame());
    Clock& clock = game.form->clock();
    clock.StartClock(0);
    constexpr int Ticks = 3;
    for (int i = 0; i < Ticks; ++i)
        clock.Timer2_Timer();
    if (state == QLatin1String("paused"))
        clock.lblPlay_Click();
    else if (state == QLatin1String("stopped"))
        clock.StopClock();
    game.clickSquare(Square);

    const auto reading = [&clock] {
        const HotLabel* pause = clock.pauseKey();
        return QStringList{QString::number(clock.ElapsedSeconds()),
                           clock.timeLabel()->text(),
                           QString::number(clock.timer()->isActive()),
                           pause->text(),
                           pause->fontName(),
                           QString::number(pause->isEnabled())};
    };
    const QStringList before = reading();
    QCOMPARE(before.first(), QString::number(Ticks));

    for (const PadPoint& p : PadPoints) {
        clickPad(game, QString::fromUtf8(p.key));
        QCOMPARE(reading(), before);
    }
    QCOMPARE(game.board().text(Square), QString()); // the clear key came last
}

void TestNumberPad::badKeyFlagIsLeftAlone_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString held = QStringLiteral("@%1 +a").arg(Square);
    QTest::newRow("letter held, then released") << held << QStringLiteral("-a");
    QTest::newRow("letter held, then Shift") << held << QStringLiteral("<Shift>");
    // The letter's release went to another square; the letter and its flag stayed behind.
    QTest::newRow("letter left behind, then Shift")
        << QStringLiteral("@%1 +a @%2 -a @%1").arg(Square).arg(Square + 1) << QStringLiteral("<Shift>");
}

// A digit the pad writes into a square whose bad-key flag is set stands only until that
// square's next key release.
void TestNumberPad::badKeyFlagIsLeftAlone()
{
    QFETCH(QString, before);
    QFETCH(QString, after);

    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    play(game, before);
    QCOMPARE(focusedSquare(board), Square);
    QCOMPARE(board.text(Square), QStringLiteral("a"));
    QVERIFY(board.BadKey(Square));

    clickPad(game, QStringLiteral("5"));
    QCOMPARE(board.text(Square), QStringLiteral("5"));
    QVERIFY(board.BadKey(Square));

    play(game, after);
    QCOMPARE(board.text(Square), QString());
    QVERIFY(!board.BadKey(Square));
}

// The centre square's hidden picture counts typed keys only: a pad digit in the middle of the
// run neither adds to it nor breaks it.
void TestNumberPad::padDigitIsNoTypedKey()
{
    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    const QWidget* hidden = game.hiddenPicture();
    const QString run = HiddenPictureWord;
    game.clickSquare(HiddenPictureSquare);
    game.typeCharacters(run.chopped(1));

    clickPad(game, QStringLiteral("5"));
    QCOMPARE(board.text(HiddenPictureSquare), QStringLiteral("5"));
    QVERIFY(!hidden->isVisible());

    game.typeCharacters(run.right(1));
    QVERIFY(hidden->isVisible());
}

void TestNumberPad::hoverFollowsThePad()
{
    GameFixture game;
    QVERIFY(game.showInGame());
    game.clickSquare(Square);
    game.moveTo(padKey(QStringLiteral("4")));
    QCOMPARE(game.shownPictures(), QStringList{QStringLiteral("imgFyra")});
    game.moveTo(padKey(QStringLiteral("5")));
    QCOMPARE(game.shownPictures(), QStringList{QStringLiteral("imgFem")});

    clickPad(game, QStringLiteral("5"));
    QCOMPARE(game.board().text(Square), QStringLiteral("5"));
    QCOMPARE(game.shownPictures(), QStringList{QStringLiteral("imgFem")});
}

void TestNumberPad::sharedStripBelongsToKey2_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("written");
    QTest::newRow("just above the strip") << 2565 << QStringLiteral("1");
    QTest::newRow("top of the strip") << 2580 << QStringLiteral("2");
    QTest::newRow("bottom of the strip") << 2600 << QStringLiteral("2");
}

void TestNumberPad::sharedStripBelongsToKey2()
{
    QFETCH(int, top);
    QFETCH(QString, written);

    GameFixture game;
    QVERIFY(game.showInGame());
    game.clickSquare(Square);
    game.clickAt(GameFixture::at(PadColumn, top));
    QCOMPARE(game.board().text(Square), written);
}

QTEST_MAIN(TestNumberPad)
#include "tst_numberpad.moc"
