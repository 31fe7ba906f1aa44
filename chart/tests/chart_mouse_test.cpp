/*
 * Drives the window's chart with mouse events and reads back the value ranges it draws. A left
 * drag down and to the right zooms into the dragged rectangle. A left drag up or to the left
 * restores the automatic ranges, and a drag of a single pixel does neither. A right drag pans.
 * Each test starts from the sample points, sends press, moves and release through the widget's own
 * event handling, and then reads the ranges from the chart's geometry.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <array>
#include <cmath>

#include "chart/chart_geometry.h"
#include "chart/tests/chart_fixture.h"

namespace chart {
namespace {

using chart_test::AddSamples;

class ChartMouse : public chart_test::WindowChart {
protected:
    ChartMouse() { AddSamples(*series); }

    void Send(QEvent::Type type, Qt::MouseButton button, QPointF at) {
        // While pressing or moving, the button counts as held; on release nothing is held, as a
        // mouse reports it.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        // A move names no button that changed, only the held ones, while press and release name
        // the button that changed.
        QMouseEvent event(type, at, chart.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(&chart, &event);
    }

    void Drag(Qt::MouseButton button, QPointF from, QPointF to) {
        Send(QEvent::MouseButtonPress, button, from);
        // Two moves, half way and then at the end, so the chart sees the cursor travel before the
        // release.
        Send(QEvent::MouseMove, button, (from + to) / 2);
        Send(QEvent::MouseMove, button, to);
        Send(QEvent::MouseButtonRelease, button, to);
    }

    // The value ranges of the bottom and the left axis, as drawn.
    std::array<double, 4> Ranges() const {
        const ChartGeometry geometry = chart.Geometry();
        return {geometry.x.min, geometry.x.max, geometry.y.min, geometry.y.max};
    }
};

TEST_F(ChartMouse, ADragDownAndRightZoomsIntoItsRectangleAndNewPointsKeepTheZoom) {
    const ChartGeometry before = chart.Geometry();
    // Corners at the pixels of x 0.2 and 0.6 and y 0.1 down to -0.3, taken from the ranges drawn
    // before the drag, so the drag selects exactly that zoom.
    const QPointF from(before.x.ToPixel(0.2), before.y.ToPixel(0.1));
    const QPointF to(before.x.ToPixel(0.6), before.y.ToPixel(-0.3));
    Drag(Qt::LeftButton, from, to);
    const std::array<double, 4> expected = {0.2, 0.6, -0.3, 0.1};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Ranges()[i], expected[i], 1e-9) << i;

    // A point far outside would widen automatic ranges, but the zoom holds them.
    series->AddPoint(5, 5, {}, SeriesOwnColor);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Ranges()[i], expected[i], 1e-9) << i;
    const ChartGeometry zoomed = chart.Geometry();
    // The zoomed picture still draws: points outside are cut away, not smeared over the edge.
    const QImage image = Render();
    // A pixel just right of the plotting area, near its top, must not be red.
    EXPECT_NE(chart_test::At(image, static_cast<int>(zoomed.plot.Right()) + 2,
                             static_cast<int>(zoomed.plot.top) + 5),
              Qt::red);
}

TEST_F(ChartMouse, ADragUpOrToTheLeftRestoresTheAutomaticRanges) {
    const std::array<double, 4> automatic = Ranges();
    // The second drag ends left of its start (40 < 150) or above it (50 < 150); either way it
    // undoes the zoom made just before.
    for (const QPointF& end : {QPointF(40, 200), QPointF(250, 50)}) {
        Drag(Qt::LeftButton, {100, 100}, {200, 200});
        ASSERT_NE(Ranges(), automatic);
        Drag(Qt::LeftButton, {150, 150}, end);
        EXPECT_EQ(Ranges(), automatic);
    }
}

TEST_F(ChartMouse, AClickNeitherZoomsNorRestores) {
    const std::array<double, 4> automatic = Ranges();
    // A one-pixel drag, down-right here and up-left below, counts as a click.
    Drag(Qt::LeftButton, {100, 100}, {101, 101});
    EXPECT_EQ(Ranges(), automatic);
    Drag(Qt::LeftButton, {100, 100}, {200, 200});
    const std::array<double, 4> zoomed = Ranges();
    Drag(Qt::LeftButton, {100, 100}, {99, 99});
    EXPECT_EQ(Ranges(), zoomed);
}

TEST_F(ChartMouse, ARightDragPansTheValuesAlongWithTheCursor) {
    const ChartGeometry before = chart.Geometry();
    const QPointF grab(before.x.ToPixel(0.5), before.y.ToPixel(0.0));
    Drag(Qt::RightButton, grab, grab + QPointF(30, -20));
    const ChartGeometry after = chart.Geometry();
    EXPECT_NEAR(after.x.max - after.x.min, before.x.max - before.x.min, 1e-12);
    EXPECT_NEAR(after.y.max - after.y.min, before.y.max - before.y.min, 1e-12);
    // The values follow the cursor: right by 30 pixels' worth, up by 20. Not exactly, since new
    // labels may move the plotting area's edges by a pixel or two along the way.
    const double xPerPixel = (before.x.max - before.x.min) / (before.x.to - before.x.from);
    const double yPerPixel = (before.y.max - before.y.min) / (before.y.to - before.y.from);
    // A drag 30 pixels right shifts the range 30 pixels' worth lower, so the grabbed value stays
    // under the cursor; three pixels' worth of slack.
    EXPECT_NEAR(after.x.min, before.x.min - 30 * xPerPixel, 3 * std::abs(xPerPixel));
    EXPECT_NEAR(after.y.min, before.y.min + 20 * yPerPixel, 3 * std::abs(yPerPixel));
}

}  // namespace
}  // namespace chart
