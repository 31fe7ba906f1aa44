#pragma once

#include <QPainter>
#include <QPalette>
#include <QString>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/line_series.h"

namespace chart {

// Draws the whole chart, flat, as its geometry lays it out: background and bevel in the palette's
// button colours, plotting area with grid and frame, axes with their labels, the title's text,
// the series in order, the legend. Draws each series run by run, every point on a whole pixel.
// Texts take the painter's font, which must be the one that the geometry was measured in (a
// painter on the chart's widget starts with its font). Edges are snapped to the device's pixels,
// so that at a fractional scale every line keeps one thickness; at a scale of 1 they are the
// geometry's.
void PaintChart(QPainter& painter, const ChartGeometry& geometry,
                const std::vector<const TLineSeries*>& series, const QString& title,
                const QPalette& palette);

}  // namespace chart
