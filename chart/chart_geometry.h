#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/axis_scale.h"
#include "chart/line_series.h"

namespace chart {

// The width of a text (UTF-8) in the chart's font, in logical pixels.
using TextWidth = std::function<double(std::string_view text)>;

// An axis scales itself to the data while Automatic; zooming and panning turn that off and hold
// it at Minimum .. Maximum until the zoom is undone. The names are the window's axis settings.
struct ChartAxis {
    bool Automatic = true;
    double Minimum = 0.0;
    double Maximum = 0.0;
};

// Everything the chart's geometry is made of, without a widget.
struct GeometryInput {
    double width = 0;
    double height = 0;
    double textHeight = 0;  // of a line of text in the chart's font, as the font reports it
    TextWidth textWidth;
    bool hasTitle = false;
    std::vector<const TLineSeries*> series;
    ChartAxis bottomAxis;
    ChartAxis leftAxis;
};

// A rectangle in logical pixels, held as left, top, width and height, so its right edge is
// left + width: the column just past it.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
};

// A tick of an axis: its value, the tick itself (one pixel across, reaching out from the axis
// line) and the box of its label, as wide as the label's text and a line high.
struct AxisTick {
    double value = 0;
    Box mark;
    Box label;
};

// A legend row: the text of one value of the legend's series, the colour it is drawn in, and its
// parts: a colour sample (a line one pixel high with a marker on it) and the box that holds the
// text, which starts at the box's left and is centred between its top and bottom.
struct LegendRow {
    std::string text;
    Rgb color;
    Box sample;
    Box marker;
    Box textBox;
};

// A run of equal points of a series, which is drawn as one point: the pixel it lies on, its
// colour and its marker. The marker is drawn only where it reaches inside the plotting area's
// frame; the line runs between the pixels of consecutive runs either way.
struct DrawnPoint {
    double x = 0;
    double y = 0;
    Rgb color;
    Box marker;
    bool markerShown = false;
};

// Where the chart's parts go, in logical pixels with whole-pixel edges. The plotting area's frame
// lies on the columns plot.left and plot.Right() and the rows plot.top and plot.Bottom(); the
// scales map values onto those pixel coordinates.
struct ChartGeometry {
    Box bounds;
    double lineHeight = 0;
    Box title;  // empty without a title
    Box plot;
    AxisScale x;
    AxisScale y;
    // The axis lines along the plotting area's left and bottom: each takes the frame's column or
    // row and grows outwards from it.
    Box leftAxis;
    Box bottomAxis;
    // The axes' ticks in view, ascending: each has a tick, a label and a grid line on the tick's
    // column or row (which the frame covers where they meet).
    std::vector<AxisTick> xTicks;
    std::vector<AxisTick> yTicks;
    // The legend lists the values of the first series, one row per point from the first on, as
    // many as fit above the plotting area's bottom; without a row there is no legend at all.
    const TLineSeries* legendSeries = nullptr;
    std::vector<LegendRow> legendRows;
    Box legendBox;     // frame included, shadow not
    Box legendShadow;  // below and to the right of the box, which covers the rest of it
    double legendRowHeight = 0;
    // Each series' runs in order, one list per series of the input.
    std::vector<std::vector<DrawnPoint>> points;

    // Where a value is drawn: the column or row of the pixel nearest to its place on the scale.
    double PixelX(double value) const;
    double PixelY(double value) const;
};

// Lays the chart out. Reads each series' runs (for the automatic ranges) and only the legend rows
// that fit, so its cost does not grow with repeated points.
ChartGeometry LayOutChart(const GeometryInput& input);

}  // namespace chart
