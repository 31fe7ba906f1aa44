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

// A legend row: the text of one value of the legend's series and the colour it is drawn in.
struct LegendRow {
    std::string text;
    Rgb color;
};

// Whole-pixel axis lines and ticks, grown outwards from the plotting area's frame.
inline constexpr int kAxisWidth = 2;
inline constexpr int kTickLength = 4;

// The legend's first row starts kLegendTopPos per cent of the chart's height below its top edge,
// and its box casts a shadow kLegendShadowSize pixels deep below and to its right.
inline constexpr int kLegendTopPos = 10;
inline constexpr int kLegendShadowSize = 3;

// A legend row inside the box's padding: a colour sample (a short line with a marker on it), a
// gap, and the text.
inline constexpr double kLegendPadding = 3;
inline constexpr double kLegendSampleWidth = 16;
inline constexpr double kLegendTextGap = 4;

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
    // The values of the axes' ticks in view, ascending: each has a tick, a label and a grid line
    // (which the frame covers where they meet).
    std::vector<double> xTicks;
    std::vector<double> yTicks;
    // The legend lists the values of the first series, one row per point from the first on, as
    // many as fit above the plotting area's bottom; without a row there is no legend at all.
    const TLineSeries* legendSeries = nullptr;
    std::vector<LegendRow> legendRows;
    Box legendBox;  // frame included, shadow not
    double legendRowHeight = 0;

    // Where a value is drawn: the column or row of the pixel nearest to its place on the scale.
    double PixelX(double value) const;
    double PixelY(double value) const;
};

// Lays the chart out. Reads each series' runs (for the automatic ranges) and only the legend rows
// that fit, so its cost does not grow with repeated points.
ChartGeometry LayOutChart(const GeometryInput& input);

}  // namespace chart
