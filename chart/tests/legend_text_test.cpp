/*
 * Checks the legend text of a line series: the y value written with the decimal mark in force, a
 * blank, then the point's label, so an unlabelled point ends in one blank.
 */
#include <gtest/gtest.h>

#include <string>

#include "chart/legend_rows.h"
#include "chart/tests/sample_points.h"
#include "numtext/tests/scoped_mark.h"

namespace chart {
namespace {

using numtext::testing::ScopedMark;

TEST(LegendText, WritesEachSampleWithTheDecimalMarkAndOneBlank) {
    const char* const texts[] = {"-0.5",  "-0.4",  "-0.301", "-0.204", "-0.111", "-0.021",
                                 "0.065", "0.144", "0.217",  "0.283",  "0.341"};
    TLineSeries series;
    chart_test::AddSamples(series);
    for (char mark : {'.', ','}) {
        ScopedMark withMark(mark);
        for (int i = 0; i < 11; ++i) {
            std::string expected = texts[i];
            // Each expected text is written with '.', and the mark under test replaces it, so
            // '-0.301' is also checked as '-0,301'.
            for (char& c : expected) {
                if (c == '.') c = mark;
            }
            EXPECT_EQ(LegendText(series, i), expected + " ") << mark << " " << i;
        }
    }
}

TEST(LegendText, PutsTheLabelAfterTheValue) {
    ScopedMark withMark('.');
    TLineSeries series;
    series.AddPoint(1, 2.5, "peak", SeriesOwnColor);
    EXPECT_EQ(LegendText(series, 0), "2.5 peak");
}

}  // namespace
}  // namespace chart
