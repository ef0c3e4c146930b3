#include "common/randomsource.h"

std::int16_t drawChoice(RandomSource& source, int n)
{
    const float r = source.reseededNext();
    // In single precision n * r + 1 can round up to the next whole number (r just below 1/9
    // gives 2, just below 1 gives 10); a double holds the product of a float and n <= 81
    // exactly, so the choice stays in 1..n. The sum is at least 1, so truncating is flooring.
    return static_cast<std::int16_t>(static_cast<double>(n) * static_cast<double>(r) + 1.0);
}
