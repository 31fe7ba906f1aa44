#include "plot/configure_chart1.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <string>

#include "chart/chart.h"
#include "chart/chart_summary.h"
#include "numtext/tests/scoped_mark.h"
#include "plot/append_samples.h"

namespace {

// Arial 8 pt, on Windows by its name, elsewhere as its installed twin. Catches a machine without
// the twin as well as a chart that asks for another family. (wine, unlike Windows, has no Arial.)
TEST(ConfigureChart1, TheChartIsInArialOrItsTwinAtEightPoints) {
    chart::TChart chart(nullptr);
    plot::ConfigureChart1(chart);
#ifdef Q_OS_WIN
    EXPECT_EQ(chart.font().family(), "Arial");
#else
    EXPECT_EQ(QFontInfo(chart.font()).family(), "Liberation Sans");
#endif
    EXPECT_EQ(chart.font().pointSize(), 8);
}

// The window's chart tells a screen reader what it shows in the window's language, every word of
// it: the axes, an empty legend, and a legend cut off after three solves.
TEST(ConfigureChart1, TheChartIsToldInTheWindowsWords) {
    const numtext::testing::ScopedMark comma(',');
    chart::TChart chart(nullptr);
    plot::ConfigureChart1(chart);
    chart.resize(plot::kChart1Width, plot::kChart1Height);
    const auto said = [&chart] { return chart::ChartSummary(chart.Geometry(), chart.Words); };
    EXPECT_EQ(said(), "Ось x: 0. Ось y: 0. Точек нет.");

    for (int solve = 0; solve < 3; ++solve) plot::AppendSamples(chart);
    const std::string shown = std::to_string(chart.Geometry().legendRows.size());
    EXPECT_EQ(said().substr(0, said().find(": -0,5;")),
              "Ось x: от 0 до 1. Ось y: от -0,5 до 0,3. Значения в легенде (показаны " + shown +
                  " из 33)");
}

}  // namespace
