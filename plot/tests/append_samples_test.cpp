#include <gtest/gtest.h>

#include "chart/chart.h"
#include "chart/line_series.h"
#include "plot/append_samples.h"
#include "plot/samples.h"

namespace {

class AppendSamplesTest : public ::testing::Test {
protected:
    AppendSamplesTest() { chart.AddSeries(std::make_unique<chart::TLineSeries>()); }
    chart::TChart chart{nullptr};
    chart::TLineSeries& series() { return *chart.Series(0); }
};

// After k calls the series holds, for each index, k equal points side by side: the point of
// index i from the k-th call stands at (i + 1) * k - 1.
TEST_F(AppendSamplesTest, EqualPointsGatherSideBySide) {
    const auto samples = plot::FunctionSamples();
    for (int k = 1; k <= 3; ++k) {
        plot::AppendSamples(chart);
        ASSERT_EQ(series().Count(), plot::kSampleCount * k);
        for (int i = 0; i < plot::kSampleCount; ++i) {
            for (int copy = 0; copy < k; ++copy) {
                const int at = i * k + copy;
                EXPECT_EQ(series().XValue(at), samples[i].x);
                EXPECT_EQ(series().YValue(at), samples[i].y);
                EXPECT_EQ(series().Color(at), chart::SeriesOwnColor);
                EXPECT_TRUE(series().Label(at).empty());
            }
        }
    }
}

}  // namespace
