#pragma once

#include <QString>

namespace chart {

// The title: one line of text, centred above the plotting area; none while the text is empty.
struct TChartTitle {
    QString Text;
};

// An axis scales itself to the data while Automatic; zooming and panning turn that off and set
// Minimum and Maximum, which then hold until the zoom is undone.
struct TChartAxis {
    bool Automatic = true;
    double Minimum = 0.0;
    double Maximum = 0.0;
    int AxisWidth = 2;
    int TickLength = 4;
};

}  // namespace chart
