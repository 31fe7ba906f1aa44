// The trigonometry that the Windows programs take from MPFR (ports/mingw_math.cpp) in place of
// mingw-w64's x87 code: each result is the correctly rounded one.
#include <gtest/gtest.h>

#include <cmath>

// GNU extensions, which the C library declares only outside strict ISO C++.
extern "C" void sincos(double x, double* sine, double* cosine);
extern "C" void sincosf(float x, float* sine, float* cosine);

namespace {

// The arguments are volatile: the compiler would otherwise compute the results itself.
volatile double half = 0.5, one = 1.0, minus_one = -1.0, minus_zero = -0.0, tiny = 0x1p-1074;
volatile float half_f = 0.5f, one_f = 1.0f, minus_one_f = -1.0f;

TEST(MingwMathTest, DoubleResultsAreCorrectlyRounded) {
    EXPECT_EQ(std::sin(half), 0x1.eaee8744b05fp-2);
    EXPECT_EQ(std::cos(half), 0x1.c1528065b7d5p-1);
    EXPECT_EQ(std::atan2(one, one), 0x1.921fb54442d18p-1);
    EXPECT_EQ(std::atan2(minus_zero, minus_one), -0x1.921fb54442d18p+1);
    EXPECT_EQ(std::atan2(tiny, one), 0x1p-1074);  // the smallest subnormal stays itself
    double sine = 0, cosine = 0;
    sincos(half, &sine, &cosine);
    EXPECT_EQ(sine, 0x1.eaee8744b05fp-2);
    EXPECT_EQ(cosine, 0x1.c1528065b7d5p-1);
}

TEST(MingwMathTest, FloatResultsAreCorrectlyRounded) {
    EXPECT_EQ(std::atan2(one_f, one_f), 0x1.921fb6p-1f);
    EXPECT_EQ(std::atan(one_f), 0x1.921fb6p-1f);
    EXPECT_EQ(std::asin(one_f), 0x1.921fb6p+0f);
    EXPECT_EQ(std::acos(minus_one_f), 0x1.921fb6p+1f);
    float sine = 0, cosine = 0;
    sincosf(half_f, &sine, &cosine);
    EXPECT_EQ(sine, 0x1.eaee88p-2f);
    EXPECT_EQ(cosine, 0x1.c1528p-1f);
}

}  // namespace
