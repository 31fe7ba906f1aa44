#include "chart/chart_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "chart/tests/geometry_input.h"
#include "chart/tests/sample_points.h"
#include "numtext/tests/scoped_mark.h"

namespace chart {
namespace {

// The window's chart without a widget (geometry_input.h), numbers with the decimal comma.
class Summary : public ::testing::Test {
protected:
    std::string Said() const { return ChartSummary(LayOutChart(input)); }

    numtext::testing::ScopedMark comma_{','};
    TLineSeries series;
    GeometryInput input = chart_test::WindowChartInput(series);
};

TEST_F(Summary, AnEmptyChartHasItsOneLabelPerAxisAndNoPoints) {
    EXPECT_EQ(Said(), "Ось x: 0. Ось y: 0. Точек нет.");
}

TEST_F(Summary, TellsTheAxesFirstAndLastLabelsAndTheLegendsValues) {
    chart_test::AddSamples(series);
    EXPECT_EQ(Said(),
              "Ось x: от 0 до 1. Ось y: от -0,5 до 0,3. Значения в легенде: -0,5; -0,4; -0,301; "
              "-0,204; -0,111; -0,021; 0,065; 0,144; 0,217; 0,283; 0,341.");
}

TEST_F(Summary, SaysHowManyValuesACutOffLegendShows) {
    chart_test::AddSamples(series, 3);
    const ChartGeometry geometry = LayOutChart(input);
    ASSERT_LT(geometry.legendRows.size(), 33u);
    const std::string said = ChartSummary(geometry);
    EXPECT_NE(
        said.find("Значения в легенде (показаны " + std::to_string(geometry.legendRows.size()) +
                  " из 33): -0,5; -0,5; -0,5; "
                  "-0,4;"),
        std::string::npos)
        << said;
}

TEST_F(Summary, AZoomedChartTellsTheLabelsItShows) {
    chart_test::AddSamples(series);
    input.bottomAxis = ChartAxis{false, 0.2, 0.6};
    input.leftAxis = ChartAxis{false, -0.3, 0.1};
    const std::string said = Said();
    EXPECT_EQ(said.substr(0, said.find(" Значения")),
              "Ось x: от 0,2 до 0,6. Ось y: от -0,3 до 0,1.");
}

}  // namespace
}  // namespace chart
