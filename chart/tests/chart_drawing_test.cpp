#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/tests/chart_fixture.h"

namespace chart {
namespace {

using chart_test::AddSamples;
using chart_test::At;
using chart_test::kSamples;

QRect ToRect(const Box& box) { return QRectF(box.left, box.top, box.width, box.height).toRect(); }

class ChartDrawing : public chart_test::WindowChart {};

int CountPixels(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += At(image, x, y) == color;
    }
    return count;
}

// The empty chart's ranges and legend rows are the geometry's; here what it draws of them.
TEST_F(ChartDrawing, AnEmptyChartDrawsNoLegendAndNoPoint) {
    const ChartGeometry geometry = chart.Geometry();

    const QImage image = Render();
    const QColor face = chart.palette().color(QPalette::Button).rgb();
    const int right = static_cast<int>(geometry.plot.Right());
    const QRect rightOfPlot(right + 1, 1, image.width() - right - 3, image.height() - 3);
    EXPECT_EQ(CountPixels(image, rightOfPlot, Qt::white), 0);
    EXPECT_EQ(CountPixels(image, image.rect(), Qt::red), 0);
    // The clear back wall shows the chart's face inside the frame.
    EXPECT_EQ(At(image, right - 3, static_cast<int>(geometry.plot.top) + 3), face);
}

TEST_F(ChartDrawing, TheFirstPointsBringALegendThatTakesWidthFromThePlottingArea) {
    const qreal emptyRight = chart.Geometry().plot.Right();
    AddSamples(*series);
    const ChartGeometry geometry = chart.Geometry();
    ASSERT_FALSE(geometry.legendRows.empty());
    EXPECT_LT(geometry.plot.Right(), emptyRight);
    ASSERT_EQ(geometry.legendRows.size(), 11u);

    const QImage image = Render();
    const Box& box = geometry.legendBox;
    EXPECT_GT(box.left, geometry.plot.Right());
    EXPECT_NEAR(box.top, 0.1 * 282, 1);
    const int l = static_cast<int>(box.left), t = static_cast<int>(box.top);
    const int r = static_cast<int>(box.Right()) - 1, b = static_cast<int>(box.Bottom()) - 1;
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
    const ChartGeometry geometry = chart.Geometry();
    const QImage image = Render();
    const QPoint first = PixelOf(geometry, kSamples.front().x, kSamples.front().y);
    const QPoint last = PixelOf(geometry, kSamples.back().x, kSamples.back().y);
    EXPECT_EQ(first.x(), geometry.plot.left + 2);
    EXPECT_EQ(first.y(), geometry.plot.Bottom() - 2);
    EXPECT_EQ(last.x(), geometry.plot.Right() - 2);
    EXPECT_EQ(last.y(), geometry.plot.top + 2);
    for (const auto& sample : kSamples) {
        const QPoint p = PixelOf(geometry, sample.x, sample.y);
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
        const QPoint a = PixelOf(geometry, kSamples[i - 1].x, kSamples[i - 1].y);
        const QPoint b = PixelOf(geometry, kSamples[i].x, kSamples[i].y);
        for (int x = a.x() + 2; x <= b.x() - 2; ++x) {
            EXPECT_GT(CountPixels(image, QRect(x, b.y(), 1, a.y() - b.y() + 1), Qt::red), 0)
                << "column " << x;
        }
    }
}

TEST_F(ChartDrawing, FramesThePlottingAreaWithAxesAndDottedGreyGrid) {
    AddSamples(*series);
    const ChartGeometry geometry = chart.Geometry();
    const QImage image = Render();
    const int l = static_cast<int>(geometry.plot.left), t = static_cast<int>(geometry.plot.top);
    const int r = static_cast<int>(geometry.plot.Right()),
              b = static_cast<int>(geometry.plot.Bottom());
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
    ASSERT_GE(geometry.yTicks.size(), 3u);
    for (const AxisTick& tick : geometry.yTicks) {
        const int y = PixelOf(geometry, 0, tick.value).y();
        if (y <= t || y >= b) continue;
        const QRect row(r - 41, y, 40, 1);
        EXPECT_GE(CountPixels(image, row, grey), 18) << tick.value;
        EXPECT_LE(CountPixels(image, row, grey), 21) << tick.value;
    }
    // The title in blue above the plotting area, and a raised bevel round the chart.
    int bluish = 0;
    const QRect title = ToRect(geometry.title);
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
    const ChartGeometry geometry = chart.Geometry();
    ASSERT_FALSE(geometry.legendRows.empty());
    EXPECT_LT(geometry.legendRows.size(), 22u);
    EXPECT_GT(geometry.legendRows.size(), 11u);
    EXPECT_LE(geometry.legendBox.Bottom(), geometry.plot.Bottom());
    // One more row would not have fitted.
    EXPECT_GT(geometry.legendBox.Bottom() + geometry.legendRowHeight, geometry.plot.Bottom());

    const QImage image = Render();
    const int x = static_cast<int>(geometry.legendBox.Right()) - 2;
    const int boxBottom = static_cast<int>(geometry.legendBox.Bottom()) - 1;
    EXPECT_EQ(At(image, x, boxBottom - 1), Qt::white);
    EXPECT_EQ(At(image, x, boxBottom), Qt::black);
    EXPECT_EQ(CountPixels(image, QRect(x, boxBottom + 1, 1, 282 - boxBottom - 2), Qt::white), 0);
}

TEST_F(ChartDrawing, RepeatedPointsKeepTheAxesAndTheLine) {
    AddSamples(*series);
    const ChartGeometry once = chart.Geometry();
    AddSamples(*series, 4);
    const ChartGeometry fiveTimes = chart.Geometry();
    EXPECT_EQ(fiveTimes.y.min, once.y.min);
    EXPECT_EQ(fiveTimes.y.max, once.y.max);
    ASSERT_EQ(fiveTimes.yTicks.size(), once.yTicks.size());
    for (std::size_t i = 0; i < once.yTicks.size(); ++i)
        EXPECT_EQ(fiveTimes.yTicks[i].value, once.yTicks[i].value);
    // The legend's width may change with the rows that fit, and the bottom axis' pixels with it,
    // but its values still reach from the first to the last x with the same insets.
    EXPECT_EQ(PixelOf(fiveTimes, 0, 0).x(), fiveTimes.plot.left + 2);
    EXPECT_EQ(PixelOf(fiveTimes, 1, 0).x(), fiveTimes.plot.Right() - 2);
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

// The lengths of the runs of pixels that `in` picks, down one column of the image.
template <typename Pick>
std::vector<int> RunsDown(const QImage& image, int x, Pick in) {
    std::vector<int> runs;
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (in(At(image, x, y))) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0) runs.push_back(run);
    return runs;
}

// On a screen scaled by a fraction a logical pixel covers one device pixel here and two there;
// still every row of the legend draws its sample line as thick, and its marker as tall, as the
// next, and a one-pixel line takes the scale's share of device pixels, rounded.
TEST_F(ChartDrawing, LegendRowsComeOutAlikeAtEveryScale) {
    AddSamples(*series);
    const ChartGeometry geometry = chart.Geometry();
    const double sampleLeft = geometry.legendRows[0].sample.left;
    const double markerColumn = geometry.legendRows[0].marker.left + 1;
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
        QImage image(static_cast<int>(std::ceil(393 * scale)),
                     static_cast<int>(std::ceil(282 * scale)), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        chart.render(&image);
        const int line = std::max(1, static_cast<int>(std::lround(scale)));
        // Down a column of the sample lines clear of the markers, and down the markers' middles.
        const std::vector<int> samples =
            RunsDown(image, static_cast<int>((sampleLeft + 2.5) * scale),
                     [](const QColor& c) { return c == Qt::red; });
        const std::vector<int> markers =
            RunsDown(image, static_cast<int>((markerColumn + 0.5) * scale),
                     [](const QColor& c) { return c == Qt::red || c == Qt::black; });
        // The markers' column also crosses the legend's black frame above and below them.
        ASSERT_EQ(markers.size(), geometry.legendRows.size() + 2) << scale;
        EXPECT_EQ(samples, std::vector<int>(geometry.legendRows.size(), line)) << scale;
        EXPECT_EQ(std::vector<int>(markers.begin() + 1, markers.end() - 1),
                  std::vector<int>(geometry.legendRows.size(), 3 * line))
            << scale;
    }
}

TEST_F(ChartDrawing, ASinglePointSitsInTheMiddleOfItsOwnZeroRanges) {
    series->AddPoint(0.5, 0.25, {}, SeriesOwnColor);
    const ChartGeometry geometry = chart.Geometry();
    EXPECT_EQ(geometry.x.min, 0.5);
    EXPECT_EQ(geometry.x.max, 0.5);
    const QPoint p = PixelOf(geometry, 0.5, 0.25);
    EXPECT_NEAR(p.x(), geometry.plot.left + geometry.plot.width / 2, 1);
    EXPECT_NEAR(p.y(), geometry.plot.top + geometry.plot.height / 2, 1);
    const QImage image = Render();
    EXPECT_EQ(At(image, p.x(), p.y()), Qt::red);
    EXPECT_EQ(CountPixels(image, ToRect(geometry.plot), Qt::red), 1);
}

// Too small for its parts, the chart still paints (the sanitizer build checks that nothing on the
// way overflows) and keeps its raised face, whatever parts are left out or cut off: light at the
// top left corner, shadow at the bottom right one.
TEST_F(ChartDrawing, PaintsAtSizesTooSmallForItsParts) {
    AddSamples(*series, 3);
    const QColor light = chart.palette().color(QPalette::Light).rgb();
    const QColor dark = chart.palette().color(QPalette::Dark).rgb();
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(2, 2), QSize(30, 20), QSize(393, 40),
                             QSize(30, 282), QSize(80, 282)}) {
        chart.resize(size);
        const QImage image = Render();
        if (image.isNull()) continue;
        if (size != QSize(1, 1)) {  // there the bottom row's shadow is the only pixel
            EXPECT_EQ(At(image, 0, 0), light) << size.width() << "x" << size.height();
        }
        EXPECT_EQ(At(image, size.width() - 1, size.height() - 1), dark)
            << size.width() << "x" << size.height();
    }
}

}  // namespace
}  // namespace chart
