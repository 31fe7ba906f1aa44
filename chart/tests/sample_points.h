#pragma once

#include <array>

#include "chart/line_series.h"

namespace chart_test {

struct Point {
    double x;
    double y;
};

// The eleven points the program adds on every solve: y = sin(x) - 0.5 at x = 0, 0.1, ..., 1.
inline constexpr std::array<Point, 11> kSamples = {{
    {0.0, -0.5},
    {0.1, -0.40016658335317185},
    {0.2, -0.30133066920493878},
    {0.3, -0.20447979333866043},
    {0.4, -0.11058165769134951},
    {0.5, -0.020574461395796998},
    {0.6, 0.064642473395035357},
    {0.7, 0.14421768723769104},
    {0.8, 0.21735609089952276},
    {0.9, 0.28332690962748341},
    {1.0, 0.34147098480789650},
}};

inline void AddSamples(chart::TLineSeries& series, int times = 1) {
    for (int t = 0; t < times; ++t) {
        for (const Point& p : kSamples) series.AddPoint(p.x, p.y, {}, chart::SeriesOwnColor);
    }
}

}  // namespace chart_test
