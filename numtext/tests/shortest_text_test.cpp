#include "numtext/shortest_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <version>

#include "numtext/double_bits.h"

namespace numtext::testing {
namespace {

// Runs everywhere, so that the computation by MPFR is checked where it stands in for
// std::to_chars. Around the switch between notations, fixed wins ties: 10000 and 1e+05, 0.001
// and 1e-04. 10^23 is a tie between two doubles, and its shortest text is still "1e+23"; 2^60
// is written with all its exact digits. Below a power of two the interval that reads back is half
// as wide as above: the nearest 16 digits to 2^-1017 fall outside it, and the next 16 above
// read back.
TEST(ShortestText, WritesWhatToCharsWrites) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {0.1, "0.1"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {1.0, "1"},
        {100.0, "100"},
        {10000.0, "10000"},
        {100000.0, "1e+05"},
        {123456.0, "123456"},
        {1234567.0, "1234567"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {0.00012, "0.00012"},
        {0.000125, "0.000125"},
        {1.5e-5, "1.5e-05"},
        {1e15, "1e+15"},
        {1e21, "1e+21"},
        {1e22, "1e+22"},
        {1e23, "1e+23"},
        {1e100, "1e+100"},
        {1e-100, "1e-100"},
        {0x1p60, "1152921504606846976"},
        {123456789012345680000.0, "123456789012345683968"},
        {9007199254740993.0, "9007199254740992"},
        {0.3, "0.3"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {2.0 / 3, "0.6666666666666666"},
        {5e-324, "5e-324"},
        {-1e-323, "-1e-323"},
        {DBL_MIN, "2.2250738585072014e-308"},
        {0x1p-1017, "7.120236347223045e-307"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShortestText(c.value), c.text);
        EXPECT_EQ(detail::ShortestTextByMpfr(c.value), c.text);
    }
}

// Where std::to_chars exists, the computation by MPFR against it: every power of two and of ten
// and their neighbours, short decimals, where the nearest of a length and ties decide, and
// random bit patterns from a fixed seed.
TEST(ShortestText, ByMpfrAgreesWithToChars) {
#if defined(__cpp_lib_to_chars)
    const auto expectSame = [](double value) {
        char text[32];
        const std::string expected(text, std::to_chars(text, text + sizeof text, value).ptr);
        ASSERT_EQ(detail::ShortestTextByMpfr(value), expected) << std::hexfloat << value;
    };
    const auto withNeighbours = [&](double value) {
        for (const double v :
             {value, std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)}) {
            expectSame(v);
            expectSame(-v);
        }
    };
    for (int power = -1074; power <= 1023; ++power) withNeighbours(std::ldexp(1.0, power));
    for (int power = -325; power <= 309; ++power) {
        withNeighbours(std::strtod(("1e" + std::to_string(power)).c_str(), nullptr));
    }
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 5000; ++i) {
        const auto digits = std::to_string(random() % 1000000);
        const auto power = static_cast<int>(random() % 640) - 330;
        withNeighbours(std::strtod((digits + "e" + std::to_string(power)).c_str(), nullptr));
    }
    for (int i = 0; i < 30000; ++i) expectSame(DoubleFromBits(random()));
#else
    GTEST_SKIP() << "this standard library has no std::to_chars for double to compare with";
#endif
}

}  // namespace
}  // namespace numtext::testing
