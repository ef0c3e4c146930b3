// The hidden picture of the real main window: the characters typed into the centre square
// that show it, the double click that hides it, and its place in front of the squares and in
// the focus chain.

#include "gamefixture.h"

#include "app/hiddenpicture.h"

namespace {

constexpr int Centre = HiddenPictureSquare;

enum class Setup { Game, CentreGiven, NoGame };

// A script of the player's actions, separated by blanks: "@N" clicks the label of square N,
// "<Tab>", "<Left>", "<Del>", "<Shift>" and "^V" press and release those keys, "~xy" hands the
// characters xy over as composed (a dead key's or an input method's), anything else is typed
// character by character.
void play(const GameFixture& game, const QString& script)
{
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (token.startsWith(QLatin1Char('@')))
            game.clickSquare(token.mid(1).toInt());
        else if (token == QLatin1String("<Tab>"))
            game.typeKey(Qt::Key_Tab, QStringLiteral("\t"));
        else if (token == QLatin1String("<Left>"))
            game.typeKey(Qt::Key_Left, QString());
        else if (token == QLatin1String("<Del>"))
            game.typeKey(Qt::Key_Delete, QStringLiteral("\x7f"));
        else if (token == QLatin1String("<Shift>"))
            game.typeKey(Qt::Key_Shift, QString());
        else if (token == QLatin1String("^V"))
            game.typeKey(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        else if (token.startsWith(QLatin1Char('~')))
            game.compose(token.mid(1));
        else
            game.typeCharacters(token);
    }
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestHiddenPicture : public QObject {
    Q_OBJECT
private slots:
    void hiddenAtStart();
    void trigger_data();
    void trigger();
    void triggerTypedTwice();
    void onlyDoubleClickHides();
    void liesInFrontOfTheSquares_data();
    void liesInFrontOfTheSquares();
    void inTheFocusChainOnlyWhileShown_data();
    void inTheFocusChainOnlyWhileShown();
    void leavesTheHighlight();
};

void TestHiddenPicture::hiddenAtStart()
{
    GameFixture game;
    QVERIFY(game.show());
    QVERIFY(game.hiddenPicture());
    QVERIFY(!game.hiddenPicture()->isVisible());
    QCOMPARE(game.hiddenPicture()->geometry(), QRect(248, 224, 97, 137));
}

void TestHiddenPicture::trigger_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("shown");

    const auto row = [](const char* name, Setup setup, const QString& script, bool shown) {
        QTest::newRow(name) << setup << script << shown;
    };
    using enum Setup;
    row("first seven presses after a click", Game, "@41 " + HiddenPictureWord, true);
    row("first seven presses after Tab", Game, "@40 <Tab> " + HiddenPictureWord, true);
    row("small letters", Game, QStringLiteral("@41 qkaveqs"), false);
    row("stray key first", Game, "@41 x" + HiddenPictureWord, false);
    row("stray key inside", Game, QStringLiteral("@41 QKAxVEQS"), false);
    row("Ctrl+V inside", Game, QStringLiteral("@41 QKA ^V VEQS"), false);
    row("long stray run", Game, "@41 " + QString(40, QLatin1Char('x')) + HiddenPictureWord, false);
    row("stray key, focus away and back", Game, "@41 x @40 @41 " + HiddenPictureWord, true);
    row("long stray run, focus away and back", Game,
        "@41 " + QString(40, QLatin1Char('x')) + " @40 @41 " + HiddenPictureWord, true);
    row("begun, focus away and back, ended", Game, QStringLiteral("@41 QKA @40 @41 VEQS"), false);
    row("begun, focus away and back, whole", Game, "@41 QKA @40 @41 " + HiddenPictureWord, true);
    row("second click on the centre square", Game, QStringLiteral("@41 QKA @41 VEQS"), true);
    row("keys without a character between", Game, QStringLiteral("@41 QK <Left> AV <Shift> EQ <Del> S"), true);
    row("last character composed", Game, QStringLiteral("@41 QKAVEQ ~S"), true);
    row("composed stray character inside", Game, QStringLiteral("@41 QKA ~\u00e9 VEQS"), false);
    row("another square", Game, "@40 " + HiddenPictureWord, false);
    row("centre square a given", CentreGiven, "@41 " + HiddenPictureWord, false);
    row("before any game", NoGame, "@41 " + HiddenPictureWord, false);
}

void TestHiddenPicture::trigger()
{
    QFETCH(Setup, setup);
    QFETCH(QString, script);
    QFETCH(bool, shown);

    GameFixture game;
    QVERIFY(game.show());
    Board& board = game.board();
    if (setup != Setup::NoGame)
        board.EnableAllSquares();
    if (setup == Setup::CentreGiven)
        board.setGiven(Centre, true);

    play(game, script);
    QCOMPARE(game.hiddenPicture()->isVisible(), shown);
    // Every key press of the run also went through the keyboard rule: letters don't stay.
    QCOMPARE(board.text(Centre), QString());
}

void TestHiddenPicture::triggerTypedTwice()
{
    GameFixture game;
    QVERIFY(game.showInGame());
    Board& board = game.board();
    play(game, "@41 " + HiddenPictureWord);
    QVERIFY(game.hiddenPicture()->isVisible());
    // Hidden without leaving the square, so that the second run shows it again by itself.
    game.hiddenPicture()->hide();

    // The sixth key is still down when the seventh goes down: the match empties the square
    // before the picture is shown, then the seventh character enters.
    play(game, HiddenPictureWord.left(5));
    game.keyEvent(true, Qt::Key_Q, QStringLiteral("Q"));
    QStringList seen;
    connect(&board, &Board::squareChanged, this,
            [&] { seen << QStringLiteral("'%1' %2").arg(board.text(Centre)).arg(game.hiddenPicture()->isVisible()); });
    game.keyEvent(true, Qt::Key_S, QStringLiteral("S"));
    QCOMPARE(seen, (QStringList{QStringLiteral("'' 0"), QStringLiteral("'S' 1")}));
    QVERIFY(game.hiddenPicture()->isVisible());
}

void TestHiddenPicture::onlyDoubleClickHides()
{
    GameFixture game;
    QVERIFY(game.showInGame());
    play(game, "@41 " + HiddenPictureWord);
    QVERIFY(game.hiddenPicture()->isVisible());

    game.clickOn(game.hiddenPicture());
    QVERIFY(game.hiddenPicture()->isVisible());
    game.doubleClickOn(game.hiddenPicture());
    QVERIFY(!game.hiddenPicture()->isVisible());
}

void TestHiddenPicture::liesInFrontOfTheSquares_data()
{
    QTest::addColumn<int>("square");
    QTest::newRow("square 32") << 32;
    QTest::newRow("square 41") << 41;
    QTest::newRow("square 50") << 50;
}

void TestHiddenPicture::liesInFrontOfTheSquares()
{
    QFETCH(int, square);

    GameFixture game;
    QVERIFY(game.showInGame());
    play(game, "@41 " + HiddenPictureWord + " @1");
    QVERIFY(game.hiddenPicture()->isVisible());

    game.clickSquare(square);
    QVERIFY(focusedSquare(game.board()) != square);
    QVERIFY(!game.board().Selected(square));

    game.doubleClickOn(game.hiddenPicture());
    game.clickSquare(square);
    QCOMPARE(focusedSquare(game.board()), square);
}

void TestHiddenPicture::inTheFocusChainOnlyWhileShown_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

void TestHiddenPicture::inTheFocusChainOnlyWhileShown()
{
    QFETCH(bool, shown);

    GameFixture game;
    QVERIFY(game.showInGame());
    if (shown)
        play(game, "@41 " + HiddenPictureWord);
    const QStringList chain = expectedTabChain(*game.form);
    QCOMPARE(chain.contains(QStringLiteral("imgBrisko")), shown);

    // From the last square once round the chain, back to where the walk began.
    game.clickSquare(SquareCount);
    const qsizetype start = chain.indexOf(QStringLiteral("Ruta81"));
    QStringList expected = chain.mid(start + 1) + chain.mid(0, start + 1);
    QCOMPARE(game.tabWalk(true, chain.size()), expected);
}

void TestHiddenPicture::leavesTheHighlight()
{
    GameFixture game;
    QVERIFY(game.showInGame());
    play(game, "@41 " + HiddenPictureWord);
    const QWidget* highlight = game.control(QStringLiteral("imgQuit"));
    game.moveOnto(QStringLiteral("cmdQuit"));
    QVERIFY(highlight->isVisible());
    game.moveOnto(game.hiddenPicture());
    QVERIFY(highlight->isVisible());
}

QTEST_MAIN(TestHiddenPicture)
#include "tst_hiddenpicture.moc"
