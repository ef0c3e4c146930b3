// What the game's start-up costs, up to its window shown and complete, against a plain window of
// the same size with one picture and 250 labels, shown until its first frame. Reports both times,
// their ratio and the heap each adds.

#include "offscreenbenchmarks.h"

#include "app/startup.h"
#include "controlkit/pictures.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include <malloc.h>

namespace {

constexpr int ReferenceLabels = 250;
constexpr QSize WindowSize{600, 570};

// Ends once the window it watches has painted.
class FirstPaint : public QEventLoop {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            quit();
        return false;
    }
};

std::unique_ptr<QWidget> buildReference()
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setFixedSize(WindowSize);
    auto* picture = new QLabel(window.get());
    // Made once and shared, as a picture read by file name comes from Qt's pixmap cache.
    static const QPixmap background = QPixmap::fromImage(gamePicture(BackgroundPicture));
    picture->setPixmap(background);
    picture->setGeometry(QRect(QPoint(), WindowSize));
    for (int i = 0; i < ReferenceLabels; ++i) {
        auto* label = new QLabel(QString::number(i % 10), window.get());
        label->setGeometry((i * 37) % 560, (i * 53) % 540, 30, 20);
    }
    FirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    firstPaint.exec(QEventLoop::ExcludeUserInputEvents);
    window->removeEventFilter(&firstPaint);
    return window;
}

std::unique_ptr<QWidget> buildGame()
{
    return startGame();
}

// Heap in use, large blocks (pictures) included: those are mapped apart from the arena.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// Heap bytes a freshly built and painted window holds (it stays alive while measured).
template <class Build>
double heapAdded(Build build)
{
    const double before = heapInUse();
    auto window = build();
    window->grab();
    return heapInUse() - before;
}

template <class Build>
void buildAndPaint(benchmark::State& state, Build build)
{
    for (auto _ : state) {
        auto window = build();
        benchmark::DoNotOptimize(window->grab());
    }
    state.counters["heap_bytes"] = heapAdded(build);
}

void BM_GameWindow(benchmark::State& state)
{
    buildAndPaint(state, buildGame);
}
void BM_PlainWindow(benchmark::State& state)
{
    buildAndPaint(state, buildReference);
}

BENCHMARK(BM_GameWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWindow)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const
    {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    RatioReporter reporter;
    runOffscreenBenchmarks(argc, argv, &reporter);
    const double game = reporter.time("BM_GameWindow");
    const double plain = reporter.time("BM_PlainWindow");
    if (game > 0 && plain > 0)
        std::printf("game window / plain window build-and-paint time: %.2f (goal: at most 1.00)\n", game / plain);
    return 0;
}
