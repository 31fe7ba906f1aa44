#pragma once

#include <QPainter>

#include "chart/chart_layout.h"

namespace chart {

class TChart;

// Draws the whole chart, flat, as laid out: background and bevel, plotting area with grid and
// frame, axes with their labels, title, series, legend. Colours come from the chart's settings,
// system colours from its palette. Draws each series run by run.
void PaintChart(QPainter& painter, const TChart& chart, const TChartLayout& layout);

}  // namespace chart
