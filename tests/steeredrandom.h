#pragma once
// A reproducible random source that can choose where the next game's clues fall. A new game
// draws its whole grid before its first clue, so a copy of the source, run through the grid
// generator, tells how many draws to let pass before the planned squares are given.

#include "board/boarddesign.h"
#include "common/clockseededrandom.h"
#include "common/randomsource.h"
#include "common/solution.h"
#include "generator/solutiongrid.h"

#include <QList>

#include <cstdint>

class SteeredRandom final : public RandomSource {
public:
    // The middle of the interval of r that chooses square n.
    static float valueForSquare(int n) { return (static_cast<float>(n) - 0.5f) / static_cast<float>(SquareCount); }

    // The next new game's clue draws choose these squares, in this order; draws beyond them
    // are free. Call it just before the game, with no other draw in between.
    void steerNextGame(const QList<int>& squares)
    {
        ClockSeededRandom twin = m_source;
        Solution scratch;
        m_passBy = GenerateSolution(scratch, twin).draws;
        plan(squares);
    }

    // The very next draws choose these squares: for a clue placement on its own.
    void steerNextDraws(const QList<int>& squares)
    {
        m_passBy = 0;
        plan(squares);
    }

    void reseed() override { m_source.reseed(); }

    float next() override
    {
        // The source moves on under the plan too, so what follows it stays reproducible.
        const float free = m_source.next();
        if (m_passBy > 0) {
            --m_passBy;
            return free;
        }
        if (!m_plan.isEmpty())
            return m_plan.takeFirst();
        return free;
    }

private:
    static constexpr std::int64_t ClockReading = 20240611;

    void plan(const QList<int>& squares)
    {
        m_plan.clear();
        for (int n : squares)
            m_plan << valueForSquare(n);
    }

    ClockSeededRandom m_source{[] { return ClockReading; }};
    std::int64_t m_passBy = 0;
    QList<float> m_plan;
};
