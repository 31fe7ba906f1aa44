#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "chart/chart_layout.h"
#include "chart/tests/chart_fixture.h"

namespace chart {
namespace {

using chart_test::AddSamples;
using chart_test::At;
using chart_test::kSamples;

class ChartDrawing : public chart_test::WindowChart {};

int CountPixels(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += At(image, x, y) == color;
    }
    return count;
}

TEST_F(ChartDrawing, AnEmptyChartHasAxesAtZeroAndNoLegend) {
    const TChartLayout layout = chart.Layout();
    EXPECT_FALSE(layout.legendVisible);
    EXPECT_EQ(layout.x.min, 0);
    EXPECT_EQ(layout.x.max, 0);
    EXPECT_EQ(layout.y.min, 0);
    EXPECT_EQ(layout.y.max, 0);

    const QImage image = Render();
    const QColor face = chart.palette().color(QPalette::Button).rgb();
    const int right = static_cast<int>(layout.plot.right());
    const QRect rightOfPlot(right + 1, 1, image.width() - right - 3, image.height() - 3);
    EXPECT_EQ(CountPixels(image, rightOfPlot, Qt::white), 0);
    EXPECT_EQ(CountPixels(image, image.rect(), Qt::red), 0);
    // The clear back wall shows the chart's face inside the frame.
    EXPECT_EQ(At(image, right - 3, static_cast<int>(layout.plot.top()) + 3), face);
}

TEST_F(ChartDrawing, TheFirstPointsBringALegendThatTakesWidthFromThePlottingArea) {
    const qreal emptyRight = chart.Layout().plot.right();
    AddSamples(*series);
    const TChartLayout layout = chart.Layout();
    ASSERT_TRUE(layout.legendVisible);
    EXPECT_LT(layout.plot.right(), emptyRight);
    ASSERT_EQ(layout.legendRows.size(), 11u);

    const QImage image = Render();
    const QRectF& box = layout.legendBox;
    EXPECT_GT(box.left(), layout.plot.right());
    EXPECT_NEAR(box.top(), 0.1 * 282, 1);
    const int l = static_cast<int>(box.left()), t = static_cast<int>(box.top());
    const int r = static_cast<int>(box.right()) - 1, b = static_cast<int>(box.bottom()) - 1;
    // Black frame, a white inside holding red samples and text, a black shadow 3 pixels deep.
    EXPECT_EQ(At(image, l, (t + b) / 2), Qt::black);
    EXPECT_EQ(At(image, r, (t + b) / 2), Qt::black);
    EXPECT_EQ(At(image, (l + r) / 2, t), Qt::black);
    EXPECT_EQ(At(image, (l + r) / 2, b), Qt::black);
    EXPECT_EQ(At(image, l + 1, t + 1), Qt::white);
    EXPECT_EQ(At(image, r - 1, b - 1), Qt::white);
    EXPECT_GT(CountPixels(image, QRect(l + 1, t + 1, r - l - 1, b - t - 1), Qt::red), 11 * 10);
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(At(image, r + d, (t + b) / 2), Qt::black) << d;
        EXPECT_EQ(At(image, (l + r) / 2, b + d), Qt::black) << d;
    }
    EXPECT_NE(At(image, r + 4, (t + b) / 2), Qt::black);
    EXPECT_EQ(At(image, r + 1, t + 1).rgb(), chart.palette().color(QPalette::Button).rgb());
}

TEST_F(ChartDrawing, DrawsTheLineWithRedCentredMarkersTwoPixelsInsideTheFrame) {
    AddSamples(*series);
    const TChartLayout layout = chart.Layout();
    const QImage image = Render();
    const QPoint first = PixelOf(layout, kSamples.front().x, kSamples.front().y);
    const QPoint last = PixelOf(layout, kSamples.back().x, kSamples.back().y);
    EXPECT_EQ(first.x(), layout.plot.left() + 2);
    EXPECT_EQ(first.y(), layout.plot.bottom() - 2);
    EXPECT_EQ(last.x(), layout.plot.right() - 2);
    EXPECT_EQ(last.y(), layout.plot.top() + 2);
    for (const auto& sample : kSamples) {
        const QPoint p = PixelOf(layout, sample.x, sample.y);
        EXPECT_EQ(At(image, p.x(), p.y()), Qt::red) << sample.x;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0) {
                    EXPECT_EQ(At(image, p.x() + dx, p.y() + dy), Qt::black) << sample.x;
                }
            }
        }
    }
    // Between the markers every column of the rising line holds a red pixel between the two
    // points' rows.
    for (std::size_t i = 1; i < kSamples.size(); ++i) {
        const QPoint a = PixelOf(layout, kSamples[i - 1].x, kSamples[i - 1].y);
        const QPoint b = PixelOf(layout, kSamples[i].x, kSamples[i].y);
        for (int x = a.x() + 2; x <= b.x() - 2; ++x) {
            EXPECT_GT(CountPixels(image, QRect(x, b.y(), 1, a.y() - b.y() + 1), Qt::red), 0)
                << "column " << x;
        }
    }
}

TEST_F(ChartDrawing, FramesThePlottingAreaWithAxesAndDottedGreyGrid) {
    AddSamples(*series);
    const TChartLayout layout = chart.Layout();
    const QImage image = Render();
    const int l = static_cast<int>(layout.plot.left()), t = static_cast<int>(layout.plot.top());
    const int r = static_cast<int>(layout.plot.right()), b = static_cast<int>(layout.plot.bottom());
    const QColor grey(128, 128, 128);
    // Frame on the right and top; axis lines two pixels wide on the left and bottom.
    EXPECT_EQ(At(image, r, (t + b) / 2), Qt::black);
    EXPECT_NE(At(image, r + 1, (t + b) / 2), Qt::black);
    EXPECT_EQ(At(image, (l + r) / 2, t), Qt::black);
    EXPECT_NE(At(image, (l + r) / 2, t - 1), Qt::black);
    EXPECT_EQ(At(image, l, t + 1), Qt::black);
    EXPECT_EQ(At(image, l - 1, t + 1), Qt::black);
    EXPECT_EQ(At(image, r - 1, b), Qt::black);
    EXPECT_EQ(At(image, r - 1, b + 1), Qt::black);
    // A horizontal grid line at every left-axis label: grey dots on every other pixel.
    ASSERT_GE(layout.yTicks.size(), 3u);
    for (double tick : layout.yTicks) {
        const int y = PixelOf(layout, 0, tick).y();
        if (y <= t || y >= b) continue;
        const QRect row(r - 41, y, 40, 1);
        EXPECT_GE(CountPixels(image, row, grey), 18) << tick;
        EXPECT_LE(CountPixels(image, row, grey), 21) << tick;
    }
    // The title in blue above the plotting area, and a raised bevel round the chart.
    int bluish = 0;
    const QRect title = layout.title.toRect();
    for (int y = title.top(); y <= title.bottom(); ++y) {
        for (int x = title.left(); x <= title.right(); ++x) {
            const QColor c = At(image, x, y);
            bluish += c.blue() > 200 && c.red() < 100 && c.green() < 100;
        }
    }
    EXPECT_GT(bluish, 20);
    EXPECT_EQ(At(image, 0, 0).rgb(), chart.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(At(image, 392, 281).rgb(), chart.palette().color(QPalette::Dark).rgb());
}

TEST_F(ChartDrawing, CutsTheLegendOffAboveTheBottomOfThePlottingArea) {
    AddSamples(*series, 2);
    const TChartLayout layout = chart.Layout();
    ASSERT_TRUE(layout.legendVisible);
    EXPECT_LT(layout.legendRows.size(), 22u);
    EXPECT_GT(layout.legendRows.size(), 11u);
    EXPECT_LE(layout.legendBox.bottom(), layout.plot.bottom());
    // One more row would not have fitted.
    EXPECT_GT(layout.legendBox.bottom() + layout.legendRowHeight, layout.plot.bottom());

    const QImage image = Render();
    const int x = static_cast<int>(layout.legendBox.right()) - 2;
    const int boxBottom = static_cast<int>(layout.legendBox.bottom()) - 1;
    EXPECT_EQ(At(image, x, boxBottom - 1), Qt::white);
    EXPECT_EQ(At(image, x, boxBottom), Qt::black);
    EXPECT_EQ(CountPixels(image, QRect(x, boxBottom + 1, 1, 282 - boxBottom - 2), Qt::white), 0);
}

TEST_F(ChartDrawing, TheLegendIsAsWideAsItsWidestDrawnRowOnly) {
    AddSamples(*series);
    const TChartLayout once = chart.Layout();
    // Enough solves that every row that fits shows the first value, "-0.5 ", while rows of wider
    // texts ("-0.301 ") lie below the cut: they must take no width.
    AddSamples(*series, 29);
    const TChartLayout many = chart.Layout();
    ASSERT_TRUE(many.legendVisible);
    ASSERT_LT(many.legendRows.size(), 30u);
    for (const TLegendRow& row : many.legendRows) EXPECT_EQ(row.text, many.legendRows[0].text);
    EXPECT_LT(many.legendBox.width(), once.legendBox.width());
    EXPECT_GT(many.plot.right(), once.plot.right());
}

TEST_F(ChartDrawing, RepeatedPointsKeepTheAxesAndTheLine) {
    AddSamples(*series);
    const TChartLayout once = chart.Layout();
    AddSamples(*series, 4);
    const TChartLayout fiveTimes = chart.Layout();
    EXPECT_EQ(fiveTimes.y.min, once.y.min);
    EXPECT_EQ(fiveTimes.y.max, once.y.max);
    EXPECT_EQ(fiveTimes.yTicks, once.yTicks);
    // The legend's width may change with the rows that fit, and the bottom axis' pixels with it,
    // but its values still reach from the first to the last x with the same insets.
    EXPECT_EQ(PixelOf(fiveTimes, 0, 0).x(), fiveTimes.plot.left() + 2);
    EXPECT_EQ(PixelOf(fiveTimes, 1, 0).x(), fiveTimes.plot.right() - 2);
    // Each value now has five rows in a row.
    ASSERT_GT(fiveTimes.legendRows.size(), 5u);
    EXPECT_EQ(fiveTimes.legendRows[4].text, fiveTimes.legendRows[0].text);
    EXPECT_NE(fiveTimes.legendRows[5].text, fiveTimes.legendRows[0].text);

    const QImage image = Render();
    for (const auto& sample : kSamples) {
        const QPoint p = PixelOf(fiveTimes, sample.x, sample.y);
        EXPECT_EQ(At(image, p.x(), p.y()), Qt::red) << sample.x;
        EXPECT_EQ(At(image, p.x() + 1, p.y() + 1), Qt::black) << sample.x;
    }
}

TEST_F(ChartDrawing, ASinglePointSitsInTheMiddleOfItsOwnZeroRanges) {
    series->AddPoint(0.5, 0.25, {}, SeriesOwnColor);
    const TChartLayout layout = chart.Layout();
    EXPECT_EQ(layout.x.min, 0.5);
    EXPECT_EQ(layout.x.max, 0.5);
    const QPoint p = PixelOf(layout, 0.5, 0.25);
    EXPECT_NEAR(p.x(), layout.plot.center().x(), 1);
    EXPECT_NEAR(p.y(), layout.plot.center().y(), 1);
    const QImage image = Render();
    EXPECT_EQ(At(image, p.x(), p.y()), Qt::red);
    EXPECT_EQ(CountPixels(image, layout.plot.toRect(), Qt::red), 1);
}

TEST_F(ChartDrawing, PaintsAtSizesTooSmallForItsParts) {
    AddSamples(*series, 3);
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(30, 20), QSize(393, 40),
                             QSize(30, 282), QSize(80, 282)}) {
        chart.resize(size);
        const QImage image = Render();
        EXPECT_EQ(image.size(), size);
    }
}

}  // namespace
}  // namespace chart
