#pragma once

#include <QPainter>

#include "chart/chart_geometry.h"

namespace chart {

class TChart;

// Draws the whole chart, flat, as its geometry lays it out: background and bevel, plotting area
// with grid and frame, axes with their labels, title, series, legend. Draws each series run by
// run, every point on a whole pixel. Edges are snapped to the device's pixels, so that at a
// fractional scale every line keeps one thickness; at a scale of 1 they are the geometry's.
void PaintChart(QPainter& painter, const TChart& chart, const ChartGeometry& geometry);

}  // namespace chart
