#include "common/randomsource.h"

#include <cmath>

std::int16_t drawChoice(RandomSource& source, int n)
{
    source.reseed();
    const float r = source.next();
    // In single precision n * r + 1 can round up to the next whole number (r just below 1/9
    // gives 2, just below 1 gives 10); a double holds the product of a float and n <= 81
    // exactly, so the choice stays in 1..n.
    return static_cast<std::int16_t>(std::floor(static_cast<double>(n) * static_cast<double>(r) + 1.0));
}
