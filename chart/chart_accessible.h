#pragma once

namespace chart {

// Makes every chart answer assistive technology as a chart named by its title and described by
// what a sighted user reads on it, the ranges of the axes' labels and the values in the legend
// (ChartSummary). The chart installs it with its first instance.
void InstallChartAccessibility();

}  // namespace chart
