#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/axis_scale.h"
#include "chart/axis_ticks.h"
#include "chart/clip_segment.h"
#include "chart/legend_rows.h"
#include "chart/tests/sample_points.h"

namespace chart {
namespace {

TEST(InflatedRange, PutsTheDataEndsInsetPixelsInside) {
    struct Case {
        double min, max, pixels, inset;
    };
    // The second: the y range of the function's samples.
    const double low = chart_test::Samples().front().y, high = chart_test::Samples().back().y;
    const Case cases[] = {{0, 1, 300, 2}, {low, high, 187, 2}, {-7, 1e6, 53, 5}};
    for (const Case& c : cases) {
        const ValueRange range = InflatedRange(c.min, c.max, c.pixels, c.inset);
        const AxisScale scale{range.min, range.max, 100, 100 + c.pixels};
        EXPECT_NEAR(scale.ToPixel(c.min), 100 + c.inset, 1e-9) << c.max;
        EXPECT_NEAR(scale.ToPixel(c.max), 100 + c.pixels - c.inset, 1e-9) << c.max;
    }
}

TEST(InflatedRange, LeavesRangesWithoutRoomOrExtentAlone) {
    const ValueRange single = InflatedRange(0.5, 0.5, 300, 2);
    EXPECT_EQ(single.min, 0.5);
    EXPECT_EQ(single.max, 0.5);
    const ValueRange cramped = InflatedRange(0, 1, 4, 2);
    EXPECT_EQ(cramped.min, 0);
    EXPECT_EQ(cramped.max, 1);
}

TEST(AxisScale, MapsBothWaysAndPutsADegenerateRangeInTheMiddle) {
    const AxisScale upward{-1, 1, 200, 100};  // a left axis: larger values higher up
    EXPECT_EQ(upward.ToPixel(-1), 200);
    EXPECT_EQ(upward.ToPixel(1), 100);
    EXPECT_EQ(upward.ToPixel(0.5), 125);
    EXPECT_EQ(upward.ToValue(125), 0.5);
    const AxisScale empty{0, 0, 10, 50};
    EXPECT_TRUE(empty.Degenerate());
    EXPECT_EQ(empty.ToPixel(0), 30);
    EXPECT_EQ(empty.ToPixel(7), 30);
    EXPECT_EQ(empty.ToValue(42), 0);
    // An axis without pixels, as in a chart too small for its plotting area: a pixel reads back
    // as min, not as the NaN or infinity of a division by zero, which a zoom would then keep.
    const AxisScale flat{-1, 1, 50, 50};
    EXPECT_EQ(flat.ToValue(50), -1);
    EXPECT_EQ(flat.ToValue(60), -1);
}

TEST(NiceIncrement, TakesTheSmallestOneTwoFiveStepThatKeepsLabelsApart) {
    struct Case {
        double span, pixels, minPixels, step;
    };
    const Case cases[] = {
        {1.0, 300, 30, 0.1},
        {1.0, 300, 31, 0.2},
        {0.85, 200, 40, 0.2},
        {0.85, 200, 81, 0.5},
        {1234, 300, 40, 200},
        {0.0, 300, 30, 0.0},
        {1e-6, 300, 30, 0.001},  // labels have three decimals at most
        // Distances that are a step exactly but compute a hair above it: 0.8 * 41 / 164 gives
        // 0.20000000000000004, which must still take 0.2 and not 0.5.
        {0.8, 164, 41, 0.2},
        {0.07, 175, 25, 0.01},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NiceIncrement(c.span, c.pixels, c.minPixels), c.step)
            << c.span << " over " << c.pixels << " px, " << c.minPixels << " px apart";
    }
}

TEST(TickValues, ListsTheMultiplesInsideTheRange) {
    EXPECT_EQ(TickValues(-0.52, 0.36, 0.2), (std::vector<double>{-0.4, -0.2, 0, 0.2}));
    // Multiples are k * step, so the last one is 3 * 0.1 even though 0.1 + 0.1 + 0.1 is not.
    EXPECT_EQ(TickValues(0, 0.3, 0.1), (std::vector<double>{0, 0.1, 0.2, 3 * 0.1}));
    EXPECT_TRUE(TickValues(0, 1, 0).empty());
    EXPECT_EQ(TickValues(0, 1e9, 1).size(), 200u);
}

TEST(LegendRowsThatFit, CountsWholeRowsAndNeverMoreThanThereAre) {
    EXPECT_EQ(LegendRowsThatFit(28, 236, 13, 11), 11);
    EXPECT_EQ(LegendRowsThatFit(28, 236, 13, 22), 16);
    EXPECT_EQ(LegendRowsThatFit(28, 236, 13, 1'100'000), 16);
    EXPECT_EQ(LegendRowsThatFit(28, 41, 13, 5), 1);
    EXPECT_EQ(LegendRowsThatFit(28, 40.9, 13, 5), 0);
    EXPECT_EQ(LegendRowsThatFit(28, 20, 13, 5), 0);
    EXPECT_EQ(LegendRowsThatFit(28, 236, 13, 0), 0);
}

TEST(ClipSegment, CutsToTheRectangle) {
    struct Case {
        Segment in;
        bool visible;
        Segment out;
    };
    const Case cases[] = {
        {{1, 1, 5, 5}, true, {1, 1, 5, 5}},          // inside
        {{-10, 5, 20, 5}, true, {0, 5, 10, 5}},      // across, both ends cut
        {{5, -1e12, 5, 1e12}, true, {5, 0, 5, 10}},  // far-off ends of a zoomed view
        {{-5, 6, 5, 16}, false, {}},                 // passes by the corner
        {{3, 3, 3, 3}, true, {3, 3, 3, 3}},          // a point inside
        {{11, 3, 11, 3}, false, {}},                 // a point outside
        {{0, 0, INFINITY, 0}, false, {}},
    };
    for (const Case& c : cases) {
        Segment s = c.in;
        ASSERT_EQ(ClipSegment(s, 0, 0, 10, 10), c.visible) << c.in.x1 << "," << c.in.y1;
        if (!c.visible) continue;
        EXPECT_NEAR(s.x1, c.out.x1, 1e-9);
        EXPECT_NEAR(s.y1, c.out.y1, 1e-9);
        EXPECT_NEAR(s.x2, c.out.x2, 1e-9);
        EXPECT_NEAR(s.y2, c.out.y2, 1e-9);
    }
}

// However far off the ends of a zoomed view lie, an end that is cut lies on the edge that cut it,
// to the bit, on every machine (x87's 80-bit intermediates, left unrounded, put the cut of
// 1e12 .. -1e12 at 9.99999994), and its other coordinate stays inside the rectangle.
TEST(ClipSegment, PutsACutEndExactlyOnItsEdge) {
    struct Case {
        Segment in;
        double x1, y1, x2, y2;  // NAN: anywhere inside
    };
    const Case cases[] = {
        {{5, -1e12, 5, 1e12}, 5, 0, 5, 10},
        {{4, -1e12, 6, 1e12}, NAN, 0, NAN, 10},
        {{-1e12, 3, 1e12, 7.3}, 0, NAN, 10, NAN},
        {{1e12, 1e12 + 1, -1e12, -1e12}, NAN, 10, 0, NAN},
        {{-7, 0.1, 1e15, 0.3}, 0, NAN, 10, NAN},
        {{2, 2, 0.1, 1e300}, 2, 2, NAN, 10},  // starts inside
    };
    for (const Case& c : cases) {
        Segment s = c.in;
        ASSERT_TRUE(ClipSegment(s, 0, 0, 10, 10)) << c.in.x1 << "," << c.in.y1;
        const double got[4] = {s.x1, s.y1, s.x2, s.y2};
        const double want[4] = {c.x1, c.y1, c.x2, c.y2};
        for (int i = 0; i < 4; ++i) {
            if (std::isnan(want[i])) {
                EXPECT_TRUE(got[i] >= 0 && got[i] <= 10) << c.in.x1 << "," << c.in.y1 << " " << i;
            } else {
                EXPECT_EQ(got[i], want[i]) << c.in.x1 << "," << c.in.y1 << " " << i;
            }
        }
    }
}

}  // namespace
}  // namespace chart
