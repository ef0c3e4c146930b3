/*
 * Tests the grid generator by scripting its digit draws and checking what its observer reports:
 * each row entered, a square escaping after 19 refused draws, a row escaping after 29 attempts,
 * and the row and attempt the run goes on with. EventLog records each event together with the draw
 * count and a snapshot of the grid at that moment, so a test can check both when and where an
 * escape happened. Other tests use clock-seeded sources to check that many grids are complete,
 * that successive grids differ, that the source is reseeded before every draw, and that draw
 * statistics over 20,000 grids fall within fixed ranges.
 */
#include "grids.h"
#include "scriptedrandom.h"

#include "common/clockseededrandom.h"
#include "common/solution.h"
#include "generator/generationobserver.h"
#include "generator/solutiongrid.h"

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Side = 9;
constexpr int BoxSide = 3;
// Written out, not taken from the generator, so that a changed limit fails here: a square gives
// up after 19 draws, a row after 29 attempts.
constexpr int SquareDraws = 19;
constexpr int RowAttempts = 29;
// The first square of row 2 whose escape repeats the row instead of starting the grid again.
constexpr int FirstRepeatingSquareOfRow2 = 14;

// Scripting Grid's digits in square order fills squares without a redraw.
int gridDigit(int n)
{
    // Squares are numbered from 1, so square n is Grid's character n-1, and subtracting '0' turns
    // that character into its digit.
    return Grid[static_cast<std::size_t>(n - 1)] - '0';
}
std::string_view gridSquares(int first, int last)
{
    // Both ends are included, so gridSquares(1, 9) gives the nine digits of row 1.
    return Grid.substr(first - 1, last - first + 1);
}
int rowOf(int n)
{
    // Square 9 gives (8)/9+1 = 1 and square 10 gives 2.
    return (n - 1) / Side + 1;
}
int firstSquareOf(int row)
{
    // Row 3 gives 2*9+1 = 19.
    return (row - 1) * Side + 1;
}

// One character per square, so a snapshot can be compared as a string against a scripted prefix.
std::string toText(const Solution& solution)
{
    std::string text;
    for (int n = 1; n <= Solution::SquareCount; ++n)
        text += static_cast<char>('0' + solution(n));
    return text;
}

// Every row, column and box holds each digit 1 to 9 once.
bool isCompleteGrid(const Solution& solution)
{
    constexpr unsigned AllDigits = 0x3FE; // bits 1 to 9
    // Checking the range first means a 0 or 10 fails here, and every later shift sets one of bits
    // 1 to 9.
    for (int n = 1; n <= Solution::SquareCount; ++n) {
        if (solution(n) < 1 || solution(n) > Side)
            return false;
    }
    // Each value of unit indexes one row, one column and one box at once. For unit 4, r = 3 + i/3
    // and c = 3 + i%3, which covers the centre box.
    for (int unit = 0; unit < Side; ++unit) {
        unsigned row = 0;
        unsigned column = 0;
        unsigned box = 0;
        for (int i = 0; i < Side; ++i) {
            row |= 1U << solution(unit * Side + i + 1);
            column |= 1U << solution(i * Side + unit + 1);
            const int r = unit / BoxSide * BoxSide + i / BoxSide;
            const int c = unit % BoxSide * BoxSide + i % BoxSide;
            box |= 1U << solution(r * Side + c + 1);
        }
        // Nine digits can set all nine bits only if they all differ, so any repeat leaves a bit
        // clear.
        if (row != AllDigits || column != AllDigits || box != AllDigits)
            return false;
    }
    return true;
}

// What the run reported, with the number of draws made before it.
class EventLog final : public GenerationObserver {
public:
    // The log keeps references and reads them each time an event arrives, so both the source and
    // the grid must outlive it.
    EventLog(const ScriptedRandom& random, const Solution& solution)
        : m_random(random)
        , m_solution(solution)
    {
    }

    // Both the recording and the tests' expectations use these formatters, so the expected strings
    // match the recorded ones character for character.
    static QString entered(int row, int rowTries, std::int64_t draws)
    {
        return QString("row %1 entered, attempt %2, after %3 draws").arg(row).arg(rowTries).arg(draws);
    }
    static QString squareEscape(int square, std::int64_t draws)
    {
        return QString("square %1 escaped after %2 draws").arg(square).arg(draws);
    }
    static QString rowEscape(int row, std::int64_t draws)
    {
        return QString("row %1 escaped after %2 draws").arg(row).arg(draws);
    }

    void rowEntered(int row, int rowTries) override
    {
        // m_grids grows alongside m_events, so gridAt(i) is the grid as it stood at event i.
        m_events << entered(row, rowTries, m_random.draws());
        m_grids.push_back(toText(m_solution));
    }
    void squareEscaped(int square) override
    {
        m_events << squareEscape(square, m_random.draws());
        m_grids.push_back(toText(m_solution));
    }
    void rowEscaped(int row) override
    {
        m_events << rowEscape(row, m_random.draws());
        m_grids.push_back(toText(m_solution));
    }

    // QStringList::mid returns fewer entries when fewer events were reported, and then the
    // comparison fails.
    QStringList first(qsizetype count) const { return m_events.mid(0, count); }
    qsizetype indexOf(const QString& event) const { return m_events.indexOf(event); }
    // The digits of Solution when the event was reported.
    const std::string& gridAt(qsizetype index) const { return m_grids.at(static_cast<std::size_t>(index)); }

private:
    const ScriptedRandom& m_random;
    const Solution& m_solution;
    QStringList m_events;
    std::vector<std::string> m_grids;
};

// Reported events up to and including row `row` being entered for the first time.
QStringList rowsEnteredUpTo(int row)
{
    // When the scripted digits are taken without a redraw, row r is entered after
    // firstSquareOf(r)-1 draws. Row 1 reports attempt 0 and every later row reports attempt 1; for
    // example, row 3 is entered at attempt 1 after 18 draws.
    QStringList events;
    for (int r = 1; r <= row; ++r)
        events << EventLog::entered(r, r == 1 ? 0 : 1, firstSquareOf(r) - 1);
    return events;
}

template <typename T>
T percentile(const std::vector<T>& sorted, double share)
{
    // The index is truncated: with 20,000 sorted values, a share of 0.5 reads index 9999.
    return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
}

} // namespace

class TestSolutionGrid : public QObject {
    Q_OBJECT

private slots:
    void squareEscape_data();
    void squareEscape();
    void rowEscape_data();
    void rowEscape();
    void blockedSquareEscapesAfter19Draws_data();
    void blockedSquareEscapesAfter19Draws();
    void firstRowRedrawsWithoutLimit_data();
    void firstRowRedrawsWithoutLimit();
    void everyDrawIsReseeded();
    void manyGridsAreComplete();
    void successiveGridsDiffer_data();
    void successiveGridsDiffer();
    void solutionExistsAfterARun();
    void drawCountsFollowTheRules();
};

void TestSolutionGrid::squareEscape_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<int>("resumeRow"); // the row the run goes on with; 1 is a full restart
    QTest::addColumn<int>("resumeTries");

    struct Escape {
        int square;
        int resumeRow;
        int resumeTries;
    };
    // An escape at one of squares 10 to 13 restarts the grid, and any other escape in row 2
    // repeats row 2 at attempt 2. An escape at the first square of a later row (19, 28, ..., 73)
    // goes back to the previous row at attempt 1, while any other square repeats its own row at
    // attempt 2.
    constexpr Escape Escapes[] = {
        {10, 1, 0}, {11, 1, 0}, {12, 1, 0}, {13, 1, 0}, {14, 2, 2}, {16, 2, 2}, {18, 2, 2}, {19, 2, 1}, {20, 3, 2},
        {27, 3, 2}, {28, 3, 1}, {29, 4, 2}, {36, 4, 2}, {37, 4, 1}, {41, 5, 2}, {45, 5, 2}, {46, 5, 1}, {50, 6, 2},
        {55, 6, 1}, {61, 7, 2}, {64, 7, 1}, {65, 8, 2}, {73, 8, 1}, {74, 9, 2}, {81, 9, 2},
    };
    for (const Escape& e : Escapes)
        QTest::addRow("square %d", e.square) << e.square << e.resumeRow << e.resumeTries;
}

// The square is given 19 draws of the digit above it, which is always in its constraint set.
void TestSolutionGrid::squareEscape()
{
    QFETCH(int, square);
    QFETCH(int, resumeRow);
    QFETCH(int, resumeTries);

    ScriptedRandom random;
    random.appendDigits(gridSquares(1, square - 1));
    // The square above lies in the same column, so each of the 19 draws is refused.
    random.appendDigit(gridDigit(square - Side), SquareDraws);
    Solution solution;
    EventLog log(random, solution);
    const GenerationStats stats = GenerateSolution(solution, random, &log);

    // For square 20, the first 19 squares take one draw each and the 19 refusals follow, which
    // gives 38.
    const std::int64_t escapeDraws = square - 1 + SquareDraws;
    QStringList expected = rowsEnteredUpTo(rowOf(square));
    // The resume entry is reported at the same draw count as the escape, because no draw happens
    // between the two.
    expected << EventLog::squareEscape(square, escapeDraws) << EventLog::entered(resumeRow, resumeTries, escapeDraws);
    QCOMPARE(log.first(expected.size()), expected);
    QVERIFY(stats.squareEscapes >= 1);
    // Only a resume at row 1 has to be counted as a full restart.
    QVERIFY(resumeRow != 1 || stats.fullRestarts >= 1);
    QVERIFY(isCompleteGrid(solution));
}

void TestSolutionGrid::rowEscape_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("resumeRow");
    QTest::addColumn<int>("resumeTries");

    // Rows 2 and 3 escape to a full restart; from row 4 onward, a row escape goes back one row at
    // attempt 1.
    QTest::newRow("row 2") << 2 << 1 << 0;
    QTest::newRow("row 3") << 3 << 1 << 0;
    QTest::newRow("row 4") << 4 << 3 << 1;
    QTest::newRow("row 5") << 5 << 4 << 1;
    QTest::newRow("row 6") << 6 << 5 << 1;
    QTest::newRow("row 7") << 7 << 6 << 1;
    QTest::newRow("row 8") << 8 << 7 << 1;
    QTest::newRow("row 9") << 9 << 8 << 1;
}

// Every attempt of the row ends in an escape that repeats the row, until RowTries gives out.
void TestSolutionGrid::rowEscape()
{
    QFETCH(int, row);
    QFETCH(int, resumeRow);
    QFETCH(int, resumeTries);

    const int first = firstSquareOf(row);
    // In row 2, squares 10 to 13 would restart the grid, so square 14 is used there to keep each
    // attempt repeating the row; every other row fails at its second square.
    const int failing = row == 2 ? FirstRepeatingSquareOfRow2 : first + 1;
    ScriptedRandom random;
    random.appendDigits(gridSquares(1, first - 1));
    QStringList expected = rowsEnteredUpTo(row - 1);
    // For row 4, draws start at 27 and each attempt adds 1+19 = 20, which gives 607 after 29
    // attempts.
    std::int64_t draws = first - 1;
    for (int attempt = 1; attempt <= RowAttempts; ++attempt) {
        random.appendDigits(gridSquares(first, failing - 1));
        random.appendDigit(gridDigit(failing - Side), SquareDraws);
        expected << EventLog::entered(row, attempt, draws);
        draws += failing - first + SquareDraws;
        expected << EventLog::squareEscape(failing, draws);
    }
    // The row escape follows the 29th square escape with no draw in between.
    expected << EventLog::rowEscape(row, draws) << EventLog::entered(resumeRow, resumeTries, draws);

    Solution solution;
    EventLog log(random, solution);
    const GenerationStats stats = GenerateSolution(solution, random, &log);

    QCOMPARE(log.first(expected.size()), expected);
    QVERIFY(stats.rowEscapes >= 1);
    QVERIFY(resumeRow != 1 || stats.fullRestarts >= 1);
    QVERIFY(isCompleteGrid(solution));
}

void TestSolutionGrid::blockedSquareEscapesAfter19Draws_data()
{
    QTest::addColumn<QByteArray>("before"); // the digits of the squares before the blocked one
    QTest::addColumn<int>("resumeRow");
    QTest::addColumn<int>("resumeTries");

    // Row 2 holds 1..8 without 9, and 9 sits above square 18.
    QTest::newRow("square 18") << QByteArray("123456789"
                                             "78412356")
                               << 2 << 2;
    // Row 5 lacks only 1, which sits above square 45 in its column.
    QTest::newRow("square 45") << QByteArray("614732895"
                                             "572984163"
                                             "983165427"
                                             "295476381"
                                             "46829357")
                               << 5 << 2;
}

void TestSolutionGrid::blockedSquareEscapesAfter19Draws()
{
    QFETCH(QByteArray, before);
    QFETCH(int, resumeRow);
    QFETCH(int, resumeTries);

    // The 17 digits of the first row give square 18, and the 44 digits of the second give square
    // 45.
    const int square = static_cast<int>(before.size()) + 1;
    ScriptedRandom random;
    random.appendDigits(before.toStdString());
    // More than enough draws, every digit among them: none may be taken.
    for (int i = 0; i < SquareDraws + Side; ++i)
        random.appendDigit(i % Side + 1);
    Solution solution;
    EventLog log(random, solution);
    GenerateSolution(solution, random, &log);

    const qsizetype escape = log.indexOf(EventLog::squareEscape(square, square - 1 + SquareDraws));
    // Only the row-entered events come before the escape; for square 18 these are rows 1 and 2, so
    // the escape sits at index 2.
    QCOMPARE(escape, qsizetype(rowOf(square)));
    QCOMPARE(log.first(escape), rowsEnteredUpTo(rowOf(square)));
    QCOMPARE(log.first(escape + 2).last(), EventLog::entered(resumeRow, resumeTries, square - 1 + SquareDraws));
    // At the escape, the squares before the blocked one still hold the scripted digits.
    QCOMPARE(log.gridAt(escape).substr(0, before.size()), before.toStdString());
    QVERIFY(isCompleteGrid(solution));
}

void TestSolutionGrid::firstRowRedrawsWithoutLimit_data()
{
    QTest::addColumn<QByteArray>("previous"); // Solution before the run
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QByteArray>("firstRow");

    // Square 5 refuses 3 five hundred times without ever escaping, because row 1 has no draw
    // limit.
    constexpr int ManyRepeats = 500;
    QTest::newRow("square 5 redrawn 500 times")
        << QByteArray() << QByteArray("1234") + QByteArray(ManyRepeats, '3') + QByteArray("56789")
        << QByteArray("123456789");
    QByteArray everyUsedDigit;
    // Square k is scripted the digits 1 to k, so it refuses the k-1 digits to its left and takes
    // k, 45 draws in all.
    for (int square = 1; square <= Side; ++square)
        everyUsedDigit += QByteArray("123456789").left(square);
    QTest::newRow("each square redrawn past every digit to its left")
        << QByteArray() << everyUsedDigit << QByteArray("123456789");
    // Square 1 is not compared at all, and later squares only with those to their left.
    QTest::newRow("digits of the previous grid are not compared")
        << QByteArray(Grid.data(), Solution::SquareCount) << QByteArray("987654321") << QByteArray("987654321");
    // Square 1 takes 5 even though every square of the previous grid held 5.
    QTest::newRow("square 1 takes any digit")
        << QByteArray(Solution::SquareCount, '5') << QByteArray("512346789") << QByteArray("512346789");
}

void TestSolutionGrid::firstRowRedrawsWithoutLimit()
{
    QFETCH(QByteArray, previous);
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, firstRow);

    ScriptedRandom random;
    random.appendDigits(script.toStdString());
    Solution solution = solutionOf(previous.toStdString());
    EventLog log(random, solution);
    GenerateSolution(solution, random, &log);

    // Row 2 is entered after exactly as many draws as the script holds, so every scripted draw
    // went to row 1.
    const QStringList expected{EventLog::entered(1, 0, 0), EventLog::entered(2, 1, script.size())};
    QCOMPARE(log.first(expected.size()), expected);
    // Event 1 is row 2 being entered, when row 1 is complete.
    QCOMPARE(log.gridAt(1).substr(0, Side), firstRow.toStdString());
    QVERIFY(isCompleteGrid(solution));
}

void TestSolutionGrid::everyDrawIsReseeded()
{
    constexpr int Grids = 100;
    ScriptedRandom random;
    Solution solution;
    std::int64_t draws = 0;
    // The same Solution object is reused for all 100 runs; the draws each run reports must add up
    // to what the source counted.
    for (int i = 0; i < Grids; ++i)
        draws += GenerateSolution(solution, random).draws;
    QCOMPARE(random.draws(), draws);
    QVERIFY(random.reseededBeforeEveryDraw());
}

void TestSolutionGrid::manyGridsAreComplete()
{
    constexpr int Grids = 10'000;
    ClockSeededRandom random;
    Solution solution;
    for (int i = 0; i < Grids; ++i) {
        const GenerationStats stats = GenerateSolution(solution, random);
        QVERIFY2(isCompleteGrid(solution), toText(solution).c_str());
        // Every square needs at least one draw, so no grid can take fewer than 81.
        QVERIFY(stats.draws >= Solution::SquareCount);
    }
}

void TestSolutionGrid::successiveGridsDiffer_data()
{
    QTest::addColumn<bool>("unchangedClock");
    QTest::newRow("system clock") << false;
    QTest::newRow("clock reading unchanged") << true;
}

void TestSolutionGrid::successiveGridsDiffer()
{
    QFETCH(bool, unchangedClock);

    constexpr std::int64_t Reading = 42;
    // With the clock held at one reading, the second grid must still differ from the first.
    ClockSeededRandom random = unchangedClock ? ClockSeededRandom([] { return Reading; }) : ClockSeededRandom();
    Solution first;
    GenerateSolution(first, random);
    // The second grid starts as a copy of the first, so a run that left it unchanged also fails.
    Solution second = first;
    GenerateSolution(second, random);
    QVERIFY(isCompleteGrid(second));
    QVERIFY2(first != second, toText(first).c_str());
}

void TestSolutionGrid::solutionExistsAfterARun()
{
    Solution solution;
    QVERIFY(!solution.exists());
    ClockSeededRandom random;
    GenerateSolution(solution, random);
    QVERIFY(solution.exists());
}

// Fixed seed, many grids: the counts must match those of the rules with independent uniform
// draws. A limit of 20 draws, row counters kept per row, or escapes to the wrong row all shift
// one of these far outside its range.
void TestSolutionGrid::drawCountsFollowTheRules()
{
    constexpr int Grids = 20'000;
    // A fixed reading makes every run of this test draw the same numbers.
    constexpr std::int64_t Reading = 20'240'601;
    ClockSeededRandom random([] { return Reading; });
    Solution solution;
    std::vector<std::int64_t> draws;
    double squareEscapes = 0;
    double rowEscapes = 0;
    double gridsWithRowEscape = 0;
    double fullRestarts = 0;
    for (int i = 0; i < Grids; ++i) {
        const GenerationStats stats = GenerateSolution(solution, random);
        draws.push_back(stats.draws);
        squareEscapes += static_cast<double>(stats.squareEscapes);
        rowEscapes += static_cast<double>(stats.rowEscapes);
        // This counts grids, not escapes: a grid with two row escapes adds 1.
        gridsWithRowEscape += stats.rowEscapes > 0 ? 1 : 0;
        fullRestarts += static_cast<double>(stats.fullRestarts);
    }
    // percentile reads a sorted vector by index.
    std::sort(draws.begin(), draws.end());
    double meanDraws = 0;
    for (const std::int64_t d : draws)
        meanDraws += static_cast<double>(d);
    meanDraws /= Grids;

    struct Measure {
        const char* name;
        double value;
        double low;
        double high;
    };
    const Measure measures[] = {
        {"median draws", static_cast<double>(percentile(draws, 0.5)), 1550, 1650},
        {"mean draws", meanDraws, 1850, 1950},
        {"90th percentile of draws", static_cast<double>(percentile(draws, 0.9)), 3150, 3450},
        {"99th percentile of draws", static_cast<double>(percentile(draws, 0.99)), 5300, 6000},
        {"square escapes per grid", squareEscapes / Grids, 33.5, 35.5},
        {"row escapes per grid", rowEscapes / Grids, 0.21, 0.27},
        {"share of grids with a row escape", gridsWithRowEscape / Grids, 0.18, 0.22},
        {"full restarts per grid", fullRestarts / Grids, 0, 0.001},
    };
    for (const Measure& m : measures) {
        // On failure the message gives the measure's name, its value and the allowed range.
        QVERIFY2(m.value >= m.low && m.value <= m.high,
                 qPrintable(QString("%1: %2, expected %3 to %4").arg(m.name).arg(m.value).arg(m.low).arg(m.high)));
    }
}

// The generator tests need no window, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSolutionGrid)
#include "tst_solutiongrid.moc"
