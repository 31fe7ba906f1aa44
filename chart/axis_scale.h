#pragma once

namespace chart {

// The one mapping between an axis' values and pixels: value `min` lies at pixel `from` and
// `max` at pixel `to` (to < from for an upward axis). A degenerate range (min == max, as for
// an empty chart, which scales 0 .. 0) puts every value at the middle and every pixel back on
// min. Qt-free.
struct AxisScale {
    double min = 0.0;
    double max = 0.0;
    double from = 0.0;
    double to = 0.0;

    double ToPixel(double value) const;
    double ToValue(double pixel) const;
    bool Degenerate() const { return !(max > min); }
};

// The value range of an automatic axis: dataMin .. dataMax widened so that both ends of the data
// lie `inset` pixels inside an axis `pixels` long. Left as it is when the data has no extent
// or the axis is too short to hold both insets.
struct ValueRange {
    double min;
    double max;
};
ValueRange InflatedRange(double dataMin, double dataMax, double pixels, double inset);

}  // namespace chart
