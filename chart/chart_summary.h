#pragma once

#include <string>

#include "chart/chart_geometry.h"

namespace chart {

// The words that a summary is made of, in the language of the window that shows the chart
// (UTF-8), given by whoever sets the chart up. With the window's words a summary reads:
//   "Ось x: от 0 до 1. Ось y: от -0,5 до 0,3. Значения в легенде: -0,5; -0,4; …; 0,341."
struct SummaryWords {
    std::string axis;          // before an axis' letter: "Ось" x
    std::string from;          // before an axis' first label: "от" 0
    std::string to;            // before its last label: "до" 1
    std::string noLabels;      // for an axis without labels
    std::string legendValues;  // before the values in the legend: "Значения в легенде"
    std::string shown;     // before how many of them a cut-off legend shows: "показаны" 16
    std::string of;        // before how many the series holds: "из" 33
    std::string noPoints;  // the sentence in place of the values of an empty series
};

// What a screen reader says of a chart laid out as `geometry`, in `words`: the first and the last
// label of each axis, then the values that the legend shows, in order, and how many of the
// series' values that is when the legend is cut off. The sighted user reads the same numbers;
// they are written as the chart writes them. Qt-free.
std::string ChartSummary(const ChartGeometry& geometry, const SummaryWords& words);

}  // namespace chart
