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
        if (!series.Active || series.Count() == 0) continue;
        for (int r = 0; r < series.RunCount(); ++r) {
            const TLineSeries::Run run = series.RunAt(r);
            data.x.Take(run.x * series.XValues.Multiplier);
            data.y.Take(run.y * series.YValues.Multiplier);
        }
        if (series.Pointer.Visible && series.Pointer.InflateMargins) {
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

// The rows a legend would list, before any is cut off: the values of one series, or the series.
struct LegendContent {
    const TLineSeries* values = nullptr;
    std::vector<const TLineSeries*> series;
    int Count() const {
        return values != nullptr ? values->Count() : static_cast<int>(series.size());
    }
};

LegendContent ChooseLegendContent(const TChart& chart) {
    LegendContent content;
    for (int s = 0; s < chart.SeriesCount(); ++s) {
        const TLineSeries* series = chart.Series(s);
        if (series->Active && series->ShowInLegend) content.series.push_back(series);
    }
    const bool listValues = chart.Legend.LegendStyle == lsValues ||
                            (chart.Legend.LegendStyle == lsAuto && content.series.size() < 2);
    if (listValues) {
        content.values = content.series.empty() ? nullptr : content.series.front();
        content.series.clear();
    }
    return content;
}

TLegendRow MakeRow(const TChart& chart, const LegendContent& content, int index) {
    if (content.values != nullptr) {
        const TLineSeries& series = *content.values;
        return {QString::fromStdString(LegendText(series, index, chart.Legend.TextStyle)),
                series.ValueColor(index), &series};
    }
    const TLineSeries& series = *content.series[static_cast<std::size_t>(index)];
    QString text = QString::fromStdString(series.Title);
    if (text.isEmpty()) text = QStringLiteral("Series%1").arg(index + 1);
    return {text, series.SeriesColor, &series};
}

// Lays out the legend's rows between its top and the plotting area's bottom; only the rows that
// fit are made and measured.
void LayoutLegend(const TChart& chart, const QFontMetricsF& metrics, qreal plotBottom,
                  TChartLayout& layout) {
    const TChartLegend& legend = chart.Legend;
    if (!legend.Visible) return;
    const LegendContent content = ChooseLegendContent(chart);
    const int listed = std::max(0, content.Count() - std::max(0, legend.FirstValue));
    qreal markerHeight = 0;
    if (content.values != nullptr && content.values->Pointer.Visible) {
        markerHeight = 2 * content.values->Pointer.VertSize + 3;
    }
    const qreal rowHeight = std::max(layout.lineHeight, markerHeight);
    const qreal top = std::round(layout.bounds.height() * legend.TopPos / 100.0);
    const int rows =
        LegendRowsThatFit(top + kLegendPadding, plotBottom - kLegendPadding, rowHeight, listed);
    if (rows == 0) return;

    qreal widest = 0;
    for (int k = 0; k < rows; ++k) {
        const int first = std::max(0, legend.FirstValue);
        const int index = legend.Inverted ? content.Count() - 1 - first - k : first + k;
        layout.legendRows.push_back(MakeRow(chart, content, index));
        widest = std::max(widest, metrics.horizontalAdvance(layout.legendRows.back().text));
    }
    const qreal width =
        std::ceil(2 * kLegendPadding + kLegendSampleWidth + kLegendTextGap + widest);
    const qreal height = 2 * kLegendPadding + rows * rowHeight;
    const qreal left = legend.Alignment == laRight
                           ? layout.bounds.right() - kBevel - kMargin - legend.ShadowSize - width
                           : layout.bounds.left() + kBevel + kMargin;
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
    const int titleLines = chart.Title.Visible ? static_cast<int>(chart.Title.Text.size()) : 0;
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
    // then the legend when it takes its width from the plotting area.
    qreal leftEdge = kBevel + kMargin;
    qreal rightEdge = size.width() - kBevel - kMargin;
    if (layout.legendVisible && chart.Legend.ResizeChart) {
        if (chart.Legend.Alignment == laRight) {
            rightEdge = layout.legendBox.left() - kMargin;
        } else {
            leftEdge = layout.legendBox.right() + chart.Legend.ShadowSize + kMargin;
        }
    }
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
