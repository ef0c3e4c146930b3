#pragma once
// Runs the benchmarks of a program that builds the game's windows, on the offscreen platform
// so that no display is needed and nothing is drawn on one.

#include <QApplication>

#include <benchmark/benchmark.h>

inline int runOffscreenBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}
