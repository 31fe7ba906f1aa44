/*
 * Checks the text summary of a laid-out chart: each axis's first and last labels, then the
 * legend's values, in the test's own words and with the decimal comma. Said() lays the chart out
 * afresh on each call, so points or zooms set before it take effect.
 */
#include "chart/chart_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/tests/geometry_input.h"
#include "chart/tests/sample_points.h"
#include "numtext/tests/scoped_mark.h"

namespace chart {
namespace {

// The window's chart without a widget (geometry_input.h), numbers with the decimal comma, told in
// words of the test's own: the component has none of its own.
class Summary : public ::testing::Test {
protected:
    std::string Said() const { return ChartSummary(LayOutChart(input), kWords); }

    const SummaryWords kWords{"Axis",          "from",    "to", "no labels",
                              "Legend values", "showing", "of", "No points."};

    numtext::testing::ScopedMark comma_{','};
    TLineSeries series;
    GeometryInput input = chart_test::WindowChartInput(series);
};

TEST_F(Summary, AnEmptyChartHasItsOneLabelPerAxisAndNoPoints) {
    // With one label per axis, at 0, no from/to appears, and the no-points words close the text.
    EXPECT_EQ(Said(), "Axis x: 0. Axis y: 0. No points.");
}

TEST_F(Summary, TellsTheAxesFirstAndLastLabelsAndTheLegendsValues) {
    chart_test::AddSamples(series);
    EXPECT_EQ(Said(),
              "Axis x: from 0 to 1. Axis y: from -0,5 to 0,3. Legend values: -0,5; -0,4; -0,301; "
              "-0,204; -0,111; -0,021; 0,065; 0,144; 0,217; 0,283; 0,341.");
}

TEST_F(Summary, SaysHowManyValuesACutOffLegendShows) {
    chart_test::AddSamples(series, 3);
    const ChartGeometry geometry = LayOutChart(input);
    // Three copies of the 11 samples make 33 values, more than the legend's rows fit.
    ASSERT_LT(geometry.legendRows.size(), 33u);
    const std::string said = ChartSummary(geometry, kWords);
    EXPECT_NE(said.find("Legend values (showing " + std::to_string(geometry.legendRows.size()) +
                        " of 33): -0,5; -0,5; -0,5; -0,4;"),
              std::string::npos)
        << said;
}

TEST_F(Summary, AZoomedChartTellsTheLabelsItShows) {
    chart_test::AddSamples(series);
    input.bottomAxis = ChartAxis{false, 0.2, 0.6};
    input.leftAxis = ChartAxis{false, -0.3, 0.1};
    const std::string said = Said();
    // Compares only the axes' part, whose labels come from the zoomed ranges rather than from the
    // data.
    EXPECT_EQ(said.substr(0, said.find(" Legend")),
              "Axis x: from 0,2 to 0,6. Axis y: from -0,3 to 0,1.");
}

}  // namespace
}  // namespace chart
