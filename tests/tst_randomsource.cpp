/*
 * Checks the clock-seeded random source and drawChoice. A scripted source feeds exact values to
 * drawChoice, which pins how a fraction maps to a choice and lets the test count reseeds.
 * Clock-seeded sources with a fixed or slowly ticking clock are drawn through values(), which
 * reseeds before every next() just as drawChoice does. The tests check the range and 2^-24 grid of
 * values, that a repeated clock reading still moves the source on, and that equal clocks give
 * equal sequences. Choices and pairs of successive digits must also pass a chi-square test at the
 * 0.1 % level.
 */
#include "scriptedrandom.h"

#include "common/clockseededrandom.h"
#include "common/randomsource.h"

#include <QTest>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace {

constexpr int DigitCount = 9;
constexpr int SquareCount = 81;
constexpr std::int64_t FixedClockReading = 1'700'000'000'000'000'000;
constexpr float FractionSteps = 16777216.0f; // 2^24: the source's values are multiples of 1/2^24

ClockSeededRandom::Clock constantClock(std::int64_t reading)
{
    // Every call returns the same reading, so any change between draws must come from the source's
    // own state.
    return [reading] { return reading; };
}

// Like a real clock read faster than it ticks: each reading repeats a few times.
ClockSeededRandom::Clock coarseClock()
{
    constexpr int ReadsPerTick = 16;
    // Reads 0 to 15 return 0, reads 16 to 31 return 1, and so on; the counter lives in the lambda,
    // so each clock made here starts again from 0.
    return [reads = std::int64_t{0}]() mutable { return reads++ / ReadsPerTick; };
}

std::vector<float> values(ClockSeededRandom& random, int count)
{
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        // Reseeding before each next() mirrors drawChoice, so these are the sequences that choices
        // are made from.
        random.reseed();
        out.push_back(random.next());
    }
    return out;
}

// Pearson's statistic of observed counts against equal expected counts.
double chiSquare(const std::vector<int>& counts, int total)
{
    // With counts {3, 1} and total 4, expected is 2 and the statistic is (1 + 1) / 2 = 1.
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double sum = 0;
    for (const int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

} // namespace

class TestRandomSource : public QObject {
    Q_OBJECT

private slots:
    void drawChoiceStaysInRange_data();
    void drawChoiceStaysInRange();
    void drawChoiceReseedsBeforeEachValue();
    void valuesAreMultiplesOfTwoToMinus24BelowOne();
    void unchangedClockReadingStillGivesFreshValues();
    void reseedDoesNotSetTheSourceBack();
    void sameClockGivesSameSequence();
    void oneStepDrawMatchesReseedThenNext();
    void clockReadingChangesTheSequence();
    void choicesAreUniform_data();
    void choicesAreUniform();
    void successiveDigitsAreIndependent();
};

void TestRandomSource::drawChoiceStaysInRange_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");

    // std::nextafter toward 0 gives the largest float below v.
    const auto below = [](float v) { return std::nextafter(v, 0.0f); };
    // In single precision the "just below" rows round up into the next choice, or past n.
    QTest::newRow("digit, r = 0") << DigitCount << 0.0f << 1;
    QTest::newRow("digit, just below 1/9") << DigitCount << below(1.0f / 9) << 1;
    QTest::newRow("digit, 1/9") << DigitCount << 1.0f / 9 << 2;
    // The expected choices match floor(r * n) + 1: 0.5 * 9 = 4.5 gives 5, and 0.5 * 81 = 40.5
    // gives 41 further down.
    QTest::newRow("digit, r = 0.5") << DigitCount << 0.5f << 5;
    QTest::newRow("digit, just below 8/9") << DigitCount << below(8.0f / 9) << 8;
    QTest::newRow("digit, largest r below 1") << DigitCount << below(1.0f) << 9;
    QTest::newRow("square, r = 0") << SquareCount << 0.0f << 1;
    QTest::newRow("square, just below 1/81") << SquareCount << below(1.0f / 81) << 1;
    QTest::newRow("square, r = 0.5") << SquareCount << 0.5f << 41;
    QTest::newRow("square, just below 80/81") << SquareCount << below(80.0f / 81) << 80;
    QTest::newRow("square, largest r below 1") << SquareCount << below(1.0f) << 81;
}

void TestRandomSource::drawChoiceStaysInRange()
{
    QFETCH(int, n);
    QFETCH(float, r);
    QFETCH(int, expected);

    ScriptedRandom random;
    // r is the one value the scripted source holds for this draw, so the result depends on how
    // drawChoice maps it and nothing else.
    random.append(r);
    QCOMPARE(drawChoice(random, n), expected);
}

void TestRandomSource::drawChoiceReseedsBeforeEachValue()
{
    constexpr int Draws = 50;
    ScriptedRandom random;
    for (int i = 0; i < Draws; ++i)
        drawChoice(random, DigitCount);
    // Each drawChoice must take exactly one value, with a reseed before it.
    QCOMPARE(random.draws(), Draws);
    QVERIFY(random.reseededBeforeEveryDraw());
}

void TestRandomSource::valuesAreMultiplesOfTwoToMinus24BelowOne()
{
    constexpr int Count = 200'000;
    ClockSeededRandom random;
    float largest = 0;
    for (const float r : values(random, Count)) {
        QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(double(r), 'g', 9)));
        // Multiplying by a power of two is exact in float, so steps is whole only when r is a
        // multiple of 2^-24.
        const float steps = r * FractionSteps;
        QCOMPARE(steps, std::floor(steps));
        largest = std::max(largest, r);
    }
    // The top of the range is reached, not just the bottom half.
    QVERIFY(largest > 0.999f);
}

void TestRandomSource::unchangedClockReadingStillGivesFreshValues()
{
    constexpr int Count = 10'000;
    // With 2^24 possible values, 10,000 draws repeat a value only a few times by chance.
    constexpr std::size_t MinDistinct = Count - 20;
    ClockSeededRandom random(constantClock(FixedClockReading));
    const std::vector<float> drawn = values(random, Count);
    // Apart from the overall count of distinct values, no draw may equal the one just before it,
    // which a source reseeded to the same point each time would fail.
    for (std::size_t i = 1; i < drawn.size(); ++i)
        QVERIFY2(drawn[i] != drawn[i - 1], qPrintable(QString("draw %1 repeats").arg(i)));
    QVERIFY(std::set<float>(drawn.begin(), drawn.end()).size() >= MinDistinct);
}

void TestRandomSource::reseedDoesNotSetTheSourceBack()
{
    ClockSeededRandom ahead(constantClock(FixedClockReading));
    ClockSeededRandom behind(constantClock(FixedClockReading));
    // One reseed and draw put ahead one step past behind before both take their next value.
    ahead.reseed();
    ahead.next();
    // Same clock reading, different history: the source must not land on the same point.
    QVERIFY(values(ahead, 1) != values(behind, 1));
}

void TestRandomSource::sameClockGivesSameSequence()
{
    constexpr int Count = 1000;
    ClockSeededRandom first(coarseClock());
    ClockSeededRandom second(coarseClock());
    // Both coarse clocks start at 0 and tick alike, so equal sequences show the output follows
    // only from the readings and the order of calls.
    QCOMPARE(values(first, Count), values(second, Count));
}

void TestRandomSource::oneStepDrawMatchesReseedThenNext()
{
    // drawChoice takes the one-step path; the clock must still count at every draw.
    constexpr int Count = 1000;
    ClockSeededRandom stepwise(coarseClock());
    ClockSeededRandom oneStep(coarseClock());
    std::vector<float> drawn;
    for (int i = 0; i < Count; ++i)
        drawn.push_back(oneStep.reseededNext());
    QCOMPARE(drawn, values(stepwise, Count));
}

void TestRandomSource::clockReadingChangesTheSequence()
{
    constexpr int Count = 100;
    ClockSeededRandom first(constantClock(FixedClockReading));
    ClockSeededRandom second(constantClock(FixedClockReading + 1));
    const std::vector<float> a = values(first, Count);
    const std::vector<float> b = values(second, Count);
    int equal = 0;
    for (int i = 0; i < Count; ++i)
        equal += a[i] == b[i];
    // Readings one apart must give no equal value at any of the 100 positions.
    QCOMPARE(equal, 0);
}

void TestRandomSource::choicesAreUniform_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("unchangedClock");
    // Upper 0.1 % points of the chi-square distribution with n - 1 degrees of freedom.
    QTest::addColumn<double>("limit");

    QTest::newRow("digits, unchanged clock") << DigitCount << true << 26.12;
    QTest::newRow("digits, ticking clock") << DigitCount << false << 26.12;
    QTest::newRow("squares, unchanged clock") << SquareCount << true << 124.84;
    QTest::newRow("squares, ticking clock") << SquareCount << false << 124.84;
}

void TestRandomSource::choicesAreUniform()
{
    QFETCH(int, n);
    QFETCH(bool, unchangedClock);
    QFETCH(double, limit);

    constexpr int DrawsPerChoice = 2000;
    // For digits this is 9 * 2000 = 18,000 draws with 2,000 expected per choice; for squares it is
    // 162,000.
    const int total = n * DrawsPerChoice;
    ClockSeededRandom random(unchangedClock ? constantClock(FixedClockReading) : coarseClock());
    std::vector<int> counts(static_cast<std::size_t>(n));
    for (int i = 0; i < total; ++i) {
        const int k = drawChoice(random, n);
        QVERIFY(k >= 1 && k <= n);
        // Choice k counts in slot k - 1; the range check above keeps the index inside counts.
        ++counts[static_cast<std::size_t>(k - 1)];
    }
    const double statistic = chiSquare(counts, total);
    QVERIFY2(statistic < limit, qPrintable(QString::number(statistic)));
}

void TestRandomSource::successiveDigitsAreIndependent()
{
    // The redraw rules need a redraw to be a fresh digit: count each (digit, next digit) pair.
    constexpr int PairsPerCell = 1000;
    constexpr int Cells = DigitCount * DigitCount;
    constexpr int Pairs = Cells * PairsPerCell;
    constexpr double Limit = 124.84; // chi-square, 80 degrees of freedom, upper 0.1 %
    ClockSeededRandom random(constantClock(FixedClockReading));
    std::vector<int> counts(Cells);
    // The first digit only starts the chain, so the 81,000 pairs come from 81,001 draws.
    int previous = drawChoice(random, DigitCount);
    for (int i = 0; i < Pairs; ++i) {
        const int digit = drawChoice(random, DigitCount);
        // The pair (3, 7) lands in cell (3 - 1) * 9 + 7 - 1 = 24; each of the 81 cells expects
        // 1,000 of the pairs.
        ++counts[static_cast<std::size_t>((previous - 1) * DigitCount + digit - 1)];
        previous = digit;
    }
    const double statistic = chiSquare(counts, Pairs);
    QVERIFY2(statistic < Limit, qPrintable(QString::number(statistic)));
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
