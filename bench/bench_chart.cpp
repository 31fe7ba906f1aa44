// Paint, AppendSamples and memory of the window's chart as its series grows by repeated solves.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <memory>

#include "chart/chart.h"
#include "chart/line_series.h"
#include "plot/append_samples.h"
#include "plot/configure_chart1.h"
#include "testing/offscreen.h"

namespace {

// The window's chart at its size in the window, after the given number of solves.
std::unique_ptr<chart::TChart> WindowChart(int solves) {
    auto chart = std::make_unique<chart::TChart>(nullptr);
    plot::ConfigureChart1(*chart);
    chart->resize(plot::kChart1Width, plot::kChart1Height);
    for (int i = 0; i < solves; ++i) plot::AppendSamples(*chart);
    return chart;
}

// The argument is the number of points already in the series: 11 per solve.
void BM_Paint(benchmark::State& state) {
    const auto chart = WindowChart(static_cast<int>(state.range(0) / 11));
    QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        chart->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = chart->Series(0)->Count();
    state.counters["storage_bytes"] = static_cast<double>(chart->Series(0)->StorageBytes());
}

// The eleven insertions of one more solve into a series of the given number of points. The series
// is put back to that size before every iteration, outside the timed part, so each row measures
// at its own size.
void BM_AppendSamples(benchmark::State& state) {
    const auto chart = WindowChart(static_cast<int>(state.range(0) / 11));
    chart::TLineSeries& series = *chart->Series(0);
    const chart::TLineSeries before = series;
    std::size_t restoredBytes = 0;
    for (auto _ : state) {
        series = before;
        restoredBytes = series.StorageBytes();
        const auto start = std::chrono::steady_clock::now();
        plot::AppendSamples(*chart);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["points"] = before.Count();
    state.counters["storage_bytes"] = static_cast<double>(restoredBytes);
    state.counters["bytes_per_solve"] =
        static_cast<double>(series.StorageBytes()) - static_cast<double>(restoredBytes);
}

BENCHMARK(BM_Paint)->Arg(11)->Arg(11'000)->Arg(110'000)->Arg(1'100'000)->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_AppendSamples)
    ->UseManualTime()
    ->Arg(11)
    ->Arg(11'000)
    ->Arg(110'000)
    ->Arg(1'100'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The widgets need an application; offscreen, so that no display is needed.
int main(int argc, char** argv) {
    PreferOffscreenPlatform();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
