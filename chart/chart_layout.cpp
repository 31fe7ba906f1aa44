#include "chart/chart_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/axis_ticks.h"
#include "chart/chart.h"
#include "chart/legend_rows.h"
#include "numtext/format_value.h"

namespace chart {
namespace {

constexpr qreal kBevel = 1;
constexpr qreal kMargin = 4;
constexpr qreal kLabelGap = 2;
constexpr qreal kLegendPadding = 3;
constexpr qreal kLegendSampleWidth = 16;
constexpr qreal kLegendTextGap = 4;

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

DataExtent MeasureData(const TChart& chart) {
    DataExtent data;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TLineSeries& series = *chart.Series(s);
        if (series.Count() == 0) continue;
        for (int r = 0; r < series.RunCount(); ++r) {
            const TLineSeries::Run run = series.RunAt(r);
            data.x.Take(run.x);
            data.y.Take(run.y);
        }
        if (series.Pointer.InflateMargins) {
            data.insetX = std::max(data.insetX, series.Pointer.HorizSize + 1);
            data.insetY = std::max(data.insetY, series.Pointer.VertSize + 1);
        }
    }
    return data;
}

// The automatic range, or the axis' own while zoomed; an axis without data scales 0 .. 0.
ValueRange AxisRange(const TChartAxis& axis, const Extent& extent, double pixels, int inset) {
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

qreal TextWidth(const QFontMetricsF& metrics, double value) {
    return metrics.horizontalAdvance(QString::fromStdString(numtext::FormatValue(value)));
}

// Bottom labels as dense as their texts allow: a step is taken once its widest label and a gap
// fit between two ticks, and the labels of a larger step are never wider, so a few rounds settle.
std::vector<double> BottomTicks(const AxisScale& scale, const QFontMetricsF& metrics) {
    constexpr qreal kGap = 10;
    qreal minPixels = metrics.height();
    std::vector<double> ticks;
    for (int round = 0; round < 6; ++round) {
        ticks = AxisTicks(scale, minPixels);
        if (ticks.size() < 2) break;
        qreal widest = 0;
        for (double tick : ticks) widest = std::max(widest, TextWidth(metrics, tick));
        const double apart = std::abs(scale.ToPixel(ticks[1]) - scale.ToPixel(ticks[0]));
        if (widest + kGap <= apart) break;
        minPixels = widest + kGap;
    }
    return ticks;
}

// Lays out the legend's rows, the values of the first series, between its top and the plotting
// area's bottom; only the rows that fit are made and measured.
void LayoutLegend(const TChart& chart, const QFontMetricsF& metrics, qreal plotBottom,
                  TChartLayout& layout) {
    if (chart.SeriesCount() == 0) return;
    const TLineSeries& series = *chart.Series(0);
    const TChartLegend& legend = chart.Legend;
    const qreal markerHeight = 2 * series.Pointer.VertSize + 3;
    const qreal rowHeight = std::max(layout.lineHeight, markerHeight);
    const qreal top = std::round(layout.bounds.height() * legend.TopPos / 100.0);
    const int rows = LegendRowsThatFit(top + kLegendPadding, plotBottom - kLegendPadding, rowHeight,
                                       series.Count());
    if (rows == 0) return;

    qreal widest = 0;
    for (int index = 0; index < rows; ++index) {
        layout.legendRows.push_back({QString::fromStdString(LegendText(series, index)),
                                     series.DrawnColor(series.Color(index)), &series});
        widest = std::max(widest, metrics.horizontalAdvance(layout.legendRows.back().text));
    }
    const qreal width =
        std::ceil(2 * kLegendPadding + kLegendSampleWidth + kLegendTextGap + widest);
    const qreal height = 2 * kLegendPadding + rows * rowHeight;
    const qreal left = layout.bounds.right() - kBevel - kMargin - legend.ShadowSize - width;
    layout.legendVisible = true;
    layout.legendBox = QRectF(left, top, width, height);
    layout.legendPadding = kLegendPadding;
    layout.legendRowHeight = rowHeight;
    layout.legendSampleWidth = kLegendSampleWidth;
}

}  // namespace

TChartLayout ComputeLayout(const TChart& chart, QSizeF size, const QFont& font) {
    TChartLayout layout;
    const QFontMetricsF metrics(font);
    layout.bounds = QRectF(QPointF(0, 0), size);
    layout.lineHeight = std::ceil(metrics.height());
    const qreal lineHeight = layout.lineHeight;

    // Vertical: title, then the plotting area down to the bottom axis' ticks and labels.
    const int titleLines = chart.Title.Text.isEmpty() ? 0 : 1;
    const qreal titleTop = kBevel + kMargin;
    qreal top = titleTop + lineHeight / 2;  // room for the half of the top label above the frame
    if (titleLines > 0) top = titleTop + titleLines * lineHeight + lineHeight / 2 + kLabelGap;
    const qreal plotTop = std::ceil(top);
    // Below the frame row: the rest of the axis line, the ticks, a pixel and a line of labels.
    const TChartAxis& bottom = chart.BottomAxis;
    const qreal plotBottom = std::floor(size.height() - kBevel - kMargin - lineHeight - 1 -
                                        bottom.TickLength - (bottom.AxisWidth - 1));

    const DataExtent data = MeasureData(chart);
    const ValueRange yRange = AxisRange(chart.LeftAxis, data.y, plotBottom - plotTop, data.insetY);
    layout.y = AxisScale{yRange.min, yRange.max, plotBottom, plotTop};
    layout.yTicks = AxisTicks(layout.y, 1.5 * lineHeight);
    qreal yLabelWidth = 0;
    for (double tick : layout.yTicks) yLabelWidth = std::max(yLabelWidth, TextWidth(metrics, tick));

    LayoutLegend(chart, metrics, plotBottom, layout);

    // Horizontal: left labels and ticks, the plotting area, room for half the last bottom label,
    // then the legend, which takes its width from the plotting area.
    const qreal leftEdge = kBevel + kMargin;
    qreal rightEdge = size.width() - kBevel - kMargin;
    if (layout.legendVisible) rightEdge = layout.legendBox.left() - kMargin;
    const TChartAxis& left = chart.LeftAxis;
    const qreal plotLeft =
        std::ceil(leftEdge + yLabelWidth + kLabelGap + left.TickLength + (left.AxisWidth - 1));
    const double xLast =
        chart.BottomAxis.Automatic ? (data.x.Empty() ? 0.0 : data.x.max) : chart.BottomAxis.Maximum;
    const qreal plotRight = std::floor(rightEdge - TextWidth(metrics, xLast) / 2);

    const ValueRange xRange =
        AxisRange(chart.BottomAxis, data.x, plotRight - plotLeft, data.insetX);
    layout.x = AxisScale{xRange.min, xRange.max, plotLeft, plotRight};
    layout.xTicks = BottomTicks(layout.x, metrics);
    layout.plot = QRectF(plotLeft, plotTop, plotRight - plotLeft, plotBottom - plotTop);

    if (titleLines > 0) {
        layout.title = QRectF(plotLeft, titleTop, plotRight - plotLeft, titleLines * lineHeight);
    }
    return layout;
}

}  // namespace chart
