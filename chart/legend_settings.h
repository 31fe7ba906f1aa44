#pragma once

#include "chart/colors.h"

namespace chart {

enum TLegendAlignment { laLeft, laRight };

// lsAuto lists the values of the one series shown when fewer than two are, else the series.
enum TLegendStyle { lsAuto, lsSeries, lsValues };

// A value row's text: the label alone, the value then the label, or the label then the value.
enum TLegendTextStyle { ltsPlain, ltsLeftValue, ltsRightValue };

struct TChartLegend {
    bool Visible = true;
    TLegendAlignment Alignment = laRight;
    TLegendStyle LegendStyle = lsAuto;
    TLegendTextStyle TextStyle = ltsLeftValue;
    int TopPos = 10;  // per cent of the chart's height from its top to the first row
    int FirstValue = 0;
    bool Inverted = false;
    bool ResizeChart = true;  // the plotting area gives up the legend's width
    TColor Color = clWhite;
    TColor FrameColor = clBlack;
    int ShadowSize = 3;
    TColor ShadowColor = clBlack;
};

}  // namespace chart
