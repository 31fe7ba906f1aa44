#pragma once

#include <QStringList>

#include "chart/colors.h"

namespace chart {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The title: one text line per entry, above the plotting area.
struct TChartTitle {
    QStringList Text;
    bool Visible = true;
    TAlignment Alignment = taCenter;
    TColor Color = clBlue;
};

enum TBrushStyle { bsSolid, bsClear };

// The plotting area's background and frame. A clear brush lets the chart's colour show through.
struct TChartWall {
    struct {
        TBrushStyle Style = bsSolid;
        TColor Color = clWhite;
    } Brush;
    struct {
        bool Visible = true;
        TColor Color = clBlack;
    } Pen;
};

// An axis scales itself to the data while Automatic; zooming and panning turn that off and set
// Minimum and Maximum, which then hold until the zoom is undone.
struct TChartAxis {
    bool Automatic = true;
    double Minimum = 0.0;
    double Maximum = 0.0;
    bool Visible = true;
    int AxisWidth = 2;
    TColor AxisColor = clBlack;
    bool GridVisible = true;
    TColor GridColor = clGray;  // drawn dotted
    int TickLength = 4;
};

}  // namespace chart
