#include "chart/axis_ticks.h"

#include <cmath>

namespace chart {

double NiceIncrement(double span, double pixels, double minPixels) {
    if (!(span > 0) || !std::isfinite(span) || !(pixels > 0)) return 0.0;
    const double wanted = span * minPixels / pixels;
    if (!(wanted > 0.001)) return 0.001;
    double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (;;) {
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * decade;
            // The 1e-9 slack takes a step that the wanted distance equals but for the roundings of
            // computing it: 0.8 * 41 / 164 is 0.20000000000000004, and still takes 0.2.
            if (step >= wanted * (1 - 1e-9)) return step < 0.001 ? 0.001 : step;
        }
        decade *= 10;
    }
}

std::vector<double> TickValues(double min, double max, double step) {
    constexpr std::size_t kLimit = 200;
    std::vector<double> ticks;
    if (!(step > 0) || !(max >= min)) return ticks;
    const double first = std::ceil(min / step - 1e-9);
    const double last = std::floor(max / step + 1e-9);
    for (double k = first; k <= last && ticks.size() < kLimit; k += 1) {
        ticks.push_back(k * step);
    }
    return ticks;
}

}  // namespace chart
