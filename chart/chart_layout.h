#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "chart/axis_scale.h"
#include "chart/line_series.h"

namespace chart {

class TChart;

struct TLegendRow {
    QString text;
    Rgb color;                  // the colour sample's
    const TLineSeries* series;  // whose line and marker the sample shows
};

// Where a chart's parts go, in logical pixels with whole-pixel edges. The plotting area's frame
// lies on the columns plot.left() and plot.right() and the rows plot.top() and plot.bottom();
// the scales map values onto those pixel coordinates.
struct TChartLayout {
    QRectF bounds;
    qreal lineHeight = 0;
    QRectF title;  // empty without a title
    QRectF plot;
    AxisScale x;
    AxisScale y;
    std::vector<double> xTicks;
    std::vector<double> yTicks;
    bool legendVisible = false;
    QRectF legendBox;  // frame included, shadow not
    qreal legendPadding = 0;
    qreal legendRowHeight = 0;
    qreal legendSampleWidth = 0;
    std::vector<TLegendRow> legendRows;  // the rows that fit, and only those
};

// Lays the chart out at `size` with `font`. Reads each series' runs (for the automatic ranges)
// and only the legend rows that fit, so its cost does not grow with repeated points.
TChartLayout ComputeLayout(const TChart& chart, QSizeF size, const QFont& font);

}  // namespace chart
