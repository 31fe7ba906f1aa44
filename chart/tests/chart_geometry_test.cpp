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
    EXPECT_EQ(geometry.plot.Right(), 393 - 1 - 4 - 3);
}

TEST_F(Geometry, TheLegendListsTheValuesFromTopPosDownAsFarAsTheyFit) {
    chart_test::AddSamples(series);
    ChartGeometry geometry = LayOutChart(input);
    ASSERT_EQ(geometry.legendRows.size(), 11u);
    EXPECT_EQ(geometry.legendSeries, &series);
    EXPECT_EQ(geometry.legendRows[0].text, "-0.5 ");
    EXPECT_EQ(geometry.legendRows[10].text, "0.341 ");
    EXPECT_EQ(geometry.legendRows[3].color, series.SeriesColor);
    EXPECT_EQ(geometry.legendBox.top, std::round(0.10 * 282));
    // At the right, its shadow ShadowSize pixels deep; the plotting area gives up its width.
    EXPECT_EQ(geometry.legendBox.Right() + kLegendShadowSize, 393 - 1 - 4);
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
        EXPECT_EQ(g.PixelY(chart_test::kSamples[10].y), g.plot.top + c.insetY) << c.vertSize;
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
        for (double tick : geometry.xTicks) {
            widest = std::max(widest, input.textWidth(numtext::FormatValue(tick)));
        }
        const double apart =
            geometry.PixelX(geometry.xTicks[1]) - geometry.PixelX(geometry.xTicks[0]);
        EXPECT_GE(apart - widest, 10) << "chart " << width << " wide, labels " << apart << " apart";
    }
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
