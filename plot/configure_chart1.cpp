#include "plot/configure_chart1.h"

#include <memory>

#include "chart/chart.h"
#include "chart/line_series.h"

namespace plot {

chart::TLineSeries& ConfigureChart1(chart::TChart& chart) {
    // Drawn flat (View3D off), with a plotting area that is not filled (BackWall.Brush.Style
    // bsClear), which is all the chart ever draws.
    chart.Title.Text = QStringLiteral("y=sin(x)-0.5");

    auto series = std::make_unique<chart::TLineSeries>();
    // Without value marks (Marks.Visible off) and with a marker at every point (Pointer.Visible
    // on), in x order (XValues.Order loAscending), which is how the series always draws and keeps
    // its points.
    series->SeriesColor = chart::Rgb{255, 0, 0};  // clRed
    series->Pointer.HorizSize = 1;
    series->Pointer.VertSize = 1;
    series->Pointer.InflateMargins = true;
    return chart.AddSeries(std::move(series));
}

}  // namespace plot
