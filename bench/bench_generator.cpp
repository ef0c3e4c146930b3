// What drawing a solution grid costs: time per grid and per draw with the real clock-seeded
// source, and how many draws a grid takes (median, mean, 90th, 99th and 99.9th percentile),
// with the square and row escapes behind them.

#include "common/clockseededrandom.h"
#include "common/randomsource.h"
#include "common/solution.h"
#include "generator/solutiongrid.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The number of choices passed to drawChoice in each draw.
constexpr int DigitCount = 9;
// The grids generated in the single iteration of BM_DrawDistribution.
constexpr int DistributionGrids = 20'000;

// Reads the entry at index floor(share × (n − 1)) of a non-empty, sorted list. With 20,000 values,
// 0.999 gives 19,978.999, which reads index 19,978, and 0.5 reads index 9,999.
double percentile(const std::vector<std::int64_t>& sorted, double share)
{
    return static_cast<double>(sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))]);
}

void BM_GenerateSolution(benchmark::State& state)
{
    ClockSeededRandom random;
    // One solution is reused for every grid. Each result is kept by DoNotOptimize, so the work is
    // not dropped.
    Solution solution;
    GenerationStats total;
    for (auto _ : state) {
        const GenerationStats stats = GenerateSolution(solution, random);
        benchmark::DoNotOptimize(solution);
        total.draws += stats.draws;
        // Only draws and square escapes are summed here; row escapes and full restarts are
        // reported only by BM_DrawDistribution.
        total.squareEscapes += stats.squareEscapes;
    }
    // kAvgIterations divides the sum by the iteration count, giving per-grid values, while kIsRate
    // divides it by the elapsed time.
    state.counters["draws_per_grid"] =
        benchmark::Counter(static_cast<double>(total.draws), benchmark::Counter::kAvgIterations);
    state.counters["square_escapes_per_grid"] =
        benchmark::Counter(static_cast<double>(total.squareEscapes), benchmark::Counter::kAvgIterations);
    state.counters["draws_per_second"] =
        benchmark::Counter(static_cast<double>(total.draws), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateSolution)->Unit(benchmark::kMicrosecond);

// One draw as the generator makes it: clock reading, reseed, value, digit.
void BM_DrawDigit(benchmark::State& state)
{
    ClockSeededRandom random;
    for (auto _ : state)
        benchmark::DoNotOptimize(drawChoice(random, DigitCount));
}
BENCHMARK(BM_DrawDigit);

void BM_DrawDistribution(benchmark::State& state)
{
    ClockSeededRandom random;
    Solution solution;
    std::vector<std::int64_t> draws;
    GenerationStats total;
    std::int64_t gridsWithRowEscape = 0;
    // Totals are reset at the start of each iteration, so the counters describe only the last pass
    // of DistributionGrids grids.
    for (auto _ : state) {
        draws.clear();
        total = {};
        gridsWithRowEscape = 0;
        for (int i = 0; i < DistributionGrids; ++i) {
            const GenerationStats stats = GenerateSolution(solution, random);
            draws.push_back(stats.draws);
            total.draws += stats.draws;
            total.squareEscapes += stats.squareEscapes;
            total.rowEscapes += stats.rowEscapes;
            total.fullRestarts += stats.fullRestarts;
            gridsWithRowEscape += stats.rowEscapes > 0 ? 1 : 0;
        }
    }
    // Sorted once, after all grids, so the percentiles and back() read the ordered counts.
    std::sort(draws.begin(), draws.end());
    const double grids = DistributionGrids;
    state.counters["grids"] = grids;
    state.counters["median_draws"] = percentile(draws, 0.5);
    state.counters["mean_draws"] = static_cast<double>(total.draws) / grids;
    state.counters["p90_draws"] = percentile(draws, 0.9);
    state.counters["p99_draws"] = percentile(draws, 0.99);
    state.counters["p999_draws"] = percentile(draws, 0.999);
    // After sorting, the last entry is the largest number of draws any grid took.
    state.counters["max_draws"] = static_cast<double>(draws.back());
    state.counters["square_escapes_per_grid"] = static_cast<double>(total.squareEscapes) / grids;
    state.counters["row_escapes_per_grid"] = static_cast<double>(total.rowEscapes) / grids;
    state.counters["share_with_row_escape"] = static_cast<double>(gridsWithRowEscape) / grids;
    // A total over all grids, not a per-grid value.
    state.counters["full_restarts"] = static_cast<double>(total.fullRestarts);
}
// One iteration only, because that iteration already generates all 20,000 grids.
BENCHMARK(BM_DrawDistribution)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
