#include "common/clockseededrandom.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace {

// A reseed adds the reading times an even factor, and next() adds an odd Weyl step: for an
// unchanged reading every draw moves the state by the same odd amount, which visits all 2^64
// states before one comes again, so the source never falls back to an earlier point.
constexpr std::uint64_t WeylStep = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t ClockFactor = 0xD1B54A32D192ED02ULL;
static_assert(WeylStep % 2 == 1 && ClockFactor % 2 == 0);

// Every k / 2^24 is exact in a float and the largest is below 1.
constexpr int FractionBits = 24;
constexpr int WordBits = 64;
constexpr float FractionScale = 1.0f / static_cast<float>(1UL << FractionBits);

#if defined(__SIZEOF_INT128__)
__extension__ using Wide = unsigned __int128;

// The state times itself with half its bits flipped, both halves of the product folded:
// one multiplication scatters every state bit over the value's top bits.
inline std::uint64_t mix64(std::uint64_t z)
{
    const Wide product = static_cast<Wide>(z) * (z ^ 0xE7037ED1A0B428DBULL);
    return static_cast<std::uint64_t>(product >> WordBits) ^ static_cast<std::uint64_t>(product);
}
#else
// splitmix64's finaliser, where there is no 128-bit product.
inline std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
#endif

inline float unitValue(std::uint64_t bits)
{
    return static_cast<float>(bits >> (WordBits - FractionBits)) * FractionScale;
}

} // namespace

std::int64_t ClockSeededRandom::systemClockTicks()
{
#if defined(CLOCK_REALTIME_COARSE)
    // The coarse wall clock is read from memory the kernel keeps current, a quarter of the
    // cost of the exact one; its ticks of a few milliseconds are as good a seed, since many
    // draws share a tick either way.
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0)
        return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
#endif
    return std::chrono::system_clock::now().time_since_epoch().count();
}

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : m_clock(std::move(clock))
{
}

std::int64_t ClockSeededRandom::clockReading() const
{
    return m_clock ? m_clock() : systemClockTicks();
}

void ClockSeededRandom::reseed()
{
    m_state += static_cast<std::uint64_t>(clockReading()) * ClockFactor;
}

float ClockSeededRandom::next()
{
    m_state += WeylStep;
    return unitValue(mix64(m_state));
}

float ClockSeededRandom::reseededNext()
{
    // The class is final: both calls are made directly, and inlined.
    reseed();
    return next();
}
