#pragma once

#include <QPainter>
#include <QPalette>
#include <QString>

#include "chart/chart_geometry.h"

namespace chart {

// Draws the whole chart, flat, as its geometry lays it out: background and bevel in the palette's
// button colours, plotting area with grid and frame, axes with their ticks and labels, the title's
// text, the series in order (their points, runs of equal points drawn once, on the pixels the
// geometry gives), the legend. Every box is the geometry's; the painter only draws. Texts take the
// painter's font, which must be the one that the geometry was measured in (a painter on the
// chart's widget starts with its font). Edges are snapped to the device's pixels, so that at a
// fractional scale every line keeps one thickness; at a scale of 1 they are the geometry's.
void PaintChart(QPainter& painter, const ChartGeometry& geometry, const QString& title,
                const QPalette& palette);

}  // namespace chart
