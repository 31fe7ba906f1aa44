#pragma once

#include <vector>

namespace chart {

// The distance between axis labels: the smallest of 1, 2 and 5 times a power of ten that keeps
// labels at least `minPixels` apart on an axis `pixels` long spanning `span` values, and never
// below 0.001, since labels show at most three decimals. 0 when the span is empty or not finite.
double NiceIncrement(double span, double pixels, double minPixels);

// The multiples of `step` within min .. max, ascending, each computed as k * step from its
// integer k so that no error adds up along the axis. At most 200 of them, more than any axis has
// room to label; none when the step is not positive.
std::vector<double> TickValues(double min, double max, double step);

}  // namespace chart
