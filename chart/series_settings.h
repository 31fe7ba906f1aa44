#pragma once

#include <string>

namespace chart {

// How a series keeps its points in x order when one is added (see TLineSeries::AddPoint).
enum TChartListOrder { loNone, loAscending, loDescending };

// A list of values of a series (its x or its y values): what it is called, the factor by which
// every value is multiplied when it is read for drawing (axes, line, legend), and its order.
// DateTime is kept for the form's sake; the axes always label values as plain numbers.
struct TChartValueList {
    std::string Name;
    double Multiplier = 1.0;
    bool DateTime = false;
    TChartListOrder Order = loNone;
};

enum TSeriesPointerStyle { psRectangle, psCircle, psDiamond };

// The marker at every point. HorizSize and VertSize are the pixels it reaches left and right of
// the point and above and below it, so a rectangle is (2 * HorizSize + 1) x (2 * VertSize + 1)
// pixels. InflateMargins widens automatic axis ranges so that a marker at the edge of the data
// stays inside the plotting area. Draw3D and Dark3D have no effect on a flat chart.
struct TSeriesPointer {
    bool Visible = false;  // a line series shows no markers unless told to
    TSeriesPointerStyle Style = psRectangle;
    int HorizSize = 4;
    int VertSize = 4;
    bool InflateMargins = true;
    bool Draw3D = true;
    bool Dark3D = true;
};

// The value labels beside the points, ArrowLength pixels above each.
struct TSeriesMarks {
    bool Visible = true;
    int ArrowLength = 8;
};

}  // namespace chart
