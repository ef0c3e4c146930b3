#pragma once
// Complete grids the tests build boards and solutions from, written square by square from the
// top left.

#include "common/solution.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Every row, column and box holds 1 to 9 once.
inline constexpr std::string_view Grid = "123456789"
                                         "456789123"
                                         "789123456"
                                         "234567891"
                                         "567891234"
                                         "891234567"
                                         "345678912"
                                         "678912345"
                                         "912345678";

// Grid with every 1 and 2 swapped: another complete grid, equal to Grid wherever neither digit
// stands.
inline constexpr std::string_view SwappedGrid = "213456789"
                                                "456789213"
                                                "789213456"
                                                "134567892"
                                                "567892134"
                                                "892134567"
                                                "345678921"
                                                "678921345"
                                                "921345678";

// A well-known puzzle less the clue of square 2, and its solution.
inline constexpr std::string_view SampleGivens = "5...7...."
                                                 "6..195..."
                                                 ".98....6."
                                                 "8...6...3"
                                                 "4..8.3..1"
                                                 "7...2...6"
                                                 ".6....28."
                                                 "...419..5"
                                                 "....8..79";
inline constexpr std::string_view SampleSolution = "534678912"
                                                   "672195348"
                                                   "198342567"
                                                   "859761423"
                                                   "426853791"
                                                   "713924856"
                                                   "961537284"
                                                   "287419635"
                                                   "345286179";

// A solution holding these digits, square 1 first; squares beyond the text stay 0.
inline Solution solutionOf(std::string_view digits)
{
    Solution solution;
    for (std::size_t i = 0; i < digits.size() && i < std::size_t(Solution::SquareCount); ++i)
        solution(int(i) + 1) = static_cast<std::int16_t>(digits[i] - '0');
    return solution;
}
