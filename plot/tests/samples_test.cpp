/*
 * Pins every sample to literal binary64 values, so a change in the 80-bit division, in f's
 * rounding or in the order of roundings shows up as a failing index.
 */
#include <gtest/gtest.h>

#include "plot/samples.h"

namespace {

// Seventeen significant digits name a binary64 value uniquely, so these are exact comparisons.
TEST(SamplesTest, ElevenPointsToTheBit) {
    // Each x is the binary64 rounding of a tenth, as 0.29999999999999999 for index 3 shows; y at
    // index 0 is exactly -0.5, since sin 0 is 0.
    const plot::Sample expected[plot::kSampleCount] = {
        {0, -0.5},
        {0.10000000000000001, -0.40016658335317185},
        {0.20000000000000001, -0.30133066920493878},
        {0.29999999999999999, -0.20447979333866043},
        {0.40000000000000002, -0.11058165769134951},
        {0.5, -0.020574461395796998},
        {0.59999999999999998, 0.064642473395035357},
        {0.69999999999999996, 0.14421768723769104},
        {0.80000000000000004, 0.21735609089952276},
        {0.90000000000000002, 0.28332690962748341},
        {1, 0.34147098480789650},
    };
    const auto samples = plot::FunctionSamples();
    for (int i = 0; i < plot::kSampleCount; ++i) {
        // The streamed index names which sample differs.
        EXPECT_EQ(samples[i].x, expected[i].x) << "index " << i;
        EXPECT_EQ(samples[i].y, expected[i].y) << "index " << i;
    }
}

}  // namespace
