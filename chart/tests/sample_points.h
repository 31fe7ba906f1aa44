#pragma once

#include <array>

#include "chart/line_series.h"
#include "plot/samples.h"

namespace chart_test {

// The eleven points the program adds on every solve, y = sin(x) - 0.5 at x = 0, 0.1, ..., 1, as
// the program computes them (their values to the bit: plot/tests/samples_test.cpp).
inline const std::array<plot::Sample, plot::kSampleCount>& Samples() {
    static const std::array<plot::Sample, plot::kSampleCount> samples = plot::FunctionSamples();
    return samples;
}

inline void AddSamples(chart::TLineSeries& series, int times = 1) {
    for (int t = 0; t < times; ++t) {
        for (const plot::Sample& p : Samples()) {
            series.AddPoint(p.x, p.y, {}, chart::SeriesOwnColor);
        }
    }
}

}  // namespace chart_test
