#include "plot/configure_chart1.h"

#include <memory>

#include "chart/chart.h"
#include "chart/line_series.h"

namespace plot {

chart::TLineSeries& ConfigureChart1(chart::TChart& chart) {
    chart.Title.Text = QStringList{QStringLiteral("y=sin(x)-0.5")};
    chart.View3D = false;
    chart.BackWall.Brush.Style = chart::bsClear;
    chart.BackWall.Brush.Color = chart::clWhite;

    auto series = std::make_unique<chart::TLineSeries>();
    series->SeriesColor = chart::clRed;
    series->Marks.Visible = false;
    series->Marks.ArrowLength = 8;
    series->Dark3D = false;
    series->Pointer.Visible = true;
    series->Pointer.Style = chart::psRectangle;
    series->Pointer.HorizSize = 1;
    series->Pointer.VertSize = 1;
    series->Pointer.Draw3D = false;
    series->Pointer.Dark3D = false;
    series->Pointer.InflateMargins = true;
    series->XValues = {"X", 1.0, false, chart::loAscending};
    series->YValues = {"Y", 1.0, false, chart::loNone};
    return chart.AddSeries(std::move(series));
}

}  // namespace plot
