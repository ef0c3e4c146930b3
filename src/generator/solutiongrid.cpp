#include "generator/solutiongrid.h"

#include "common/randomsource.h"
#include "common/solution.h"
#include "generator/generationobserver.h"

#include <array>

namespace {

constexpr int Side = BoardSide;
constexpr int DigitCount = 9;
constexpr int MaxConstraints = 20; // square 81: 8 in its row, 8 in its column, 4 more in its box
constexpr int LastRow = Side;
constexpr int FirstCountedRow = 2; // row 1 redraws without limit; the rows below count their tries

constexpr int rowOf(int n)
{
    return (n - 1) / Side + 1;
}
constexpr int columnOf(int n)
{
    return (n - 1) % Side + 1;
}
constexpr int boxOf(int n)
{
    return (rowOf(n) - 1) / BoxSide * BoxSide + (columnOf(n) - 1) / BoxSide;
}
constexpr int firstSquareOf(int row)
{
    return (row - 1) * Side + 1;
}

// The squares a digit for n is compared with: every earlier square in n's row, column or box.
struct ConstraintSet {
    std::array<int, MaxConstraints> squares{};
    int count = 0;
};

constexpr auto ConstraintSets = [] {
    std::array<ConstraintSet, Solution::SquareCount + 1> sets{};
    for (int n = 1; n <= Solution::SquareCount; ++n) {
        for (int m = 1; m < n; ++m) {
            if (rowOf(m) == rowOf(n) || columnOf(m) == columnOf(n) || boxOf(m) == boxOf(n))
                sets[n].squares[sets[n].count++] = m;
        }
    }
    return sets;
}();

constexpr bool constraintSetsHaveTheirSize()
{
    for (int n = 1; n <= Solution::SquareCount; ++n) {
        const int r = rowOf(n) - 1;
        const int c = columnOf(n) - 1;
        if (ConstraintSets[n].count != c + r + 2 * (r % BoxSide))
            return false;
    }
    return true;
}
static_assert(constraintSetsHaveTheirSize());
static_assert(ConstraintSets[Solution::SquareCount].count == MaxConstraints);

// Where the run goes on after an escape. Row 2's first squares and the row escapes of rows 2
// and 3 start the grid again; otherwise a first square's escape or a row escape goes back to the
// row above, entered afresh, and any other square's escape makes another attempt at its row.
constexpr int LastRestartingSquare = 13; // of row 2
constexpr int LastRestartingRow = 3;     // for row escapes

enum class Entry { FullRestart, RowAfresh, NextAttempt };

struct ResumePoint {
    Entry entry = Entry::FullRestart;
    int row = 1;
};

constexpr ResumePoint FullRestart{};

constexpr ResumePoint rowEscapeTarget(int row)
{
    return row <= LastRestartingRow ? FullRestart : ResumePoint{Entry::RowAfresh, row - 1};
}

constexpr ResumePoint squareEscapeTarget(int n)
{
    const int row = rowOf(n);
    if (row == FirstCountedRow)
        return n <= LastRestartingSquare ? FullRestart : ResumePoint{Entry::NextAttempt, row};
    if (n == firstSquareOf(row))
        return {Entry::RowAfresh, row - 1};
    return {Entry::NextAttempt, row};
}

using DigitMask = unsigned;

constexpr DigitMask bit(std::int16_t digit)
{
    return DigitMask{1} << digit;
}

// One run of the generator, over the entry points of the fill.
class GridRun {
public:
    GridRun(Solution& solution, RandomSource& random, GenerationObserver* observer)
        : m_solution(solution)
        , m_random(random)
        , m_observer(observer)
    {
    }

    GenerationStats run()
    {
        ResumePoint at = FullRestart;
        bool firstPass = true;
        for (;;) {
            switch (at.entry) {
            case Entry::FullRestart:
                if (!firstPass)
                    ++m_stats.fullRestarts;
                firstPass = false;
                fillFirstRow();
                at = {Entry::RowAfresh, FirstCountedRow};
                break;
            case Entry::RowAfresh:
                m_rowTries = 0;
                at.entry = Entry::NextAttempt;
                break;
            case Entry::NextAttempt:
                if (++m_rowTries >= RowTryLimit) {
                    ++m_stats.rowEscapes;
                    if (m_observer)
                        m_observer->rowEscaped(at.row);
                    at = rowEscapeTarget(at.row);
                } else if (const int escaped = fillRow(at.row)) {
                    ++m_stats.squareEscapes;
                    if (m_observer)
                        m_observer->squareEscaped(escaped);
                    at = squareEscapeTarget(escaped);
                } else if (at.row == LastRow) {
                    return m_stats;
                } else {
                    at = {Entry::RowAfresh, at.row + 1};
                }
                break;
            }
        }
    }

private:
    std::int16_t draw()
    {
        ++m_stats.draws;
        return drawChoice(m_random, DigitCount);
    }

    // The digits of n's constraint set, as they stand; none of them changes while n is drawn.
    DigitMask usedDigits(int n) const
    {
        DigitMask used = 0;
        const ConstraintSet& set = ConstraintSets[n];
        for (int i = 0; i < set.count; ++i)
            used |= bit(m_solution(set.squares[i]));
        return used;
    }

    // Row 1 has nothing above it, so every square can be filled: redraw without a limit.
    void fillFirstRow()
    {
        if (m_observer)
            m_observer->rowEntered(1, 0);
        for (int n = 1; n <= Side; ++n) {
            const DigitMask used = usedDigits(n);
            std::int16_t digit = draw();
            while (used & bit(digit))
                digit = draw();
            m_solution(n) = digit;
        }
    }

    // 0 when the row was filled, otherwise the square that gave up.
    int fillRow(int row)
    {
        if (m_observer)
            m_observer->rowEntered(row, m_rowTries);
        const int first = firstSquareOf(row);
        for (int n = first; n < first + Side; ++n) {
            if (!fillSquare(n))
                return n;
        }
        return 0;
    }

    bool fillSquare(int n)
    {
        const DigitMask used = usedDigits(n);
        std::int16_t squareTries = 0;
        for (;;) {
            if (++squareTries >= SquareTryLimit)
                return false;
            const std::int16_t digit = draw();
            if (!(used & bit(digit))) {
                m_solution(n) = digit;
                return true;
            }
        }
    }

    Solution& m_solution;
    RandomSource& m_random;
    GenerationObserver* m_observer = nullptr;
    GenerationStats m_stats;
    std::int16_t m_rowTries = 0;
};

} // namespace

GenerationStats GenerateSolution(Solution& solution, RandomSource& random, GenerationObserver* observer)
{
    return GridRun(solution, random, observer).run();
}
