#include "chart/axis_scale.h"

namespace chart {

double AxisScale::ToPixel(double value) const {
    if (Degenerate()) return (from + to) / 2;
    return from + (value - min) / (max - min) * (to - from);
}

double AxisScale::ToValue(double pixel) const {
    if (Degenerate() || to == from) return min;
    return min + (pixel - from) / (to - from) * (max - min);
}

ValueRange InflatedRange(double dataMin, double dataMax, double pixels, double inset) {
    const double inner = pixels - 2 * inset;
    if (!(dataMax > dataMin) || !(inner > 0) || !(inset > 0)) return {dataMin, dataMax};
    // Value per pixel of the inner stretch, so the data ends land exactly `inset` pixels in.
    const double perPixel = (dataMax - dataMin) / inner;
    return {dataMin - inset * perPixel, dataMax + inset * perPixel};
}

}  // namespace chart
