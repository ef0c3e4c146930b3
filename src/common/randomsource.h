#pragma once
// Where every random choice of the game comes from.

#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Mixes a fresh clock reading into the running state. Never sets the source back, so a
    // reseed with an unchanged reading still leads to a new value.
    virtual void reseed() = 0;

    // The next value r, 0 <= r < 1.
    virtual float next() = 0;

    // reseed, then next: one call per draw, which a source may do in one step.
    virtual float reseededNext()
    {
        reseed();
        return next();
    }
};

// One choice among 1..n (n >= 1): reseed, take r, floor(n * r + 1).
std::int16_t drawChoice(RandomSource& source, int n);
