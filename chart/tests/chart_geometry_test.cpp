#include "chart/chart_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/tests/geometry_input.h"
#include "chart/tests/sample_points.h"
#include "numtext/format_value.h"
#include "numtext/tests/scoped_mark.h"
#include "plot/configure_chart1.h"

namespace chart {
namespace {

// The window's chart without a widget (geometry_input.h), numbers with the decimal point.
class Geometry : public ::testing::Test {
protected:
    numtext::testing::ScopedMark point_{'.'};
    TLineSeries series;
    GeometryInput input = chart_test::WindowChartInput(series);
};

TEST_F(Geometry, AnEmptySeriesScalesBothAxesToZeroAndHasNoLegend) {
    const ChartGeometry geometry = LayOutChart(input);
    EXPECT_EQ(geometry.x.min, 0);
    EXPECT_EQ(geometry.x.max, 0);
    EXPECT_EQ(geometry.y.min, 0);
    EXPECT_EQ(geometry.y.max, 0);
    EXPECT_TRUE(geometry.legendRows.empty());
    EXPECT_EQ(geometry.legendSeries, nullptr);
    // Without a legend the plotting area reaches over to the right, short of the bevel, the
    // margin and half the last bottom label ("0").
    EXPECT_EQ(geometry.plot.Right(), plot::kChart1Width - 1 - 4 - 3);
}

TEST_F(Geometry, TheLegendListsTheValuesFromTopPosDownAsFarAsTheyFit) {
    chart_test::AddSamples(series);
    ChartGeometry geometry = LayOutChart(input);
    ASSERT_EQ(geometry.legendRows.size(), 11u);
    EXPECT_EQ(geometry.legendSeries, &series);
    EXPECT_EQ(geometry.legendRows[0].text, "-0.5 ");
    EXPECT_EQ(geometry.legendRows[10].text, "0.341 ");
    EXPECT_EQ(geometry.legendRows[3].color, series.SeriesColor);
    EXPECT_EQ(geometry.legendBox.top, std::round(0.10 * plot::kChart1Height));
    // At the right, its shadow ShadowSize pixels deep; the plotting area gives up its width.
    EXPECT_EQ(geometry.legendShadow.Right(), plot::kChart1Width - 1 - 4);
    EXPECT_LT(geometry.plot.Right(), geometry.legendBox.left);

    // Two solves: each value twice in a row, cut off above the bottom of the plotting area.
    chart_test::AddSamples(series);
    geometry = LayOutChart(input);
    ASSERT_GT(geometry.legendRows.size(), 11u);
    ASSERT_LT(geometry.legendRows.size(), 22u);
    EXPECT_EQ(geometry.legendRows[1].text, "-0.5 ");
    EXPECT_EQ(geometry.legendRows[2].text, "-0.4 ");
    EXPECT_LE(geometry.legendBox.Bottom(), geometry.plot.Bottom());
    EXPECT_GT(geometry.legendBox.Bottom() + geometry.legendRowHeight, geometry.plot.Bottom());
}

TEST_F(Geometry, ALegendRowTakesItsPointsOwnColourElseTheSeries) {
    const Rgb blue{0, 0, 255};
    series.AddPoint(0, 0, {}, SeriesOwnColor);
    series.AddPoint(1, 0, {}, blue);
    series.AddPoint(2, 0, {}, SeriesOwnColor);
    const ChartGeometry geometry = LayOutChart(input);
    ASSERT_EQ(geometry.legendRows.size(), 3u);
    EXPECT_EQ(geometry.legendRows[0].color, series.SeriesColor);
    EXPECT_EQ(geometry.legendRows[1].color, blue);
    EXPECT_EQ(geometry.legendRows[2].color, series.SeriesColor);
}

TEST_F(Geometry, TheLegendIsAsWideAsItsWidestDrawnRowOnly) {
    chart_test::AddSamples(series);
    const ChartGeometry once = LayOutChart(input);
    // Enough solves that every row that fits shows the first value, "-0.5 ", while rows of wider
    // texts ("-0.301 ") lie below the cut: they take no width.
    chart_test::AddSamples(series, 29);
    const ChartGeometry many = LayOutChart(input);
    for (const LegendRow& row : many.legendRows) EXPECT_EQ(row.text, "-0.5 ");
    // Padding, colour sample and gap (3 + 16 + 4) and the text, and the padding on the right.
    EXPECT_EQ(once.legendBox.width, 3 + 16 + 4 + 6 * 7 + 3);
    EXPECT_EQ(many.legendBox.width, 3 + 16 + 4 + 6 * 5 + 3);
    EXPECT_GT(many.plot.Right(), once.plot.Right());
}

TEST_F(Geometry, TheOutermostPointsLieInsideByTheMarkersReach) {
    chart_test::AddSamples(series);
    struct Case {
        int horizSize, vertSize, insetX, insetY;
    };
    for (const Case& c : {Case{1, 1, 2, 2}, Case{4, 2, 5, 3}}) {
        series.Pointer = {c.horizSize, c.vertSize};
        const ChartGeometry g = LayOutChart(input);
        EXPECT_EQ(g.PixelX(0.0), g.plot.left + c.insetX) << c.horizSize;
        EXPECT_EQ(g.PixelX(1.0), g.plot.Right() - c.insetX) << c.horizSize;
        EXPECT_EQ(g.PixelY(-0.5), g.plot.Bottom() - c.insetY) << c.vertSize;
        EXPECT_EQ(g.PixelY(chart_test::Samples()[10].y), g.plot.top + c.insetY) << c.vertSize;
        // Their markers, boxes of (2 * size + 1) pixels about their points, just clear the frame.
        const DrawnPoint& first = g.points[0].front();
        const DrawnPoint& last = g.points[0].back();
        EXPECT_EQ(first.marker.width, 2 * c.horizSize + 1);
        EXPECT_EQ(first.marker.height, 2 * c.vertSize + 1);
        EXPECT_EQ(first.marker.left, g.plot.left + 1) << c.horizSize;
        EXPECT_EQ(first.marker.Bottom(), g.plot.Bottom()) << c.vertSize;
        EXPECT_EQ(last.marker.Right(), g.plot.Right()) << c.horizSize;
        EXPECT_EQ(last.marker.top, g.plot.top + 1) << c.vertSize;
    }
}

// Each tick reaches out of its axis line, and its label, as wide as its text, stands beside it:
// a left label ends 2 pixels short of its tick, centred on its row; a bottom label starts a
// pixel below its tick, centred on its column.
TEST_F(Geometry, TicksReachOutOfTheAxisLinesWithTheirLabelsBesideThem) {
    chart_test::AddSamples(series);
    const ChartGeometry g = LayOutChart(input);
    EXPECT_EQ(g.leftAxis.Right(), g.plot.left + 1);
    EXPECT_EQ(g.leftAxis.width, 2);
    EXPECT_EQ(g.bottomAxis.top, g.plot.Bottom());
    EXPECT_EQ(g.bottomAxis.height, 2);
    ASSERT_GE(g.yTicks.size(), 3u);
    for (const AxisTick& tick : g.yTicks) {
        const double textWidth = input.textWidth(numtext::FormatValue(tick.value));
        EXPECT_EQ(tick.mark.top, g.PixelY(tick.value));
        EXPECT_EQ(tick.mark.Right(), g.leftAxis.left);
        EXPECT_EQ(tick.mark.width, 4);
        EXPECT_EQ(tick.label.Right(), tick.mark.left - 2) << tick.value;
        EXPECT_EQ(tick.label.width, textWidth) << tick.value;
        EXPECT_EQ(tick.label.top + tick.label.height / 2, tick.mark.top) << tick.value;
        EXPECT_GE(tick.label.left, 1 + 4) << tick.value;  // inside the bevel and the margin
    }
    ASSERT_GE(g.xTicks.size(), 3u);
    for (const AxisTick& tick : g.xTicks) {
        const double textWidth = input.textWidth(numtext::FormatValue(tick.value));
        EXPECT_EQ(tick.mark.left, g.PixelX(tick.value));
        EXPECT_EQ(tick.mark.top, g.bottomAxis.Bottom());
        EXPECT_EQ(tick.mark.height, 4);
        EXPECT_EQ(tick.label.top, tick.mark.Bottom() + 1) << tick.value;
        EXPECT_EQ(tick.label.width, textWidth) << tick.value;
        EXPECT_EQ(tick.label.left + tick.label.width / 2, tick.mark.left + 0.5) << tick.value;
    }
}

// The legend's rows lie one under the other inside its frame and padding, each with a sample
// line under the middle of its marker and its text to their right; the shadow lies 3 pixels down
// and to the right.
TEST_F(Geometry, LegendRowsStackInsideTheBox) {
    chart_test::AddSamples(series);
    const ChartGeometry g = LayOutChart(input);
    const Box& box = g.legendBox;
    EXPECT_EQ(g.legendShadow.left, box.left + 3);
    EXPECT_EQ(g.legendShadow.top, box.top + 3);
    EXPECT_EQ(g.legendShadow.width, box.width);
    EXPECT_EQ(g.legendShadow.height, box.height);
    ASSERT_EQ(g.legendRows.size(), 11u);
    for (std::size_t k = 0; k < g.legendRows.size(); ++k) {
        const LegendRow& row = g.legendRows[k];
        EXPECT_EQ(row.textBox.top, box.top + 3 + static_cast<double>(k) * g.legendRowHeight);
        EXPECT_EQ(row.textBox.height, g.legendRowHeight);
        EXPECT_EQ(row.textBox.Right(), box.Right());
        EXPECT_EQ(row.sample.left, box.left + 3) << k;
        EXPECT_EQ(row.sample.width, 16) << k;
        EXPECT_EQ(row.sample.height, 1) << k;
        EXPECT_EQ(row.textBox.left, row.sample.Right() + 4) << k;
        EXPECT_EQ(row.sample.top, std::floor(row.textBox.top + g.legendRowHeight / 2)) << k;
        // The marker, 3 x 3 for this series, on the sample's row, at its middle.
        EXPECT_EQ(row.marker.top + 1, row.sample.top) << k;
        EXPECT_EQ(row.marker.left + 1, row.sample.left + 8) << k;
        EXPECT_EQ(row.marker.width, 3) << k;
        EXPECT_EQ(row.marker.height, 3) << k;
    }
    EXPECT_EQ(g.legendRows.back().textBox.Bottom(), box.Bottom() - 3);
}

// A zoom leaves points outside the plotting area: each still has its pixel, for the line, but
// its marker is shown only where some of it lies inside the frame. Here the samples 0.3 and 0.7
// stand a pixel inside the frame, on it, and one and two pixels outside it.
TEST_F(Geometry, AMarkerIsShownWhereItReachesInsideTheFrame) {
    chart_test::AddSamples(series);
    const ChartGeometry automatic = LayOutChart(input);
    struct Case {
        double outside;  // pixels from the frame's column outwards to the points 0.3 and 0.7
        bool shown;
    };
    for (const Case& c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{2, false}}) {
        // The range that puts 0.3 at plot.left - outside and 0.7 at plot.Right() + outside, for
        // the plotting area that this range gives: its right edge makes room for half the
        // label of the range's maximum, whose width settles at the second try.
        Box plot = automatic.plot;
        ChartGeometry g;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const double perPixel = 0.4 / (plot.width + 2 * c.outside);
            input.bottomAxis =
                ChartAxis{false, 0.3 + c.outside * perPixel, 0.7 - c.outside * perPixel};
            g = LayOutChart(input);
            if (g.plot.left == plot.left && g.plot.width == plot.width) break;
            plot = g.plot;
        }
        ASSERT_EQ(g.plot.left, plot.left);
        ASSERT_EQ(g.plot.width, plot.width);
        const double left = plot.left - c.outside;
        const double right = plot.Right() + c.outside;
        const std::vector<DrawnPoint>& points = g.points[0];
        ASSERT_EQ(points.size(), 11u);
        EXPECT_EQ(points[3].x, left) << c.outside;
        EXPECT_EQ(points[7].x, right) << c.outside;
        EXPECT_EQ(points[3].markerShown, c.shown) << c.outside;
        EXPECT_EQ(points[7].markerShown, c.shown) << c.outside;
        EXPECT_FALSE(points[0].markerShown) << c.outside;
        EXPECT_TRUE(points[5].markerShown) << c.outside;
    }
}

// However wide the chart, the bottom labels stand so far apart that the widest two would still
// leave a gap of 10 pixels between them.
TEST_F(Geometry, BottomLabelsKeepAGapBetweenThem) {
    chart_test::AddSamples(series);
    for (int width = 200; width <= 600; width += 5) {
        input.width = width;
        const ChartGeometry geometry = LayOutChart(input);
        ASSERT_GE(geometry.xTicks.size(), 2u) << width;
        double widest = 0;
        for (const AxisTick& tick : geometry.xTicks) {
            widest = std::max(widest, input.textWidth(numtext::FormatValue(tick.value)));
        }
        const double apart =
            geometry.PixelX(geometry.xTicks[1].value) - geometry.PixelX(geometry.xTicks[0].value);
        EXPECT_GE(apart - widest, 10) << "chart " << width << " wide, labels " << apart << " apart";
    }
}

// The ranges come from the runs of equal points: the same points added again and again keep the
// axes, their ticks and the points' pixels, while the legend lists every copy.
TEST_F(Geometry, RepeatedPointsKeepTheAxesAndThePoints) {
    chart_test::AddSamples(series);
    const ChartGeometry once = LayOutChart(input);
    chart_test::AddSamples(series, 4);
    const ChartGeometry fiveTimes = LayOutChart(input);
    EXPECT_EQ(fiveTimes.y.min, once.y.min);
    EXPECT_EQ(fiveTimes.y.max, once.y.max);
    ASSERT_EQ(fiveTimes.yTicks.size(), once.yTicks.size());
    for (std::size_t i = 0; i < once.yTicks.size(); ++i)
        EXPECT_EQ(fiveTimes.yTicks[i].value, once.yTicks[i].value);
    // The legend's width may change with the rows that fit, and the bottom axis' pixels with it,
    // but its values still reach from the first to the last x with the same insets.
    EXPECT_EQ(fiveTimes.PixelX(0), fiveTimes.plot.left + 2);
    EXPECT_EQ(fiveTimes.PixelX(1), fiveTimes.plot.Right() - 2);
    // One drawn point per run, and each value has five rows in a row in the legend.
    EXPECT_EQ(fiveTimes.points[0].size(), once.points[0].size());
    ASSERT_GT(fiveTimes.legendRows.size(), 5u);
    EXPECT_EQ(fiveTimes.legendRows[4].text, fiveTimes.legendRows[0].text);
    EXPECT_NE(fiveTimes.legendRows[5].text, fiveTimes.legendRows[0].text);
}

TEST_F(Geometry, ASinglePointSitsInTheMiddleOfItsOwnZeroRanges) {
    series.AddPoint(0.5, 0.25, {}, SeriesOwnColor);
    const ChartGeometry g = LayOutChart(input);
    EXPECT_EQ(g.x.min, 0.5);
    EXPECT_EQ(g.x.max, 0.5);
    EXPECT_EQ(g.y.min, 0.25);
    EXPECT_EQ(g.y.max, 0.25);
    ASSERT_EQ(g.points[0].size(), 1u);
    EXPECT_NEAR(g.points[0][0].x, g.plot.left + g.plot.width / 2, 1);
    EXPECT_NEAR(g.points[0][0].y, g.plot.top + g.plot.height / 2, 1);
    EXPECT_TRUE(g.points[0][0].markerShown);
}

TEST_F(Geometry, AZoomedAxisHoldsItsRangeWhateverTheData) {
    chart_test::AddSamples(series);
    input.bottomAxis = ChartAxis{false, 0.2, 0.6};
    input.leftAxis = ChartAxis{false, -0.3, 0.1};
    series.AddPoint(5, 5, {}, SeriesOwnColor);
    const ChartGeometry geometry = LayOutChart(input);
    EXPECT_EQ(geometry.x.min, 0.2);
    EXPECT_EQ(geometry.x.max, 0.6);
    EXPECT_EQ(geometry.y.min, -0.3);
    EXPECT_EQ(geometry.y.max, 0.1);
}

}  // namespace
}  // namespace chart
