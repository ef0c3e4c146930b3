// What loading a saved-game file of the largest size the game reads (64 MiB, exactly) costs: the
// file read from the disk cache and every search made, for files crafted against each search of
// the reader and each step of its reading (tests/support/craftedfiles.h). Goal: every such file
// loads in at most 0.25 s ("slowest_ms" at most 250).

#include "craftedfiles.h"

#include "savedgames/savedgamerecord.h"
#include "savedgames/savedgames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

void BM_LoadLargestFile(benchmark::State& state, const CraftedShape& shape)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_savedgame_" + std::to_string(::getpid()) + ".txt");
    {
        const std::string text = craftedFile(shape, SavedGameFileLimit);
        std::ofstream(path, std::ios::binary).write(text.data(), std::streamsize(text.size()));
    }
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        LoadedGame game;
        const FileFailure failed = loadSavedGameFile(path, SavedGameFileLimit, game);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
        benchmark::DoNotOptimize(game);
        if (failed) {
            state.SkipWithError(failed->c_str());
            break;
        }
    }
    std::filesystem::remove(path);
    state.counters["slowest_ms"] = slowest;
    state.counters["MiB_per_s"] = benchmark::Counter(double(SavedGameFileLimit) / (1024.0 * 1024.0),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

int main(int argc, char** argv)
{
    static const std::vector<CraftedShape> shapes = craftedShapes();
    for (const CraftedShape& shape : shapes)
        benchmark::RegisterBenchmark(("BM_LoadLargestFile/" + shape.name).c_str(), BM_LoadLargestFile, shape)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
