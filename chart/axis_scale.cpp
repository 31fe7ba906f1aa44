#include "chart/axis_scale.h"

#include "chart/rounded.h"

namespace chart {

double AxisScale::ToPixel(double value) const {
    // Each step rounded, so that every machine puts a value on the same pixel.
    if (Degenerate()) return Rounded(Rounded(from + to) / 2);
    const double fraction = Rounded(Rounded(value - min) / Rounded(max - min));
    return Rounded(from + Rounded(fraction * Rounded(to - from)));
}

double AxisScale::ToValue(double pixel) const {
    if (Degenerate() || to == from) return min;
    const double fraction = Rounded(Rounded(pixel - from) / Rounded(to - from));
    return Rounded(min + Rounded(fraction * Rounded(max - min)));
}

ValueRange InflatedRange(double dataMin, double dataMax, double pixels, double inset) {
    const double inner = Rounded(pixels - 2 * inset);
    if (!(dataMax > dataMin) || !(inner > 0) || !(inset > 0)) return {dataMin, dataMax};
    // Value per pixel of the inner stretch, so the data ends land exactly `inset` pixels in.
    const double perPixel = Rounded(Rounded(dataMax - dataMin) / inner);
    const double margin = Rounded(inset * perPixel);
    return {Rounded(dataMin - margin), Rounded(dataMax + margin)};
}

}  // namespace chart
