/*
 * Tabulates f at the eleven tenths of [0; 1], one sample per index.
 */
#include "plot/samples.h"

#include "numtext/extended.h"
#include "solver/function.h"

namespace plot {

std::array<Sample, kSampleCount> FunctionSamples() {
    std::array<Sample, kSampleCount> samples{};
    for (int index = 0; index < kSampleCount; ++index) {
        // Index 3 gives the 80-bit quotient 0.3, whose binary64 rounding is 0.29999999999999999.
        const numtext::Extended q = numtext::Extended(index) / 10;
        samples[index] = {q.ToDouble(), solver::F(q).ToDouble()};
    }
    return samples;
}

}  // namespace plot
