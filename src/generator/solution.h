#pragma once
// The digits of the current game's solution, by square number 1..81. All 0 until a game is
// made or loaded: a first digit of 0 means there is no puzzle yet.

#include <array>
#include <cstddef>
#include <cstdint>

class Solution {
public:
    static constexpr int Squares = 81;

    // n: 1..81.
    std::int16_t operator()(int n) const { return m_digits.at(index(n)); }
    std::int16_t& operator()(int n) { return m_digits.at(index(n)); }

private:
    static std::size_t index(int n) { return static_cast<std::size_t>(n - 1); }

    std::array<std::int16_t, Squares> m_digits{};
};
