#pragma once
// The game's random source: a 64-bit mixing generator that takes in the clock at every reseed.

#include "common/randomsource.h"

#include <cstdint>
#include <functional>

class ClockSeededRandom final : public RandomSource {
public:
    using Clock = std::function<std::int64_t()>;

    // Wall-clock ticks: differ from one start of the game to the next.
    static std::int64_t systemClockTicks();

    // Reads the system clock.
    ClockSeededRandom() = default;
    // clock: any reading; a fixed one makes every run repeat exactly.
    explicit ClockSeededRandom(Clock clock);

    void reseed() override;
    float next() override;
    float reseededNext() override;

private:
    std::int64_t clockReading() const;

    Clock m_clock; // empty: the system clock, read without going through a std::function
    std::uint64_t m_state = 0;
};
