#pragma once

#include <array>

namespace plot {

struct Sample {
    double x;
    double y;
};

inline constexpr int kSampleCount = 11;

// y = sin(x) - 0.5 at x = 0, 0.1, ..., 1. Each x is index/10 in 80-bit, rounded to binary64; y is
// f of that same 80-bit quotient, not of the rounded x, and then rounded. Needs no window.
std::array<Sample, kSampleCount> FunctionSamples();

}  // namespace plot
