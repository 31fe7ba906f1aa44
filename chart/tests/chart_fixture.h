#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "chart/chart.h"
#include "chart/chart_geometry.h"
#include "chart/line_series.h"
#include "chart/tests/sample_points.h"
#include "plot/configure_chart1.h"

namespace chart_test {

// A chart set up as the program's window sets it up, at the window's size.
class WindowChart : public ::testing::Test {
protected:
    WindowChart() {
        series = &plot::ConfigureChart1(chart);
        chart.resize(plot::kChart1Width, plot::kChart1Height);
    }

    QImage Render() { return chart.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    chart::TChart chart{nullptr};
    chart::TLineSeries* series = nullptr;
};

inline QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

}  // namespace chart_test
