#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "numtext/format_value.h"
#include "numtext/shortest_text.h"
#include "scoped_mark.h"

namespace numtext::testing {
namespace {

struct ValueCase {
    double value;
    std::string text;
};

void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << ShortestText(row.value) << " is " << row.text;
}

class FormatValueTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormatValueTable, WritesTheText) {
    ScopedMark mark(',', " ");
    EXPECT_EQ(FormatValue(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    CommaMarkBlankGroups, FormatValueTable,
    ::testing::Values(
        // Samples of sin(x) - 0.5 as the legend shows them.
        ValueCase{-0.020574461395796998, "-0,021"}, ValueCase{0.064642473395035357, "0,065"},
        ValueCase{-0.5, "-0,5"}, ValueCase{0.0, "0"}, ValueCase{-0.0, "0"},
        // A value that rounds to zero loses its sign.
        ValueCase{-0.0001, "0"}, ValueCase{-0.0004999, "0"},
        // Half away from zero at the third place, on the 18-digit value: 0.0195 is stored as
        // 0.01949999999999999997..., 0.01950000000000000 in 18 digits.
        ValueCase{0.0625, "0,063"}, ValueCase{-0.0625, "-0,063"}, ValueCase{0.0195, "0,02"},
        ValueCase{0.1245, "0,125"}, ValueCase{1.0005, "1"},
        // Carries, trailing zeros, the mark dropped with an empty fraction.
        ValueCase{0.9996, "1"}, ValueCase{999.9996, "1 000"}, ValueCase{2.5, "2,5"},
        ValueCase{100.0, "100"},
        // Thousands grouped.
        ValueCase{1234567.5, "1 234 567,5"}, ValueCase{-1234.25, "-1 234,25"},
        ValueCase{1e21, "1 000 000 000 000 000 000 000"},
        ValueCase{std::numeric_limits<double>::infinity(), "INF"},
        ValueCase{std::numeric_limits<double>::quiet_NaN(), "NAN"}));

TEST(FormatValue, UsesTheCurrentSeparators) {
    {
        ScopedMark mark('.', ",");
        EXPECT_EQ(FormatValue(1234567.5), "1,234,567.5");
    }
    {
        ScopedMark mark(',', "\xE2\x80\xAF");  // a narrow no-break space, three bytes
        EXPECT_EQ(FormatValue(-1234567.125),
                  "-1\xE2\x80\xAF"
                  "234\xE2\x80\xAF"
                  "567,125");
    }
    {
        ScopedMark mark(',', "");
        EXPECT_EQ(FormatValue(1234567.5), "1234567,5");
    }
}

}  // namespace
}  // namespace numtext::testing
