// What loading a saved-game file of the largest size the game reads (64 MiB) costs: the file
// read from the disk cache and every search made, for files crafted against each search. Goal:
// every such file loads in at most 1 s ("slowest_ms" at most 1000). The first is the file that
// froze the game for 11 s: "Game:", 64 MiB of "1", then a time.

#include "savedgames/savedgamerecord.h"
#include "savedgames/savedgames.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

using Made = std::function<std::string()>;

// `unit` over and over, between `head` and `tail`, to the largest size.
Made repeated(std::string head, std::string unit, std::string tail = {})
{
    return [=] {
        std::string text = head;
        text.reserve(SavedGameFileLimit);
        while (text.size() + unit.size() + tail.size() <= SavedGameFileLimit)
            text += unit;
        text.append(SavedGameFileLimit - text.size() - tail.size(), ' ');
        return text + tail;
    };
}

// Every cell label from 81 down to 1, each with a value.
std::string labelsDown(const std::string& value)
{
    std::string text;
    for (int n = SquareCount; n >= 1; --n)
        text += std::to_string(n) + ':' + value;
    return text;
}

void BM_LoadLargestFile(benchmark::State& state, const Made& made)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench_savedgame_" + std::to_string(::getpid()) + ".txt");
    {
        const std::string text = made();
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

BENCHMARK_CAPTURE(BM_LoadLargestFile, game_ones_time, repeated("Game:", "1", "Time=4321%"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, colons, repeated("", ":"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, label_1, repeated("", "1:"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, label_11, repeated("", "11:"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, labels_81_to_1, repeated("", labelsDown("5")));
BENCHMARK_CAPTURE(BM_LoadLargestFile, game_labels_81_to_1, repeated("Game:", labelsDown("5/")));
BENCHMARK_CAPTURE(BM_LoadLargestFile, fields_of_one, repeated("", "1,"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, quoted_lines_of_a_label, repeated("", "\"1:\"\r\n"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, almost_game, repeated("", "Gam"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, game_almost_time, repeated("Game:", "Tim"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, game_time_zeros, repeated("Game:Time=", "0", "42%"));
BENCHMARK_CAPTURE(BM_LoadLargestFile, saved_game_then_blanks,
                  repeated("\"" + labelsDown("5") + "Game:" + labelsDown("5\\") + "Time=7%\"\r\n", " "));

} // namespace

BENCHMARK_MAIN();
