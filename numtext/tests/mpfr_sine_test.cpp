#include "numtext/mpfr_sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using numtext::detail::MpfrSin;

struct SineCase {
    const char* name;
    long double x;
    long double sine;  // correctly rounded to 64 bits
};

std::string CaseName(const testing::TestParamInfo<SineCase>& info) { return info.param.name; }

class MpfrSineTest : public testing::TestWithParam<SineCase> {};

TEST_P(MpfrSineTest, CorrectlyRounded) {
    const SineCase c = GetParam();
    EXPECT_EQ(MpfrSin(c.x), c.sine) << static_cast<double>(c.x);
}

// Where the x87's fsin gives the last bit wrong on some processors (Intel family 6, model 167
// gives ...60a6 for the first), the sine of every machine is the correctly rounded one.
INSTANTIATE_TEST_SUITE_P(
    FsinErrs, MpfrSineTest,
    testing::Values(
        SineCase{"at_0x1p0c1p_1", 0x1.0c1p-1L, 0xf.ffb8cb8989360a5p-5L},
        SineCase{"at_0x1p0c15p_1", 0x1.0c15p-1L, 0xf.fffe13f193fd429p-5L},
        SineCase{"at_0x1p0c152382d738p_1", 0x1.0c152382d738p-1L, 0x8.00000000000b77ap-4L},
        SineCase{"at_0x1p0c152382d7365p_1", 0x1.0c152382d7365p-1L, 0xf.ffffffffffff8d5p-5L}),
    CaseName);

// sin(x) rounds to x below 2^-32, down to the smallest subnormal, and keeps the sign of zero.
INSTANTIATE_TEST_SUITE_P(Tiny, MpfrSineTest,
                         testing::Values(SineCase{"two_to_minus_40", 0x1p-40L, 0x1p-40L},
                                         SineCase{"minus_smallest_subnormal", -0x1p-16445L,
                                                  -0x1p-16445L},
                                         SineCase{"zero", 0.0L, 0.0L}),
                         CaseName);

TEST(MpfrSineSignTest, MinusZeroStaysMinus) { EXPECT_TRUE(std::signbit(MpfrSin(-0.0L))); }

}  // namespace
