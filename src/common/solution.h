#pragma once
// The grid the game knows as its answer: one digit per square, squares numbered 1 to 81.

#include "common/squares.h"

#include <array>
#include <cstddef>
#include <cstdint>

class Solution {
public:
    static constexpr int SquareCount = ::SquareCount;

    // n: 1..SquareCount.
    std::int16_t& operator()(int n) { return m_digits[index(n)]; }
    std::int16_t operator()(int n) const { return m_digits[index(n)]; }

    // A grid has been made or loaded; square 1 is never 0 after either.
    bool exists() const { return m_digits.front() != 0; }

    bool operator==(const Solution&) const = default;

private:
    static constexpr std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }

    std::array<std::int16_t, SquareCount> m_digits{};
};
