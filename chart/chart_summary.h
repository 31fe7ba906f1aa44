#pragma once

#include <string>

#include "chart/chart_geometry.h"

namespace chart {

// What a screen reader says of a chart laid out as `geometry`, in the window's language (UTF-8):
// the first and the last label of each axis, then the values that the legend shows, in order,
// and how many of the series' values that is when the legend is cut off. The sighted user reads
// the same numbers; they are written as the chart writes them. Qt-free.
//   "Ось x: от 0 до 1. Ось y: от -0,5 до 0,3. Значения в легенде: -0,5; -0,4; …; 0,341."
std::string ChartSummary(const ChartGeometry& geometry);

}  // namespace chart
