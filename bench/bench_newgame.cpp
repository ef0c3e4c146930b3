// What one new game costs on the game's window: the whole new-game command with its 81 cleared
// squares and its clues, each write running the square's change handling; the same with the
// repaint that follows it; and the solution grid alone, the generator's part of it, with the
// spread of draws a grid takes. Goal: a new game well under one frame of work, most of it not
// in the generator.

#include "offscreenbenchmarks.h"

#include "app/startup.h"
#include "common/clockseededrandom.h"
#include "common/solution.h"
#include "generator/generatordesign.h"
#include "generator/levelmenu.h"
#include "generator/newgame.h"
#include "generator/solutiongrid.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double FrameMicroseconds = 16000.0;
constexpr std::size_t MediumLevel = 2; // Levels[2], the level at start-up

// The game's own clock-seeded source, counting the values it gives.
class CountingRandom final : public RandomSource {
public:
    void reseed() override { m_source.reseed(); }
    float next() override
    {
        ++m_draws;
        return m_source.next();
    }
    std::int64_t draws() const { return m_draws; }

private:
    ClockSeededRandom m_source;
    std::int64_t m_draws = 0;
};

struct ShownGame {
    std::shared_ptr<CountingRandom> random = std::make_shared<CountingRandom>();
    std::unique_ptr<Form1> form;

    explicit ShownGame(std::size_t level)
    {
        GameServices services;
        services.random = random;
        form = startGame(std::move(services));
        form->levelMenu().LevelEntry_Click(level);
        form->newGame().cmdNew_Click(); // a board with givens to replace, as in play
        QCoreApplication::processEvents();
    }
};

void setLevelLabel(benchmark::State& state)
{
    state.SetLabel(std::string(Levels[static_cast<std::size_t>(state.range(0))].name));
}

using Stopwatch = std::chrono::steady_clock;

double microsecondsSince(Stopwatch::time_point start)
{
    return std::chrono::duration<double, std::micro>(Stopwatch::now() - start).count();
}

// The mean time of the generator alone, over enough grids to even out their spread of draws.
double gridMicroseconds()
{
    constexpr int Grids = 1000;
    ClockSeededRandom random;
    Solution solution;
    const auto start = Stopwatch::now();
    for (int i = 0; i < Grids; ++i)
        benchmark::DoNotOptimize(GenerateSolution(solution, random));
    return microsecondsSince(start) / Grids;
}

// The work of the one event that makes a game, as a share of a frame, and the generator's
// share of it.
void BM_NewGame(benchmark::State& state)
{
    ShownGame game(static_cast<std::size_t>(state.range(0)));
    const std::int64_t drawsBefore = game.random->draws();
    const auto start = Stopwatch::now();
    for (auto _ : state)
        game.form->newGame().cmdNew_Click();
    const double games = double(state.iterations());
    const double gameMicroseconds = microsecondsSince(start) / games;
    state.counters["draws_per_game"] = double(game.random->draws() - drawsBefore) / games;
    state.counters["frame_%"] = 100.0 * gameMicroseconds / FrameMicroseconds;
    static const double grid = gridMicroseconds(); // once for all runs
    state.counters["generator_%"] = 100.0 * grid / gameMicroseconds;
    setLevelLabel(state);
}

// The game and the repaint the player waits for after it.
void BM_NewGameAndPaint(benchmark::State& state)
{
    ShownGame game(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        game.form->newGame().cmdNew_Click();
        game.form->repaint();
    }
    setLevelLabel(state);
}

BENCHMARK(BM_NewGame)->DenseRange(0, Levels.size() - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewGameAndPaint)->Arg(MediumLevel)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
