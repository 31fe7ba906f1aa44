#pragma once

#include <string>

#include "chart/legend_settings.h"
#include "chart/line_series.h"

namespace chart {

// How many of `count` rows of `rowHeight` pixels fit between `top` and `bottom`: never fewer
// than 0 nor more than count. Qt-free.
int LegendRowsThatFit(double top, double bottom, double rowHeight, int count);

// The legend text of the series' point at index: its y (times YValues.Multiplier) written with
// numtext::FormatValue, hence with the current decimal mark, and its label, joined by one blank
// in the order the style asks (the blank stays when the label is empty).
std::string LegendText(const TLineSeries& series, int index, TLegendTextStyle style);

}  // namespace chart
