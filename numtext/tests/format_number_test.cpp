#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

#include "extended_testing.h"
#include "numtext/extended.h"
#include "numtext/format_number.h"
#include "scoped_mark.h"

namespace numtext::testing {
namespace {

struct FormatCase {
    char mark;
    Extended value;
    std::string text;
};

void PrintTo(const FormatCase& row, std::ostream* out) {
    const ExtendedParts parts = row.value.Parts();
    char significand[17];
    const char* end =
        std::to_chars(significand, significand + sizeof significand, parts.significand, 16).ptr;
    *out << (parts.negative ? "-0x" : "0x")
         << std::string_view(significand, static_cast<std::size_t>(end - significand)) << "p"
         << parts.exponent << " with mark '" << row.mark << "' is " << row.text;
}

const Extended kMaxExtended = MaxExtended();
const Extended kMinSubnormal = MinSubnormal();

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
        FormatCase{',', 0.0, "0"}, FormatCase{',', -0.0, "0"}, FormatCase{',', 1.0, "1"},
        FormatCase{',', 10.0, "10"}, FormatCase{',', 20.0, "20"}, FormatCase{',', 53.0, "53"},
        FormatCase{',', 100.0, "100"}, FormatCase{',', -1.5, "-1,5"},
        // Roots as a solve shows them: at most 15 significant digits, cut by the 16th.
        FormatCase{',', 0.5, "0,5"}, FormatCase{',', 0.5625, "0,5625"},
        FormatCase{',', 0.5234375, "0,5234375"},
        FormatCase{',', 0.5236053466796875, "0,523605346679688"},
        FormatCase{',', 0.52359877559829881565, "0,523598775598299"},
        FormatCase{',', 0.5235987755982989, "0,523598775598299"},
        // 0.86455303306323449952... has 18 digits ending in 34500: the 16th digit 5 rounds up.
        FormatCase{',', 0.8645530330632345, "0,864553033063235"},
        // A 16th digit below 5 with the 17th and 18th high: they play no part.
        FormatCase{',', 0.12345678901234549, "0,123456789012345"},
        // Fixed from 0.0001 up to, not including, 10^15; the exponent form beyond.
        FormatCase{',', 0.0001, "0,0001"}, FormatCase{',', 0.000123, "0,000123"},
        FormatCase{',', 0.00001, "1E-5"}, FormatCase{',', 1.5e-5, "1,5E-5"},
        FormatCase{',', 1234.5, "1234,5"}, FormatCase{',', 999999999999999.0, "999999999999999"},
        FormatCase{',', 123456789012345.0, "123456789012345"}, FormatCase{',', 1e15, "1E15"},
        FormatCase{',', 999999999999999.9, "1E15"}, FormatCase{',', 1e16, "1E16"},
        FormatCase{',', 1.23456789012345678e29, "1,23456789012346E29"},
        // 2^-22 = 2.384185791015625E-7: a tie at the 16th digit goes up.
        FormatCase{',', 0x1p-22, "2,38418579101563E-7"},
        FormatCase{',', -0x1p-22, "-2,38418579101563E-7"},
        // The ends of the 80-bit format.
        FormatCase{',', kMaxExtended, "1,18973149535723E4932"},
        FormatCase{',', kMinSubnormal, "3,64519953188247E-4951"},
        // Not produced by the program; a text all the same.
        FormatCase{',', std::numeric_limits<double>::infinity(), "INF"},
        FormatCase{',', -std::numeric_limits<double>::infinity(), "-INF"},
        FormatCase{',', std::numeric_limits<double>::quiet_NaN(), "NAN"}));

INSTANTIATE_TEST_SUITE_P(
    PointMark, FormatNumberTable,
    ::testing::Values(FormatCase{'.', 0.5, "0.5"}, FormatCase{'.', -1.5, "-1.5"},
                      FormatCase{'.', 53.0, "53"}, FormatCase{'.', 0x1p-22, "2.38418579101563E-7"},
                      FormatCase{'.', 0.5236053466796875, "0.523605346679688"}));

}  // namespace
}  // namespace numtext::testing
