#include "plot/samples.h"

#include "numtext/extended.h"
#include "solver/function.h"

namespace plot {

std::array<Sample, SampleCount> FunctionSamples() {
    std::array<Sample, SampleCount> samples{};
    for (int index = 0; index < SampleCount; ++index) {
        const numtext::Extended q = numtext::Extended(index) / 10;
        samples[index] = {q.ToDouble(), solver::F(q).ToDouble()};
    }
    return samples;
}

}  // namespace plot
