#include "chart/chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/axis_ticks.h"
#include "chart/legend_rows.h"
#include "chart/rounded.h"
#include "numtext/format_value.h"

namespace chart {
namespace {

constexpr double kBevel = 1;
constexpr double kMargin = 4;

// Whole-pixel axis lines and ticks, grown outwards from the plotting area's frame; a left label
// ends kLabelGap pixels short of its tick, and a bottom label starts kBottomLabelGap below its
// tick.
constexpr int kAxisWidth = 2;
constexpr int kTickLength = 4;
constexpr double kLabelGap = 2;
constexpr double kBottomLabelGap = 1;

// The legend's first row starts kLegendTopPos per cent of the chart's height below its top edge,
// and its box casts a shadow kLegendShadowSize pixels deep below and to its right.
constexpr int kLegendTopPos = 10;
constexpr int kLegendShadowSize = 3;

// A legend row inside the box's padding: a colour sample (a short line with a marker on it), a
// gap, and the text.
constexpr double kLegendPadding = 3;
constexpr double kLegendSampleWidth = 16;
constexpr double kLegendTextGap = 4;

// The marker of a point on the pixel at column x and row y: the box of its outline, which reaches
// the pointer's sizes beyond that pixel on every side. Everything that makes room for markers
// measures them here.
Box MarkerBox(const SeriesPointer& pointer, double x, double y) {
    const double reachX = pointer.HorizSize;
    const double reachY = pointer.VertSize;
    return Box{Rounded(x - reachX), Rounded(y - reachY), 2 * reachX + 1, 2 * reachY + 1};
}

struct Extent {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void Take(double v) {
        if (!std::isfinite(v)) return;  // a point off the number line is not drawn either
        min = std::min(min, v);
        max = std::max(max, v);
    }
    bool Empty() const { return min > max; }
};

struct DataExtent {
    Extent x;
    Extent y;
    int insetX = 0;
    int insetY = 0;
};

DataExtent MeasureData(const std::vector<const TLineSeries*>& series) {
    DataExtent data;
    for (const TLineSeries* one : series) {
        if (one->Count() == 0) continue;
        for (int r = 0; r < one->RunCount(); ++r) {
            const TLineSeries::Run run = one->RunAt(r);
            data.x.Take(run.x);
            data.y.Take(run.y);
        }
        // A point this far inside the frame has its marker just clear of it: the marker of a
        // point on pixel 0 ends before the column (row) that its box's Right() (Bottom()) names.
        const Box marker = MarkerBox(one->Pointer, 0, 0);
        data.insetX = std::max(data.insetX, static_cast<int>(marker.Right()));
        data.insetY = std::max(data.insetY, static_cast<int>(marker.Bottom()));
    }
    return data;
}

// The automatic range, or the axis' own while zoomed; an axis without data scales 0 .. 0.
ValueRange AxisRange(const ChartAxis& axis, const Extent& extent, double pixels, int inset) {
    if (!axis.Automatic) return {axis.Minimum, axis.Maximum};
    if (extent.Empty()) return {0.0, 0.0};
    return InflatedRange(extent.min, extent.max, pixels, inset);
}

// A degenerate axis still gets its one value labelled, at the middle.
std::vector<double> AxisTicks(const AxisScale& scale, double minPixels) {
    if (scale.Degenerate()) return {scale.min};
    const double pixels = std::abs(scale.to - scale.from);
    return TickValues(scale.min, scale.max,
                      NiceIncrement(scale.max - scale.min, pixels, minPixels));
}

// The axes label their values in the series' format, "#,##0.###".
double LabelWidth(const GeometryInput& input, double value) {
    return input.textWidth(numtext::FormatValue(value));
}

// Bottom labels as dense as their texts allow: a step is taken once its widest label and a gap
// fit between two ticks, and the labels of a larger step are never wider, so a few rounds settle.
std::vector<double> BottomTickValues(const AxisScale& scale, const GeometryInput& input) {
    constexpr double kGap = 10;
    double minPixels = input.textHeight;
    std::vector<double> ticks;
    for (int round = 0; round < 6; ++round) {
        ticks = AxisTicks(scale, minPixels);
        if (ticks.size() < 2) break;
        double widest = 0;
        for (double tick : ticks) widest = std::max(widest, LabelWidth(input, tick));
        const double apart = std::abs(Rounded(scale.ToPixel(ticks[1]) - scale.ToPixel(ticks[0])));
        if (widest + kGap <= apart) break;
        minPixels = widest + kGap;
    }
    return ticks;
}

// Lays out the legend's rows, the values of the first series, between its top and the plotting
// area's bottom; only the rows that fit are made and measured.
void LayOutLegend(const GeometryInput& input, double plotBottom, ChartGeometry& geometry) {
    if (input.series.empty()) return;
    const TLineSeries& series = *input.series.front();
    // A row is a line of text high, or a marker's height with a pixel free above and below it.
    const double markerHeight = MarkerBox(series.Pointer, 0, 0).height + 2;
    const double rowHeight = std::max(geometry.lineHeight, markerHeight);
    const double top = std::round(Rounded(input.height * kLegendTopPos / 100.0));
    const int rows = LegendRowsThatFit(top + kLegendPadding, plotBottom - kLegendPadding, rowHeight,
                                       series.Count());
    if (rows == 0) return;

    double widest = 0;
    for (int index = 0; index < rows; ++index) {
        LegendRow row;
        row.text = LegendText(series, index);
        row.color = series.DrawnColor(series.Color(index));
        widest = std::max(widest, input.textWidth(row.text));
        geometry.legendRows.push_back(std::move(row));
    }
    const double width =
        std::ceil(2 * kLegendPadding + kLegendSampleWidth + kLegendTextGap + widest);
    const double height = 2 * kLegendPadding + rows * rowHeight;
    const double left = input.width - kBevel - kMargin - kLegendShadowSize - width;
    geometry.legendSeries = &series;
    geometry.legendBox = Box{left, top, width, height};
    geometry.legendShadow = Box{left + kLegendShadowSize, top + kLegendShadowSize, width, height};
    geometry.legendRowHeight = rowHeight;

    // Whole pixels and halves of them, far below 2^52: every step here is exact.
    const double sampleLeft = left + kLegendPadding;
    const double markerColumn = std::floor(sampleLeft + kLegendSampleWidth / 2);
    const double textLeft = sampleLeft + kLegendSampleWidth + kLegendTextGap;
    for (std::size_t k = 0; k < geometry.legendRows.size(); ++k) {
        LegendRow& row = geometry.legendRows[k];
        const double rowTop = top + kLegendPadding + static_cast<double>(k) * rowHeight;
        const double middle = std::floor(rowTop + rowHeight / 2);
        row.sample = Box{sampleLeft, middle, kLegendSampleWidth, 1};
        row.marker = MarkerBox(series.Pointer, markerColumn, middle);
        row.textBox = Box{textLeft, rowTop, left + width - textLeft, rowHeight};
    }
}

// The ticks of the values in view, with their marks reaching out from the axis line and their
// labels beside them, as wide as their texts.
std::vector<AxisTick> LeftTicks(const std::vector<double>& values, const GeometryInput& input,
                                const ChartGeometry& geometry) {
    std::vector<AxisTick> ticks;
    for (double value : values) {
        const double y = geometry.PixelY(value);
        const Box mark{geometry.leftAxis.left - kTickLength, y, kTickLength, 1};
        const double width = LabelWidth(input, value);
        const double right = mark.left - kLabelGap;
        const Box label{Rounded(right - width), Rounded(y - geometry.lineHeight / 2), width,
                        geometry.lineHeight};
        ticks.push_back(AxisTick{value, mark, label});
    }
    return ticks;
}

// Bottom labels centred under the middle of their ticks' columns.
std::vector<AxisTick> BottomTicks(const std::vector<double>& values, const GeometryInput& input,
                                  const ChartGeometry& geometry) {
    std::vector<AxisTick> ticks;
    for (double value : values) {
        const double x = geometry.PixelX(value);
        const Box mark{x, geometry.bottomAxis.Bottom(), 1, kTickLength};
        const double width = LabelWidth(input, value);
        const Box label{Rounded(Rounded(x + 0.5) - width / 2), mark.Bottom() + kBottomLabelGap,
                        width, geometry.lineHeight};
        ticks.push_back(AxisTick{value, mark, label});
    }
    return ticks;
}

// Every run of every series on its pixel, with its marker, shown where it reaches inside the
// plotting area's frame.
std::vector<std::vector<DrawnPoint>> DrawnPoints(const GeometryInput& input,
                                                 const ChartGeometry& geometry) {
    const Box& plot = geometry.plot;
    std::vector<std::vector<DrawnPoint>> all;
    for (const TLineSeries* series : input.series) {
        std::vector<DrawnPoint>& points = all.emplace_back();
        for (int r = 0; r < series->RunCount(); ++r) {
            const TLineSeries::Run run = series->RunAt(r);
            DrawnPoint point;
            point.x = geometry.PixelX(run.x);
            point.y = geometry.PixelY(run.y);
            point.color = series->DrawnColor(run.color);
            point.marker = MarkerBox(series->Pointer, point.x, point.y);
            const Box& m = point.marker;
            point.markerShown = Rounded(m.Right()) > plot.left + 1 && m.left < plot.Right() &&
                                Rounded(m.Bottom()) > plot.top + 1 && m.top < plot.Bottom();
            points.push_back(point);
        }
    }
    return all;
}

}  // namespace

// The sum is rounded too: a place just below a half, such as 0.49999999999999994, goes to the
// next pixel once the half is added in double, and must everywhere.
double ChartGeometry::PixelX(double value) const {
    return std::floor(Rounded(x.ToPixel(value) + 0.5));
}

double ChartGeometry::PixelY(double value) const {
    return std::floor(Rounded(y.ToPixel(value) + 0.5));
}

ChartGeometry LayOutChart(const GeometryInput& input) {
    ChartGeometry geometry;
    geometry.bounds = Box{0, 0, input.width, input.height};
    geometry.lineHeight = std::ceil(input.textHeight);
    const double lineHeight = geometry.lineHeight;

    // Vertical: title, then the plotting area down to the bottom axis' ticks and labels.
    const double titleTop = kBevel + kMargin;
    double top = titleTop + lineHeight / 2;  // room for the half of the top label above the frame
    if (input.hasTitle) top = titleTop + lineHeight + lineHeight / 2 + kLabelGap;
    const double plotTop = std::ceil(top);
    // Below the frame row: the rest of the axis line, the ticks, a pixel and a line of labels.
    const double plotBottom = std::floor(input.height - kBevel - kMargin - lineHeight -
                                         kBottomLabelGap - kTickLength - (kAxisWidth - 1));

    const DataExtent data = MeasureData(input.series);
    const ValueRange yRange = AxisRange(input.leftAxis, data.y, plotBottom - plotTop, data.insetY);
    geometry.y = AxisScale{yRange.min, yRange.max, plotBottom, plotTop};
    std::vector<double> yTicks = AxisTicks(geometry.y, 1.5 * lineHeight);
    double yLabelWidth = 0;
    for (double tick : yTicks) yLabelWidth = std::max(yLabelWidth, LabelWidth(input, tick));

    LayOutLegend(input, plotBottom, geometry);

    // Horizontal: left labels and ticks, the plotting area, room for half the last bottom label,
    // then the legend, which takes its width from the plotting area.
    const double leftEdge = kBevel + kMargin;
    double rightEdge = input.width - kBevel - kMargin;
    if (!geometry.legendRows.empty()) rightEdge = geometry.legendBox.left - kMargin;
    const double plotLeft =
        std::ceil(leftEdge + yLabelWidth + kLabelGap + kTickLength + (kAxisWidth - 1));
    const double xLast =
        input.bottomAxis.Automatic ? (data.x.Empty() ? 0.0 : data.x.max) : input.bottomAxis.Maximum;
    const double plotRight = std::floor(rightEdge - LabelWidth(input, xLast) / 2);

    const ValueRange xRange =
        AxisRange(input.bottomAxis, data.x, plotRight - plotLeft, data.insetX);
    geometry.x = AxisScale{xRange.min, xRange.max, plotLeft, plotRight};
    std::vector<double> xTicks = BottomTickValues(geometry.x, input);
    geometry.plot = Box{plotLeft, plotTop, plotRight - plotLeft, plotBottom - plotTop};
    const Box& plot = geometry.plot;
    geometry.leftAxis = Box{plotLeft - (kAxisWidth - 1), plotTop, kAxisWidth, plot.height + 1};
    geometry.bottomAxis =
        Box{plotLeft - (kAxisWidth - 1), plotBottom, plot.width + kAxisWidth, kAxisWidth};
    // The ticks in view are those whose pixel lies inside the plotting area or on its frame; the
    // others are neither drawn nor told.
    std::erase_if(xTicks, [&geometry](double tick) {
        const double x = geometry.PixelX(tick);
        return !(x >= geometry.plot.left && x <= geometry.plot.Right());
    });
    std::erase_if(yTicks, [&geometry](double tick) {
        const double y = geometry.PixelY(tick);
        return !(y >= geometry.plot.top && y <= geometry.plot.Bottom());
    });
    geometry.xTicks = BottomTicks(xTicks, input, geometry);
    geometry.yTicks = LeftTicks(yTicks, input, geometry);
    geometry.points = DrawnPoints(input, geometry);
    if (input.hasTitle) geometry.title = Box{plotLeft, titleTop, plotRight - plotLeft, lineHeight};
    return geometry;
}

}  // namespace chart
