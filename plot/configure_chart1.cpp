#include "plot/configure_chart1.h"

#include <QFont>
#include <memory>

#include "chart/chart.h"
#include "chart/line_series.h"

namespace plot {

chart::TLineSeries& ConfigureChart1(chart::TChart& chart) {
    chart.Title.Text = QStringLiteral("y=sin(x)-0.5");
    // Arial 8 pt, which every Windows has; elsewhere its installed twin with the same metrics:
    // asking Qt for a family that is not installed makes it build its whole alias table first, a
    // noticeable part of start-up.
#ifdef Q_OS_WIN
    QFont font(QStringLiteral("Arial"));
#else
    QFont font(QStringLiteral("Liberation Sans"));
#endif
    font.setPointSize(8);
    chart.setFont(font);
    // What a screen reader is told of the chart, in the window's language.
    chart.Words = {.axis = "Ось",
                   .from = "от",
                   .to = "до",
                   .noLabels = "без подписей",
                   .legendValues = "Значения в легенде",
                   .shown = "показаны",
                   .of = "из",
                   .noPoints = "Точек нет."};
    // The rest of what the window stores for the chart needs no setting, since the chart only
    // ever draws that way: flat (View3D off), the plotting area not filled (BackWall.Brush.Style
    // bsClear), the legend from 10 per cent down with a shadow 3 pixels deep (Legend.TopPos,
    // Legend.ShadowSize).

    auto series = std::make_unique<chart::TLineSeries>();
    series->SeriesColor = chart::Rgb{255, 0, 0};  // clRed
    // A 3 x 3 marker: one pixel of the point's colour inside a black outline.
    series->Pointer.HorizSize = 1;
    series->Pointer.VertSize = 1;
    // Likewise for the series: no value marks (Marks.Visible off), a square marker at every
    // point (Pointer.Visible on, Pointer.Style psRectangle), room for the markers at the edges
    // of the data (Pointer.InflateMargins on), the points kept in x order (XValues.Order
    // loAscending).
    return chart.AddSeries(std::move(series));
}

}  // namespace plot
