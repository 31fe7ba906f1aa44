#pragma once

#include <string_view>

#include "chart/chart_geometry.h"
#include "chart/line_series.h"
#include "plot/configure_chart1.h"

namespace chart_test {

// The window's chart laid out without a widget: its size, a font whose every character is 6
// pixels wide and 14 high, a title, and the one series, given 1 x 1 markers.
inline chart::GeometryInput WindowChartInput(chart::TLineSeries& series) {
    series.Pointer.HorizSize = 1;
    series.Pointer.VertSize = 1;
    chart::GeometryInput input;
    input.width = plot::kChart1Width;
    input.height = plot::kChart1Height;
    input.textHeight = 14;
    input.textWidth = [](std::string_view text) { return 6.0 * static_cast<double>(text.size()); };
    input.hasTitle = true;
    input.series = {&series};
    return input;
}

}  // namespace chart_test
