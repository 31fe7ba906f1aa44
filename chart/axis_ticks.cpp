#include "chart/axis_ticks.h"

#include <cmath>
#include <limits>

#include "chart/power_of_ten.h"
#include "chart/rounded.h"

namespace chart {

double NiceIncrement(double span, double pixels, double minPixels) {
    if (!(span > 0) || !std::isfinite(span) || !(pixels > 0)) return 0.0;
    const double wanted = Rounded(Rounded(span * minPixels) / pixels);
    if (!(wanted > 0.001)) return 0.001;
    if (std::isinf(wanted)) return wanted;
    // The largest power of ten not above `wanted`: log10 gives it but for the last place, which
    // differs between machines, and the comparison settles it.
    int power = static_cast<int>(std::floor(std::log10(wanted)));
    if (PowerOfTen(power) > wanted) --power;
    if (PowerOfTen(power + 1) <= wanted) ++power;
    // The 1e-9 slack takes a step that the wanted distance equals but for the roundings of
    // computing it: 0.8 * 41 / 164 is 0.20000000000000004, and still takes 0.2.
    const double least = Rounded(wanted * (1 - 1e-9));
    for (;; ++power) {
        const double decade = PowerOfTen(power);
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = Rounded(factor * decade);
            if (step >= least) return step < 0.001 ? 0.001 : step;
        }
    }
}

std::vector<double> TickValues(double min, double max, double step) {
    constexpr std::size_t kLimit = 200;
    std::vector<double> ticks;
    if (!(step > 0) || !(max >= min)) return ticks;
    const double first = std::ceil(Rounded(Rounded(min / step) - 1e-9));
    const double last = std::floor(Rounded(Rounded(max / step) + 1e-9));
    for (double k = first; k <= last && ticks.size() < kLimit; k += 1) {
        ticks.push_back(Rounded(k * step));
    }
    return ticks;
}

}  // namespace chart
