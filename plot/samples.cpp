#include "plot/samples.h"

#include "solver/function.h"

namespace plot {

std::array<Sample, SampleCount> FunctionSamples() {
    std::array<Sample, SampleCount> samples{};
    for (int index = 0; index < SampleCount; ++index) {
        const long double q = static_cast<long double>(index) / 10;
        samples[index] = {static_cast<double>(q), static_cast<double>(solver::F(q))};
    }
    return samples;
}

}  // namespace plot
