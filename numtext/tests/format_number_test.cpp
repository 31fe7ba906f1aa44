#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

#include "numtext/format_number.h"
#include "scoped_mark.h"

namespace numtext::testing {
namespace {

struct FormatCase {
    char mark;
    long double value;
    std::string text;
};

void PrintTo(const FormatCase& row, std::ostream* out) {
    char value[64];
    const char* end = std::to_chars(value, value + sizeof value, row.value).ptr;
    *out << std::string_view(value, static_cast<std::size_t>(end - value)) << " with mark '"
         << row.mark << "' is " << row.text;
}

class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, WritesTheText) {
    const FormatCase& row = GetParam();
    ScopedMark mark(row.mark);
    EXPECT_EQ(FormatNumber(row.value), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    CommaMark, FormatNumberTable,
    ::testing::Values(
        // Zero of either sign, whole numbers (the count of halvings), a sign.
        FormatCase{',', 0.0L, "0"}, FormatCase{',', -0.0L, "0"}, FormatCase{',', 1.0L, "1"},
        FormatCase{',', 10.0L, "10"}, FormatCase{',', 20.0L, "20"}, FormatCase{',', 53.0L, "53"},
        FormatCase{',', 100.0L, "100"}, FormatCase{',', -1.5L, "-1,5"},
        // Roots as a solve shows them: at most 15 significant digits, cut by the 16th.
        FormatCase{',', 0.5L, "0,5"}, FormatCase{',', 0.5625L, "0,5625"},
        FormatCase{',', 0.5234375L, "0,5234375"},
        FormatCase{',', 0.5236053466796875L, "0,523605346679688"},
        FormatCase{',', static_cast<long double>(0.52359877559829881565), "0,523598775598299"},
        FormatCase{',', static_cast<long double>(0.5235987755982989), "0,523598775598299"},
        // 0.86455303306323449952... has 18 digits ending in 34500: the 16th digit 5 rounds up.
        FormatCase{',', static_cast<long double>(0.8645530330632345), "0,864553033063235"},
        // A 16th digit below 5 with the 17th and 18th high: they play no part.
        FormatCase{',', static_cast<long double>(0.12345678901234549), "0,123456789012345"},
        // Fixed from 0.0001 up to, not including, 10^15; the exponent form beyond.
        FormatCase{',', static_cast<long double>(0.0001), "0,0001"},
        FormatCase{',', static_cast<long double>(0.000123), "0,000123"},
        FormatCase{',', static_cast<long double>(0.00001), "1E-5"},
        FormatCase{',', static_cast<long double>(1.5e-5), "1,5E-5"},
        FormatCase{',', 1234.5L, "1234,5"}, FormatCase{',', 999999999999999.0L, "999999999999999"},
        FormatCase{',', 123456789012345.0L, "123456789012345"}, FormatCase{',', 1e15L, "1E15"},
        FormatCase{',', static_cast<long double>(999999999999999.9), "1E15"},
        FormatCase{',', 1e16L, "1E16"},
        FormatCase{',', static_cast<long double>(1.23456789012345678e29), "1,23456789012346E29"},
        // 2^-22 = 2.384185791015625E-7: a tie at the 16th digit goes up.
        FormatCase{',', 0x1p-22L, "2,38418579101563E-7"},
        FormatCase{',', -0x1p-22L, "-2,38418579101563E-7"},
        // The ends of the 80-bit format.
        FormatCase{',', std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
        FormatCase{',', std::numeric_limits<long double>::denorm_min(), "3,64519953188247E-4951"},
        // Not produced by the program; a text all the same.
        FormatCase{',', std::numeric_limits<long double>::infinity(), "INF"},
        FormatCase{',', -std::numeric_limits<long double>::infinity(), "-INF"},
        FormatCase{',', std::numeric_limits<long double>::quiet_NaN(), "NAN"}));

INSTANTIATE_TEST_SUITE_P(
    PointMark, FormatNumberTable,
    ::testing::Values(FormatCase{'.', 0.5L, "0.5"}, FormatCase{'.', -1.5L, "-1.5"},
                      FormatCase{'.', 53.0L, "53"},
                      FormatCase{'.', 0x1p-22L, "2.38418579101563E-7"},
                      FormatCase{'.', 0.5236053466796875L, "0.523605346679688"}));

}  // namespace
}  // namespace numtext::testing
