#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/tests/chart_fixture.h"
#include "plot/configure_chart1.h"

// Where each part goes is the geometry's, tested without a widget (chart_geometry_test.cpp); here
// the pixels that the chart draws of the boxes its geometry gives.
namespace chart {
namespace {

using chart_test::AddSamples;
using chart_test::At;

QRect ToRect(const Box& box) { return QRectF(box.left, box.top, box.width, box.height).toRect(); }

class ChartDrawing : public chart_test::WindowChart {};

int CountPixels(const QImage& image, const QRect& area,
                const std::function<bool(const QColor&)>& pick) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += pick(At(image, x, y));
    }
    return count;
}

int CountPixels(const QImage& image, const QRect& area, const QColor& color) {
    return CountPixels(image, area, [&color](const QColor& c) { return c == color; });
}

// Text is drawn in black, smoothed at its edges: its pixels are dark greys.
bool Dark(const QColor& c) { return c.red() < 128 && c.green() < 128 && c.blue() < 128; }

// A marker: its box's outline black, the rest of it the point's colour.
void ExpectMarker(const QImage& image, const Box& box, const QColor& color) {
    const QRect r = ToRect(box);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const bool edge = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
            EXPECT_EQ(At(image, x, y), edge ? QColor(Qt::black) : color)
                << "marker at " << r.left() << "," << r.top() << ", pixel " << x << "," << y;
        }
    }
}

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

// The legend: a black frame round a white inside, a black shadow below and to the right of it,
// and in each row a red sample line, a marker on it and the value's text.
TEST_F(ChartDrawing, DrawsTheLegendInItsBoxes) {
    AddSamples(*series);
    const ChartGeometry geometry = chart.Geometry();
    ASSERT_FALSE(geometry.legendRows.empty());
    const QImage image = Render();
    const QRect box = ToRect(geometry.legendBox);
    const QRect shadow = ToRect(geometry.legendShadow);
    const QRect inside = box.adjusted(1, 1, -1, -1);
    const int frame = 2 * (box.width() + box.height()) - 4;
    EXPECT_EQ(CountPixels(image, box, Qt::black) - CountPixels(image, inside, Qt::black), frame);
    // What the box leaves of its shadow, and nothing beyond the shadow.
    const QRect shadowRight(box.right() + 1, shadow.top(), shadow.right() - box.right(),
                            shadow.height());
    const QRect shadowBelow(shadow.left(), box.bottom() + 1, shadow.width(),
                            shadow.bottom() - box.bottom());
    EXPECT_EQ(CountPixels(image, shadowRight, Qt::black), shadowRight.width() * shadow.height());
    EXPECT_EQ(CountPixels(image, shadowBelow, Qt::black), shadow.width() * shadowBelow.height());
    EXPECT_NE(At(image, shadow.right() + 1, shadow.bottom()), Qt::black);
    EXPECT_NE(At(image, box.right() + 1, box.top()), Qt::black);
    EXPECT_NE(At(image, box.left(), box.bottom() + 1), Qt::black);

    int rowPixels = 0;
    for (const LegendRow& row : geometry.legendRows) {
        const QRect sample = ToRect(row.sample);
        const QRect marker = ToRect(row.marker);
        ExpectMarker(image, row.marker, Qt::red);
        EXPECT_EQ(CountPixels(image, sample, Qt::red),
                  sample.width() - marker.width() + CountPixels(image, marker, Qt::red));
        EXPECT_GT(CountPixels(image, ToRect(row.textBox), Dark), 10) << row.text;
        rowPixels += sample.width() - marker.width() + marker.width() * marker.height();
    }
    // Everything else inside the frame is white but the texts.
    const int text = [&] {
        int dark = 0;
        for (const LegendRow& row : geometry.legendRows) {
            dark += CountPixels(image, ToRect(row.textBox).intersected(inside),
                                [](const QColor& c) { return c != Qt::white; });
        }
        return dark;
    }();
    EXPECT_EQ(CountPixels(image, inside, Qt::white),
              inside.width() * inside.height() - rowPixels - text);
}

// The line through the points in red, one pixel wide, and over it the markers that the geometry
// shows, whether the points are drawn once or repeated.
TEST_F(ChartDrawing, DrawsTheLineAndTheMarkersOfThePoints) {
    for (const int solves : {1, 4}) {
        AddSamples(*series, solves);
        const ChartGeometry geometry = chart.Geometry();
        const QImage image = Render();
        ASSERT_EQ(geometry.points.size(), 1u);
        const std::vector<DrawnPoint>& points = geometry.points[0];
        ASSERT_EQ(points.size(), 11u) << solves;
        for (const DrawnPoint& point : points) {
            ASSERT_TRUE(point.markerShown);
            ExpectMarker(image, point.marker, Qt::red);
        }
        // Between the markers every column of the rising line holds a red pixel between the two
        // points' rows.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const DrawnPoint& a = points[i - 1];
            const DrawnPoint& b = points[i];
            for (int x = static_cast<int>(a.marker.Right()); x < b.marker.left; ++x) {
                const QRect column(x, static_cast<int>(b.y), 1, static_cast<int>(a.y - b.y) + 1);
                EXPECT_GT(CountPixels(image, column, Qt::red), 0) << "column " << x;
            }
        }
        // Nothing red outside the plotting area but the legend.
        const int legend = CountPixels(image, ToRect(geometry.legendBox), Qt::red);
        EXPECT_EQ(CountPixels(image, image.rect(), Qt::red),
                  CountPixels(image, ToRect(geometry.plot), Qt::red) + legend);
    }
}

// A zoom leaves points outside the frame: their markers are not drawn there, not even in part,
// and the line stops at the frame.
TEST_F(ChartDrawing, DrawsNothingOfThePointsOutsideTheFrame) {
    AddSamples(*series);
    const ChartGeometry automatic = chart.Geometry();
    const double x0 = automatic.x.ToPixel(0.25), x1 = automatic.x.ToPixel(0.75);
    const double y0 = automatic.y.ToPixel(0.1), y1 = automatic.y.ToPixel(-0.3);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x0, y0), chart.mapToGlobal(QPointF(x0, y0)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x1, y1),
                        chart.mapToGlobal(QPointF(x1, y1)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&chart, &press);
    QApplication::sendEvent(&chart, &release);
    const ChartGeometry geometry = chart.Geometry();
    ASSERT_NE(geometry.x.min, automatic.x.min);
    const QImage image = Render();
    const QRect inside = ToRect(geometry.plot).adjusted(1, 1, 0, 0);
    const int legend = CountPixels(image, ToRect(geometry.legendBox), Qt::red);
    EXPECT_EQ(CountPixels(image, image.rect(), Qt::red),
              CountPixels(image, inside, Qt::red) + legend);
    int hidden = 0;
    for (const DrawnPoint& point : geometry.points[0]) {
        if (point.markerShown) continue;
        ++hidden;
        // Where the marker would be, outside the frame, the chart shows its face.
        const QRect marker = ToRect(point.marker);
        if (image.rect().contains(marker)) {
            EXPECT_EQ(CountPixels(image, marker, Qt::red), 0);
        }
    }
    EXPECT_GT(hidden, 0);
}

// The frame, with the axis lines on its left and bottom, the ticks out of them with their labels,
// a dotted grey grid line at every tick, the title in blue and a raised bevel round the chart.
TEST_F(ChartDrawing, DrawsTheAxesTicksLabelsGridAndTitleInTheirBoxes) {
    AddSamples(*series);
    const ChartGeometry geometry = chart.Geometry();
    const QImage image = Render();
    const QRect plot = ToRect(geometry.plot);
    const int l = plot.left(), t = plot.top(), r = plot.right() + 1, b = plot.bottom() + 1;
    const QColor grey(128, 128, 128);
    for (const Box& line : {geometry.leftAxis, geometry.bottomAxis}) {
        const QRect axis = ToRect(line);
        EXPECT_EQ(CountPixels(image, axis, Qt::black), axis.width() * axis.height());
    }
    EXPECT_EQ(CountPixels(image, QRect(l, t, r - l + 1, 1), Qt::black), r - l + 1);
    EXPECT_EQ(CountPixels(image, QRect(r, t, 1, b - t + 1), Qt::black), b - t + 1);
    EXPECT_NE(At(image, r + 1, (t + b) / 2), Qt::black);
    EXPECT_NE(At(image, (l + r) / 2, t - 1), Qt::black);

    ASSERT_GE(geometry.xTicks.size(), 3u);
    ASSERT_GE(geometry.yTicks.size(), 3u);
    for (const auto* ticks : {&geometry.xTicks, &geometry.yTicks}) {
        for (const AxisTick& tick : *ticks) {
            const QRect mark = ToRect(tick.mark);
            EXPECT_EQ(CountPixels(image, mark, Qt::black), mark.width() * mark.height())
                << tick.value;
            EXPECT_GT(CountPixels(image, ToRect(tick.label), Dark), 5) << tick.value;
        }
    }
    // Beside a tick, clear of the axis line and the label, only the chart's face.
    const QColor face = chart.palette().color(QPalette::Button).rgb();
    const QRect firstMark = ToRect(geometry.yTicks.front().mark);
    EXPECT_EQ(At(image, firstMark.left() - 1, firstMark.top()), face);
    EXPECT_EQ(At(image, firstMark.left(), firstMark.top() - 1), face);
    // Grid lines: grey dots on every other pixel, inside the frame.
    for (const AxisTick& tick : geometry.yTicks) {
        const int y = static_cast<int>(tick.mark.top);
        if (y <= t || y >= b) continue;
        const QRect row(r - 41, y, 40, 1);
        EXPECT_GE(CountPixels(image, row, grey), 18) << tick.value;
        EXPECT_LE(CountPixels(image, row, grey), 21) << tick.value;
    }
    for (const AxisTick& tick : geometry.xTicks) {
        const int x = static_cast<int>(tick.mark.left);
        if (x <= l || x >= r) continue;
        const QRect column(x, t + 1, 1, 40);
        EXPECT_GE(CountPixels(image, column, grey), 10) << tick.value;
    }
    const int bluish = CountPixels(image, ToRect(geometry.title), [](const QColor& c) {
        return c.blue() > 200 && c.red() < 100 && c.green() < 100;
    });
    EXPECT_GT(bluish, 20);
    const QRect bounds = ToRect(geometry.bounds);
    EXPECT_EQ(At(image, 0, 0).rgb(), chart.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(At(image, bounds.right(), bounds.bottom()).rgb(),
              chart.palette().color(QPalette::Dark).rgb());
}

// A legend cut off above the bottom of the plotting area ends in its frame; nothing of it below.
TEST_F(ChartDrawing, CutsTheLegendOffAtItsBox) {
    AddSamples(*series, 2);
    const ChartGeometry geometry = chart.Geometry();
    ASSERT_LT(geometry.legendRows.size(), 22u);
    const QImage image = Render();
    const int x = static_cast<int>(geometry.legendBox.Right()) - 2;
    const int boxBottom = static_cast<int>(geometry.legendBox.Bottom()) - 1;
    EXPECT_EQ(At(image, x, boxBottom - 1), Qt::white);
    EXPECT_EQ(At(image, x, boxBottom), Qt::black);
    EXPECT_EQ(
        CountPixels(image, QRect(x, boxBottom + 1, 1, image.height() - boxBottom - 2), Qt::white),
        0);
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
    const Box& sample = geometry.legendRows[0].sample;
    const Box& marker = geometry.legendRows[0].marker;
    const double markerMiddle = marker.left + marker.width / 2;
    for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5}) {
        QImage image(static_cast<int>(std::ceil(geometry.bounds.width * scale)),
                     static_cast<int>(std::ceil(geometry.bounds.height * scale)),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        chart.render(&image);
        const int line = std::max(1, static_cast<int>(std::lround(scale)));
        // Down a column of the sample lines clear of the markers, and down the markers' middles.
        const std::vector<int> samples =
            RunsDown(image, static_cast<int>((sample.left + 2.5) * scale),
                     [](const QColor& c) { return c == Qt::red; });
        const std::vector<int> markers =
            RunsDown(image, static_cast<int>(markerMiddle * scale),
                     [](const QColor& c) { return c == Qt::red || c == Qt::black; });
        // The markers' column also crosses the legend's black frame above and below them.
        ASSERT_EQ(markers.size(), geometry.legendRows.size() + 2) << scale;
        EXPECT_EQ(samples, std::vector<int>(geometry.legendRows.size(), line)) << scale;
        EXPECT_EQ(std::vector<int>(markers.begin() + 1, markers.end() - 1),
                  std::vector<int>(geometry.legendRows.size(), 3 * line))
            << scale;
    }
}

TEST_F(ChartDrawing, ASinglePointIsOneRedPixelInItsMarker) {
    series->AddPoint(0.5, 0.25, {}, SeriesOwnColor);
    const ChartGeometry geometry = chart.Geometry();
    const QImage image = Render();
    const DrawnPoint& point = geometry.points[0].at(0);
    ExpectMarker(image, point.marker, Qt::red);
    EXPECT_EQ(CountPixels(image, ToRect(geometry.plot), Qt::red), 1);
}

// Too small for its parts, the chart still paints (the sanitizer build checks that nothing on the
// way overflows) and keeps its raised face, whatever parts are left out or cut off: light at the
// top left corner, shadow at the bottom right one.
TEST_F(ChartDrawing, PaintsAtSizesTooSmallForItsParts) {
    AddSamples(*series, 3);
    const QColor light = chart.palette().color(QPalette::Light).rgb();
    const QColor dark = chart.palette().color(QPalette::Dark).rgb();
    constexpr int kWidth = plot::kChart1Width, kHeight = plot::kChart1Height;
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(2, 2), QSize(30, 20),
                             QSize(kWidth, 40), QSize(30, kHeight), QSize(80, kHeight)}) {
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
