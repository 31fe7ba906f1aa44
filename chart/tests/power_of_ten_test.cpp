#include "chart/power_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "numtext/double_bits.h"

namespace chart {
namespace {

// Literals are rounded by the compiler, a reference of its own. 10^23 lies exactly halfway
// between two doubles and goes to the even one; 10^22 is the largest power that is exact; the
// smallest powers are subnormal, with ever fewer bits, down to the last that is not zero.
TEST(PowerOfTen, MatchesTheCompilersRounding) {
    struct Case {
        int n;
        double value;
    };
    const Case cases[] = {
        {0, 1.0},        {1, 10.0},       {-1, 0.1},      {-3, 0.001},    {-4, 0.0001},
        {22, 1e22},      {-22, 1e-22},    {23, 1e23},     {-23, 1e-23},   {308, 1e308},
        {309, HUGE_VAL}, {400, HUGE_VAL}, {-307, 1e-307}, {-308, 1e-308}, {-320, 1e-320},
        {-323, 1e-323},  {-324, 0.0},     {-400, 0.0},    {15, 1e15},     {200, 1e200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numtext::DoubleBits(PowerOfTen(c.n)), numtext::DoubleBits(c.value)) << c.n;
    }
}

// Every power against the C library's correctly rounded reading of "1e<n>", which has no decimal
// mark for the locale to change.
TEST(PowerOfTen, MatchesTheCLibrarysReadingOfEveryPower) {
    for (int n = -330; n <= 315; ++n) {
        const std::string text = "1e" + std::to_string(n);
        const double expected = std::strtod(text.c_str(), nullptr);
        EXPECT_EQ(numtext::DoubleBits(PowerOfTen(n)), numtext::DoubleBits(expected)) << text;
    }
}

}  // namespace
}  // namespace chart
