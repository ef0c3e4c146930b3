// Whether a board solves the puzzle, read from the captions the player sees: the numbers a
// caption may hold, the order of reading, and the two ways a board can be correct.

#include "grids.h"

#include "checking/boardmatch.h"
#include "common/solution.h"

#include <QList>
#include <QTest>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Registering these types lets BoardMatch and std::optional<std::int32_t> serve as QTest data
// columns; addColumn and QFETCH need them declared as metatypes.
Q_DECLARE_METATYPE(BoardMatch)
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

namespace {

// Squares whose digit the swap leaves alone, and squares it changes.
const QList<int> KeptBySwap{3, 4, 5, 13, 31, 41, 57, 81};
// outcome_data uses KeptBySwap as the clues that the swapped grid still satisfies. Adding any one
// square of ChangedBySwap as a given makes the swapped grid alter a clue, so it turns Incorrect.
const QList<int> ChangedBySwap{1, 2, 16, 28};

// One caption per character; "." is an empty caption.
BoardView boardOf(std::string_view squares, const QList<int>& givens = {})
{
    // Square n, counted from 1, maps to slot n - 1. `squares` must hold at least SquareCount
    // characters. Each character becomes a one-unit UTF-16 caption, so '5' in position 5 gives
    // captions[4] == u"5".
    BoardView board;
    for (int n = 1; n <= SquareCount; ++n) {
        const char c = squares[std::size_t(n - 1)];
        board.captions[std::size_t(n - 1)] = c == '.' ? std::u16string() : std::u16string(1, char16_t(c));
    }
    // Givens are also numbered from 1, so givens {5} marks given[4]. Squares not listed stay
    // player squares.
    for (int n : givens)
        board.given[std::size_t(n - 1)] = true;
    return board;
}

// Returns a copy with square n (counted from 1) replaced; withSquare(Grid, 41, '.') empties index
// 40 and leaves `squares` itself unchanged.
std::string withSquare(std::string_view squares, int n, char c)
{
    std::string changed(squares);
    changed[std::size_t(n - 1)] = c;
    return changed;
}

// QCOMPARE on these strings prints readable outcome names on failure. "?" covers any value outside
// the three enumerators.
QString name(BoardMatch match)
{
    switch (match) {
    case BoardMatch::Correct:
        return QStringLiteral("Correct");
    case BoardMatch::Incorrect:
        return QStringLiteral("Incorrect");
    case BoardMatch::NotANumber:
        return QStringLiteral("NotANumber");
    }
    return QStringLiteral("?");
}

} // namespace

class TestBoardMatch : public QObject {
    Q_OBJECT
private slots:
    void outcome_data();
    void outcome();
    void numberForms_data();
    void numberForms();
    void wholeValues_data();
    void wholeValues();
};

void TestBoardMatch::outcome_data()
{
    QTest::addColumn<QString>("squares");
    QTest::addColumn<QList<int>>("givens");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<BoardMatch>("expected");

    // Grid and SwappedGrid are string_views, so they are converted with their explicit size rather
    // than read up to a terminating nul.
    const QString grid = QString::fromLatin1(Grid.data(), Grid.size());
    const QString swapped = QString::fromLatin1(SwappedGrid.data(), SwappedGrid.size());
    auto with = [](std::string_view squares, int n, char c) {
        return QString::fromStdString(withSquare(squares, n, c));
    };
    // Exchanges the digits of squares a and b in Grid. swappedSquares(1, 2) puts Grid's second
    // digit into square 1 and its first into square 2.
    auto swappedSquares = [](int a, int b) {
        return QString::fromStdString(
            withSquare(withSquare(Grid, a, Grid[std::size_t(b - 1)]), b, Grid[std::size_t(a - 1)]));
    };
    const QList<int> clues = KeptBySwap;

    QTest::newRow("equal board") << grid << clues << grid << BoardMatch::Correct;
    QTest::newRow("equal board, every square given") << grid << QList<int>{} << grid << BoardMatch::Correct;
    QTest::newRow("first square empty") << with(Grid, 1, '.') << clues << grid << BoardMatch::NotANumber;
    QTest::newRow("middle square empty") << with(Grid, 41, '.') << clues << grid << BoardMatch::NotANumber;
    QTest::newRow("last square empty") << with(Grid, 81, '.') << clues << grid << BoardMatch::NotANumber;
    // Reading order does not decide the outcome: a non-number anywhere gives NotANumber, even
    // after an earlier wrong digit.
    QTest::newRow("a difference early, an empty square later")
        << QString::fromStdString(withSquare(withSquare(Grid, 1, '9'), 80, '.')) << clues << grid
        << BoardMatch::NotANumber;
    QTest::newRow("a letter after a difference")
        << QString::fromStdString(withSquare(withSquare(Grid, 2, '3'), 81, 'x')) << clues << grid
        << BoardMatch::NotANumber;
    QTest::newRow("one wrong digit") << with(Grid, 41, '4') << clues << grid << BoardMatch::Incorrect;
    QTest::newRow("one wrong digit in the last square")
        << with(Grid, 81, '1') << clues << grid << BoardMatch::Incorrect;
    // With no givens every square is a player square. "0" reads as a number, so the board is
    // Incorrect rather than NotANumber.
    QTest::newRow("a zero") << with(Grid, 41, '0') << QList<int>{} << grid << BoardMatch::Incorrect;

    // A puzzle may have more than one solution.
    QTest::newRow("another valid grid keeping every clue") << swapped << clues << grid << BoardMatch::Correct;
    QTest::newRow("another valid grid, no clues") << swapped << QList<int>{} << grid << BoardMatch::Correct;
    // Each square the swap changes, added as a given, makes the otherwise valid swapped grid
    // contradict a clue.
    for (int n : ChangedBySwap) {
        QTest::addRow("another valid grid changing given square %d", n)
            << swapped << (QList<int>(clues) << n) << grid << BoardMatch::Incorrect;
    }
    // Writing '1' into square 9 of the swapped grid repeats a digit in its row.
    QTest::newRow("another grid breaking a row") << with(SwappedGrid, 9, '1') << clues << grid << BoardMatch::Incorrect;
    // Two player squares that share a row and a box swapped: every row and box still holds
    // 1 to 9, only their two columns repeat a digit; and the same down a column.
    QTest::newRow("two squares of a row and a box swapped: only columns broken")
        << swappedSquares(1, 2) << clues << grid << BoardMatch::Incorrect;
    // Squares 1 and 10 share column 1 and the first box, so the exchange keeps every column and
    // box whole and breaks only rows 1 and 2.
    QTest::newRow("two squares of a column and a box swapped: only rows broken")
        << swappedSquares(1, 10) << clues << grid << BoardMatch::Incorrect;
    // Rows and columns alone are not enough: a Latin square whose boxes repeat digits.
    QTest::newRow("rows and columns right, boxes wrong")
        << QStringLiteral("123456789234567891345678912456789123567891234678912345789123456891234567912345678")
        << QList<int>{} << grid << BoardMatch::Incorrect;

    // Before any game every square is empty, and the solution all 0.
    QTest::newRow("before any game") << QString(SquareCount, QLatin1Char('.')) << QList<int>{}
                                     << QString(SquareCount, QLatin1Char('0')) << BoardMatch::NotANumber;
}

void TestBoardMatch::outcome()
{
    QFETCH(QString, squares);
    QFETCH(QList<int>, givens);
    QFETCH(QString, solution);
    QFETCH(BoardMatch, expected);
    const std::string digits = solution.toStdString();
    // The outcome enums are compared through name() so that a mismatch reports both names.
    QCOMPARE(name(BoardMatchesSolution(boardOf(squares.toStdString(), givens), solutionOf(digits))), name(expected));
}

void TestBoardMatch::numberForms_data()
{
    // Written into square 5, whose digit is 5; the square is given, so only "5" itself is right.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<BoardMatch>("expected");

    // These captions all read as the value 5: surrounding spaces, one plus sign, leading zeros and
    // zero decimals are accepted.
    QTest::newRow("digit") << "5" << BoardMatch::Correct;
    QTest::newRow("blank before") << " 5" << BoardMatch::Correct;
    QTest::newRow("blank after") << "5 " << BoardMatch::Correct;
    QTest::newRow("blanks around") << "  5  " << BoardMatch::Correct;
    QTest::newRow("plus sign") << "+5" << BoardMatch::Correct;
    QTest::newRow("blanks around a sign") << " +5 " << BoardMatch::Correct;
    QTest::newRow("leading zeros") << "005" << BoardMatch::Correct;
    QTest::newRow("decimal point") << "5.0" << BoardMatch::Correct;
    QTest::newRow("decimal zeros") << "+05.000" << BoardMatch::Correct;

    // These read as numbers but not as 5. "4294967301" is 2^32 + 5, so a value wrapped to 32 bits
    // would wrongly match. The long fraction shows the value is compared exactly, not rounded.
    QTest::newRow("minus sign") << "-5" << BoardMatch::Incorrect;
    QTest::newRow("fraction") << "5.5" << BoardMatch::Incorrect;
    QTest::newRow("exact value, not rounded") << "5.0000000000000000000001" << BoardMatch::Incorrect;
    QTest::newRow("another digit") << "6" << BoardMatch::Incorrect;
    QTest::newRow("two digits") << "55" << BoardMatch::Incorrect;
    QTest::newRow("zero") << "0" << BoardMatch::Incorrect;
    QTest::newRow("beyond 32 bits") << "4294967301" << BoardMatch::Incorrect;
    QTest::newRow("huge") << "500000000000000000000000000000000" << BoardMatch::Incorrect;

    // These are not numbers at all. Only the plain space counts as a blank, and only ASCII digits
    // count. Exponents, other bases, separators and symbols are rejected.
    QTest::newRow("empty") << "" << BoardMatch::NotANumber;
    QTest::newRow("one blank") << " " << BoardMatch::NotANumber;
    QTest::newRow("sign alone") << "+" << BoardMatch::NotANumber;
    QTest::newRow("two signs") << "+-5" << BoardMatch::NotANumber;
    QTest::newRow("blank after the sign") << "- 5" << BoardMatch::NotANumber;
    QTest::newRow("blank inside") << "5 0" << BoardMatch::NotANumber;
    QTest::newRow("point without digits after") << "5." << BoardMatch::NotANumber;
    QTest::newRow("point without digits before") << ".5" << BoardMatch::NotANumber;
    QTest::newRow("two points") << "5.0.0" << BoardMatch::NotANumber;
    QTest::newRow("decimal comma") << "5,0" << BoardMatch::NotANumber;
    QTest::newRow("thousands separator") << "0,005" << BoardMatch::NotANumber;
    QTest::newRow("exponent") << "5e0" << BoardMatch::NotANumber;
    QTest::newRow("capital exponent") << "0.5E1" << BoardMatch::NotANumber;
    QTest::newRow("hexadecimal &H") << "&H5" << BoardMatch::NotANumber;
    QTest::newRow("hexadecimal 0x") << "0x5" << BoardMatch::NotANumber;
    QTest::newRow("octal &O") << "&O5" << BoardMatch::NotANumber;
    QTest::newRow("currency") << "$5" << BoardMatch::NotANumber;
    QTest::newRow("trailing sign") << "5-" << BoardMatch::NotANumber;
    QTest::newRow("parentheses") << "(5)" << BoardMatch::NotANumber;
    QTest::newRow("tab") << "\t5" << BoardMatch::NotANumber;
    QTest::newRow("no-break space") << QStringLiteral("\u00a05") << BoardMatch::NotANumber;
    QTest::newRow("full-width digit") << QStringLiteral("\uff15") << BoardMatch::NotANumber;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0665") << BoardMatch::NotANumber;
    QTest::newRow("letter") << "S" << BoardMatch::NotANumber;
    QTest::newRow("infinity") << "inf" << BoardMatch::NotANumber;
    QTest::newRow("not a number") << "nan" << BoardMatch::NotANumber;
    QTest::newRow("nul after digit") << QString(QStringLiteral("5") + QChar(0)) << BoardMatch::NotANumber;
}

void TestBoardMatch::numberForms()
{
    QFETCH(QString, caption);
    QFETCH(BoardMatch, expected);
    constexpr int Square = 5;
    BoardView board = boardOf(Grid, {Square});
    // The caption is replaced after boardOf, so square 5 keeps its given flag whatever the caption
    // holds.
    board.captions[Square - 1] = caption.toStdU16String();
    QCOMPARE(name(BoardMatchesSolution(board, solutionOf(Grid))), name(expected));
}

void TestBoardMatch::wholeValues_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<std::optional<std::int32_t>>("whole");
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    // `whole` holds a value only when the number is integral and fits in 32 bits. "2147483648" is
    // Max + 1 and "-2147483649" is Min - 1, so both leave it empty. "-0.0" gives 0.
    QTest::newRow("negative") << "-7" << std::optional<std::int32_t>(-7);
    QTest::newRow("minus zero") << "-0.0" << std::optional<std::int32_t>(0);
    QTest::newRow("largest") << "2147483647" << std::optional<std::int32_t>(Max);
    QTest::newRow("one beyond the largest") << "2147483648" << std::optional<std::int32_t>();
    QTest::newRow("smallest") << "-2147483648" << std::optional<std::int32_t>(Min);
    QTest::newRow("one below the smallest") << "-2147483649" << std::optional<std::int32_t>();
    // Leading zeros beyond any fixed-width buffer still read as 9.
    QTest::newRow("long run of leading zeros") << "000000000000000000009" << std::optional<std::int32_t>(9);
    QTest::newRow("fraction") << "9.01" << std::optional<std::int32_t>();
}

void TestBoardMatch::wholeValues()
{
    QFETCH(QString, caption);
    QFETCH(std::optional<std::int32_t>, whole);
    const std::optional<CaptionNumber> number = readCaptionNumber(caption.toStdU16String());
    // Every row must read as a number. An empty `whole` means the caption was read but has no
    // 32-bit whole value, which differs from not being a number.
    QVERIFY(number.has_value());
    QCOMPARE(number->whole, whole);
}

// The tests build no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestBoardMatch)
#include "tst_boardmatch.moc"
