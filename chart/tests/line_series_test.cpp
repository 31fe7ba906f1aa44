/*
 * Tests where TLineSeries::AddPoint puts each point: after the last stored point whose x is not
 * greater than its own, at the index it returns. A plain four-list model repeats that walk back,
 * so random sequences can be compared point by point and bit by bit. Other tests check that equal
 * neighbours share one run, that repeated solves need no more storage, and that each added point
 * asks for one repaint.
 */
#include "chart/line_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "chart/tests/sample_points.h"
#include "numtext/double_bits.h"

namespace chart {
namespace {

using chart_test::AddSamples;
using chart_test::Samples;

// Adds the eleven samples once and returns the index that each AddPoint gave, in the order they
// were added.
std::vector<int> AddSamplesCollectingIndices(TLineSeries& series) {
    std::vector<int> indices;
    for (const auto& p : Samples())
        indices.push_back(series.AddPoint(p.x, p.y, {}, SeriesOwnColor));
    return indices;
}

TEST(AddPoint, FirstSolveAppendsSecondPutsEachAfterItsEqual) {
    TLineSeries series;
    EXPECT_EQ(AddSamplesCollectingIndices(series),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // On the second solve each sample walks back only past the greater x of the later samples: x =
    // 0 stops after the first 0, at index 1, and then x = 0.1 lands after 0, 0, 0.1, at index 3.
    EXPECT_EQ(AddSamplesCollectingIndices(series),
              (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}));
    // The k-th solve puts sample i at (i + 1) * k - 1, and the lists read as n equal rows each.
    const std::vector<int> third = AddSamplesCollectingIndices(series);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(third[i], (i + 1) * 3 - 1);
    ASSERT_EQ(series.Count(), 33);
    for (int index = 0; index < 33; ++index) {
        // Sample i fills indices 3i to 3i + 2, so index / 3 names the sample.
        EXPECT_EQ(series.XValue(index), Samples()[index / 3].x) << index;
        EXPECT_EQ(series.YValue(index), Samples()[index / 3].y) << index;
        EXPECT_EQ(series.Color(index), SeriesOwnColor);
        EXPECT_TRUE(series.Label(index).empty());
    }
}

TEST(AddPoint, PlacesByTheWalkBackRule) {
    struct Case {
        const char* what;
        std::vector<double> before;
        double x;
        int index;
    };
    // Each case fills a list from before, then adds x with y = 1, and reads y back at the expected
    // index to confirm the point is stored there. Comparisons with NaN are false, so a NaN x stays
    // at the end and no walk passes a stored NaN.
    const Case cases[] = {
        {"into an empty list", {}, 5, 0},
        {"a larger x at the end", {1, 2, 3}, 4, 3},
        {"an equal last x at the end", {1, 2, 3}, 3, 3},
        {"a smaller x before the first larger x", {1, 2, 4, 5}, 3, 2},
        {"an equal x after all its equals", {1, 2, 2, 2, 5}, 2, 4},
        {"the smallest x at the front", {1, 2, 3}, 0, 0},
        {"a NaN x never walks back", {1, 2, 3}, std::nan(""), 3},
        {"no walk back past a NaN, which is not greater", {1, std::nan("")}, 0.5, 2},
    };
    for (const Case& c : cases) {
        TLineSeries series;
        for (double x : c.before) series.AddPoint(x, 0, {}, SeriesOwnColor);
        EXPECT_EQ(series.AddPoint(c.x, 1, {}, SeriesOwnColor), c.index) << c.what;
        EXPECT_EQ(series.YValue(c.index), 1) << c.what;
    }
}

// The plain four lists and the walk back point by point, to hold the run storage against.
struct NaiveSeries {
    std::vector<double> x, y;
    std::vector<PointColor> color;
    std::vector<std::string> label;

    // Walks back while the previous x is greater, then inserts into all four lists at that
    // position, so ties stay in the order they were added.
    int Add(double px, double py, const std::string& plabel, PointColor pcolor) {
        std::size_t at = x.size();
        while (at > 0 && x[at - 1] > px) --at;
        const auto offset = static_cast<std::ptrdiff_t>(at);
        x.insert(x.begin() + offset, px);
        y.insert(y.begin() + offset, py);
        color.insert(color.begin() + offset, pcolor);
        label.insert(label.begin() + offset, plabel);
        return static_cast<int>(at);
    }
};

// Compares bit patterns, so -0.0 and 0.0 differ and a NaN matches a NaN with the same bits, which
// == cannot do.
bool SameBits(double a, double b) { return numtext::DoubleBits(a) == numtext::DoubleBits(b); }

TEST(AddPoint, MatchesThePlainListsOnRandomSequences) {
    // Few distinct values, so runs form, merge on either side and get split by new points; the
    // two zeros and NaN test that runs keep values apart by their bits, not by ==, and a NaN x
    // leaves the list unsorted for the walk back to cope with.
    const double values[] = {-1.0, -0.0, 0.0, 0.5, 1.0, std::numeric_limits<double>::quiet_NaN()};
    const PointColor colors[] = {SeriesOwnColor, Rgb{0, 0, 255}};
    const std::string labels[] = {"", "a", "a longer label than fits a short string"};
    std::mt19937 random(12345);
    for (int sequence = 0; sequence < 200; ++sequence) {
        TLineSeries series;
        NaiveSeries naive;
        const int length = 1 + static_cast<int>(random() % 120);
        for (int n = 0; n < length; ++n) {
            // The first hundred sequences draw x only from -1, -0 and 0; the rest also draw 0.5, 1
            // and NaN.
            const double x = values[random() % (sequence < 100 ? 3 : 6)];
            const double y = values[random() % 2];
            // About one point in eight gets a label, either the short one or the long one.
            const std::string& label = labels[random() % 8 == 0 ? 1 + random() % 2 : 0];
            const PointColor color = colors[random() % 6 == 0 ? 1 : 0];
            const int expected = naive.Add(x, y, label, color);
            ASSERT_EQ(series.AddPoint(x, y, label, color), expected)
                << "sequence " << sequence << ", point " << n;
        }
        ASSERT_EQ(series.Count(), static_cast<int>(naive.x.size()));
        for (int i = 0; i < series.Count(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            ASSERT_TRUE(SameBits(series.XValue(i), naive.x[at])) << sequence << " @" << i;
            ASSERT_TRUE(SameBits(series.YValue(i), naive.y[at])) << sequence << " @" << i;
            ASSERT_EQ(series.Color(i), naive.color[at]) << sequence << " @" << i;
            ASSERT_EQ(series.Label(i), naive.label[at]) << sequence << " @" << i;
        }
        // Runs are maximal: a new one starts exactly where a point differs from the one before.
        int runs = naive.x.empty() ? 0 : 1;
        for (std::size_t i = 1; i < naive.x.size(); ++i) {
            runs +=
                !(SameBits(naive.x[i], naive.x[i - 1]) && SameBits(naive.y[i], naive.y[i - 1]) &&
                  naive.color[i] == naive.color[i - 1] && naive.label[i] == naive.label[i - 1]);
        }
        EXPECT_EQ(series.RunCount(), runs) << "sequence " << sequence;
    }
}

TEST(AddPoint, RepeatedSolvesCostNoMoreStorage) {
    TLineSeries series;
    AddSamples(series);
    // The bytes after one solve are the baseline: 99,999 more solves only lengthen the eleven
    // runs, so 1,100,000 points need the same storage.
    const std::size_t afterOne = series.StorageBytes();
    AddSamples(series, 99'999);
    EXPECT_EQ(series.Count(), 1'100'000);
    EXPECT_EQ(series.RunCount(), 11);
    EXPECT_EQ(series.StorageBytes(), afterOne);
    // Each sample now fills 100,000 indices: index 99,999 is the last x = 0, index 100,000 the
    // first of the second sample, and index 1,099,999 the last of the eleventh.
    EXPECT_EQ(series.YValue(1'099'999), Samples()[10].y);
    EXPECT_EQ(series.XValue(99'999), Samples()[0].x);
    EXPECT_EQ(series.XValue(100'000), Samples()[1].x);
}

TEST(AddPoint, AsksForOneRepaintPerPoint) {
    TLineSeries series;
    int requests = 0;
    // The callback counts requests, so eleven AddPoint calls must give eleven.
    series.SetRepaintRequest([&requests] { ++requests; });
    AddSamples(series);
    EXPECT_EQ(requests, 11);
}

}  // namespace
}  // namespace chart
