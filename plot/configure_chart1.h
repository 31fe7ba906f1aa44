#pragma once

namespace chart {
class TChart;
class TLineSeries;
}  // namespace chart

namespace plot {

// Chart1's size in the window, as the form lays it out; the tools, benchmarks and tests that lay
// out or draw the chart alone, and the digest, take this size. Plain numbers: code without Qt
// includes this header as well.
inline constexpr int kChart1Width = 393;
inline constexpr int kChart1Height = 282;

// Sets up a chart as the window's Chart1: the settings that the window stores for the chart and
// for its one series, Series1, which it adds and gives back. Everything else is the chart's own
// default. Call it once, on a chart without series; its size is the caller's.
chart::TLineSeries& ConfigureChart1(chart::TChart& chart);

}  // namespace plot
