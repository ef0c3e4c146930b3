#pragma once
// A random source that gives planned values first, so a run can be steered into one path,
// and then goes on with a reproducible real source so that the run can still finish.

#include "common/clockseededrandom.h"
#include "common/randomsource.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class ScriptedRandom final : public RandomSource {
public:
    static constexpr int DigitCount = 9;

    // The middle of the interval of r that gives choice k among 1..n.
    static float valueFor(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

    void append(float r) { m_script.push_back(r); }

    void appendDigit(int digit, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            append(valueFor(digit, DigitCount));
    }

    void appendDigits(std::string_view digits)
    {
        for (const char c : digits)
            appendDigit(c - '0');
    }

    void reseed() override
    {
        ++m_reseeds;
        m_reseeded = true;
        m_fallback.reseed();
    }

    float next() override
    {
        if (!m_reseeded)
            ++m_unseededDraws;
        m_reseeded = false;
        ++m_draws;
        if (m_position < m_script.size())
            return m_script[m_position++];
        return m_fallback.next();
    }

    std::int64_t draws() const { return m_draws; }
    // Each value was taken right after a reseed of its own.
    bool reseededBeforeEveryDraw() const { return m_unseededDraws == 0 && m_reseeds == m_draws; }

private:
    static constexpr std::int64_t FallbackClockReading = 7;

    std::vector<float> m_script;
    std::size_t m_position = 0;
    ClockSeededRandom m_fallback{[] { return FallbackClockReading; }};
    bool m_reseeded = false;
    std::int64_t m_draws = 0;
    std::int64_t m_reseeds = 0;
    std::int64_t m_unseededDraws = 0;
};
