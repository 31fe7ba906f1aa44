#pragma once

namespace chart {

// The legend at the right of the plotting area, which gives up the legend's width: one row per
// value of the chart's first series, from its first point down, as many as fit.
struct TChartLegend {
    int TopPos = 10;     // per cent of the chart's height from its top to the first row
    int ShadowSize = 3;  // pixels of black shadow below and right of the white, framed box
};

}  // namespace chart
