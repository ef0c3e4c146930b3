#include "common/clockseededrandom.h"

#include <chrono>
#include <utility>

namespace {

// splitmix64: the Weyl step and its finaliser. The finaliser is a bijection, so mixing the
// clock into the state never merges two states into one.
constexpr std::uint64_t WeylStep = 0x9E3779B97F4A7C15ULL;

constexpr std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Every k / 2^24 is exact in a float and the largest is below 1.
constexpr int FractionBits = 24;
constexpr int WordBits = 64;
constexpr float FractionScale = 1.0f / static_cast<float>(1UL << FractionBits);

} // namespace

std::int64_t ClockSeededRandom::systemClockTicks()
{
    return std::chrono::system_clock::now().time_since_epoch().count();
}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : m_clock(std::move(clock))
{
}

void ClockSeededRandom::reseed()
{
    m_state = mix64(m_state ^ mix64(static_cast<std::uint64_t>(m_clock())));
}

float ClockSeededRandom::next()
{
    m_state += WeylStep;
    return static_cast<float>(mix64(m_state) >> (WordBits - FractionBits)) * FractionScale;
}
