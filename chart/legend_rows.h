#pragma once

#include <string>

#include "chart/line_series.h"

namespace chart {

// How many of `count` rows of `rowHeight` pixels fit between `top` and `bottom`: never fewer
// than 0 nor more than count. Qt-free.
int LegendRowsThatFit(double top, double bottom, double rowHeight, int count);

// The legend text of the series' point at index: its y in the series' ValueFormat "#,##0.###",
// which numtext::FormatValue writes with the current decimal mark, one blank, and its label (the
// blank stays when the label is empty).
std::string LegendText(const TLineSeries& series, int index);

}  // namespace chart
