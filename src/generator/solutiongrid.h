#pragma once
// Draws the complete solution grid of a new game.

#include <cstdint>

class GenerationObserver;
class RandomSource;
class Solution;

// SquareTries reaching this gives the square up, so a square takes at most 19 draws per entry.
inline constexpr int SquareTryLimit = 20;
// RowTries reaching this gives the row up: at most 29 attempts after a row is entered afresh.
inline constexpr int RowTryLimit = 30;

struct GenerationStats {
    std::int64_t draws = 0;
    std::int64_t squareEscapes = 0;
    std::int64_t rowEscapes = 0;
    std::int64_t fullRestarts = 0; // beginning again at square 1 after the first pass
};

// Overwrites every square of solution with a grid in which each row, column and box holds
// 1..9 once. Each draw reseeds random first. observer may be null.
GenerationStats GenerateSolution(Solution& solution, RandomSource& random, GenerationObserver* observer = nullptr);
