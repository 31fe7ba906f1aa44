#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <memory>

#include "chart/chart.h"
#include "chart/chart_layout.h"
#include "chart/line_series.h"
#include "chart/tests/sample_points.h"

namespace chart_test {

// A chart set up as the program's window sets it up, at the window's size.
class WindowChart : public ::testing::Test {
protected:
    WindowChart() {
        chart.Title.Text = QStringList{"y=sin(x)-0.5"};
        chart.View3D = false;
        chart.BackWall.Brush.Style = chart::bsClear;
        auto owned = std::make_unique<chart::TLineSeries>();
        owned->SeriesColor = chart::clRed;
        owned->Marks.Visible = false;
        owned->Pointer.Visible = true;
        owned->Pointer.Style = chart::psRectangle;
        owned->Pointer.HorizSize = 1;
        owned->Pointer.VertSize = 1;
        owned->Pointer.InflateMargins = true;
        series = &chart.AddSeries(std::move(owned));
        chart.resize(393, 282);
    }

    QImage Render() { return chart.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Where a value lands, on whole pixels as the chart draws it.
    static QPoint PixelOf(const chart::TChartLayout& layout, double x, double y) {
        return {static_cast<int>(std::floor(layout.x.ToPixel(x) + 0.5)),
                static_cast<int>(std::floor(layout.y.ToPixel(y) + 0.5))};
    }

    chart::TChart chart{nullptr};
    chart::TLineSeries* series = nullptr;
};

inline QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

}  // namespace chart_test
