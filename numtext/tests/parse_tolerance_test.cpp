#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "exact_text.h"
#include "parse_outcome.h"
#include "scoped_mark.h"

namespace numtext::testing {
namespace {

using Kind = ParseOutcome::Kind;

struct ParseCase {
    char mark;
    std::string text;
    Kind kind;
    double value = 0;  // when kind is Value
};

ParseOutcome Expected(const std::string& text, Kind kind, double value) {
    switch (kind) {
        case Kind::Value:
            return ParseOutcome::Of(value);
        case Kind::ConvertError:
            return ParseOutcome::ConvertErrorFor(text);
        case Kind::Overflow:
            return ParseOutcome::OverflowError();
    }
    return {};
}

void PrintTo(const ParseCase& row, std::ostream* out) {
    *out << "mark '" << row.mark << "', text \"" << Printable(row.text) << "\"";
}

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, GivesTheValueOrTheError) {
    const ParseCase& row = GetParam();
    ScopedMark mark(row.mark);
    EXPECT_EQ(Parse(row.text), Expected(row.text, row.kind, row.value));
}

ParseCase V(char mark, std::string text, double value) {
    return {mark, std::move(text), Kind::Value, value};
}
ParseCase Convert(char mark, std::string text) {
    return {mark, std::move(text), Kind::ConvertError};
}
ParseCase Overflow(char mark, std::string text) { return {mark, std::move(text), Kind::Overflow}; }

INSTANTIATE_TEST_SUITE_P(
    CommaMark, ParseTable,
    ::testing::Values(
        // The forms of one value; a blank on either side is allowed.
        V(',', "0,001", 0.001), V(',', "1e-3", 0.001), V(',', "1E-3", 0.001),
        V(',', "+1E-03", 0.001), V(',', " 0,001 ", 0.001), V(',', "   0,001", 0.001),
        // Digits on one side of the mark are enough.
        V(',', ",5", 0.5), V(',', "+,5", 0.5), V(',', "0,5", 0.5), V(',', "5,", 5.0),
        // The mark alone is zero; a minus sign makes it negative zero.
        V(',', ",", 0.0), V(',', ",e5", 0.0), V(',', "0", 0.0), V(',', "-0", -0.0),
        V(',', "-,", -0.0), V(',', "-1e-400", -0.0),
        // An exponent letter without digits is an exponent of 0.
        V(',', "1e", 1.0), V(',', "1e+", 1.0), V(',', "1E-", 1.0), V(',', "1,5e3 ", 1500.0),
        V(',', "1e308", 1e308),
        // Beyond binary64, within the 80-bit range.
        Overflow(',', "1,8e308"), Overflow(',', "1e400"), Overflow(',', "1e0499"),
        Overflow(',', "1e00000000500"), Overflow(',', "1e4932"), Overflow(',', "-1e400"),
        Overflow(',', "1e00499"),
        // Below the range: zero, without an error.
        V(',', "1e-400", 0.0), V(',', "1e-4999", 0.0),
        // Off the grammar.
        Convert(',', ""), Convert(',', " "), Convert(',', "abc"), Convert(',', "e5"),
        Convert(',', "+"), Convert(',', "-"), Convert(',', "- 1"), Convert(',', "1 000"),
        Convert(',', "1 e5"), Convert(',', "1,2,3"), Convert(',', "1,5abc"), Convert(',', "1e5e5"),
        Convert(',', "0.001"), Convert(',', "\t1"), Convert(',', "1\t"), Convert(',', "++1"),
        Convert(',', "1e5000"), Convert(',', "1e-5000"), Convert(',', "1e05000"),
        // The exponent stops at 4999, past the 80-bit range.
        Convert(',', "1e4999"), Convert(',', "1e+4999"), Convert(',', "2e4932")));

INSTANTIATE_TEST_SUITE_P(PointMark, ParseTable,
                         ::testing::Values(V('.', "0.001", 0.001), V('.', ".5", 0.5),
                                           V('.', "-.", -0.0), V('.', " 1.5e3 ", 1500.0),
                                           V('.', ".", 0.0), Overflow('.', "1.8e308"),
                                           Convert('.', "0,001"), Convert('.', "1,5")));

// Values next to the rounding boundaries, written out exactly. The text is first rounded to the
// 80-bit format and that result to binary64, so a value just past a binary64 midpoint can land
// on the midpoint in 80 bits and then go to the even side.
//
// A text may carry up to 4932 significant digits whatever its value (see WholeNumber below); the
// tails fill the exact digits up to that many, so that the last digit, far below the 80-bit
// precision, decides a tie.
enum class Tail { None, Zeros, ZerosThenOne };

struct BoundaryCase {
    const char* what;
    std::vector<PowerTerm> terms;
    Tail tail;
    Kind kind;
    double value = 0;
};

void PrintTo(const BoundaryCase& row, std::ostream* out) {
    *out << row.what;
    if (row.tail == Tail::Zeros) *out << ", then zeros";
    if (row.tail == Tail::ZerosThenOne) *out << ", then zeros and a 1 as the 4932nd digit";
}

constexpr std::size_t kMostDigitsOfAnyValue = 4932;

std::string WithTail(std::string text, Tail tail) {
    if (tail == Tail::None) return text;
    const std::size_t leading = text.find_first_not_of("0.");
    const std::size_t point = text.find('.');
    const std::size_t significant = text.size() - leading - (point > leading ? 1 : 0);
    if (point == std::string::npos) text += '.';
    text.append(kMostDigitsOfAnyValue - significant - (tail == Tail::ZerosThenOne ? 1 : 0), '0');
    if (tail == Tail::ZerosThenOne) text += '1';
    return text;
}

constexpr std::uint64_t kTop53 = (std::uint64_t{1} << 53) - 1;  // 53 one bits
constexpr std::uint64_t kTop64 = ~std::uint64_t{0};             // 64 one bits

// 2^k + 2^(k-53) + 2^(k-64): halfway between two 80-bit values, the even one of which is itself
// halfway between two binary64 values.
std::vector<PowerTerm> DoubleTie(int k) { return {{1, k}, {1, k - 53}, {1, k - 64}}; }

class Boundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(Boundary, RoundsTwiceToNearestEven) {
    const BoundaryCase& row = GetParam();
    ScopedMark mark('.');
    const std::string text = WithTail(ExactText(row.terms), row.tail);
    EXPECT_EQ(Parse(text), Expected(text, row.kind, row.value)) << text.substr(0, 60) << "...";
    EXPECT_EQ(Parse("-" + text), Expected("-" + text, row.kind, -row.value));
}

const double kMax = std::numeric_limits<double>::max();
const double kMinSubnormal = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    DoubleRounding, Boundary,
    ::testing::Values(
        // A tie in 80 bits goes to the even neighbour; a last digit far behind breaks it upward.
        BoundaryCase{"1 tie", DoubleTie(0), Tail::None, Kind::Value, 1.0},
        BoundaryCase{"1 tie", DoubleTie(0), Tail::Zeros, Kind::Value, 1.0},
        BoundaryCase{"1 tie", DoubleTie(0), Tail::ZerosThenOne, Kind::Value, 1.0 + 0x1p-52},
        BoundaryCase{"2^1000 tie", DoubleTie(1000), Tail::None, Kind::Value, 0x1p1000},
        BoundaryCase{"2^1000 tie", DoubleTie(1000), Tail::ZerosThenOne, Kind::Value,
                     0x1.0000000000001p1000},
        BoundaryCase{"2^-1000 tie", DoubleTie(-1000), Tail::None, Kind::Value, 0x1p-1000},
        BoundaryCase{"2^-1000 tie", DoubleTie(-1000), Tail::ZerosThenOne, Kind::Value,
                     0x1.0000000000001p-1000},
        // The top of binary64: DBL_MAX + half an ulp overflows, and so does what rounds to it
        // in 80 bits, a tie included; below that it is DBL_MAX.
        BoundaryCase{"DBL_MAX + 1/2 ulp", {{kTop53, 971}, {1, 970}}, Tail::None, Kind::Overflow},
        BoundaryCase{
            "DBL_MAX + 1/2 ulp - 2^958", {{kTop53, 971}, {4095, 958}}, Tail::None, Kind::Overflow},
        BoundaryCase{
            "DBL_MAX + 1/2 ulp - 2^959", {{kTop53, 971}, {2047, 959}}, Tail::None, Kind::Overflow},
        BoundaryCase{"DBL_MAX + 1/2 ulp - 3 x 2^958",
                     {{kTop53, 971}, {4093, 958}},
                     Tail::None,
                     Kind::Value,
                     kMax},
        // The top of the 80-bit format: its largest value plus half an ulp is past the range.
        BoundaryCase{
            "80-bit max + 1/2 ulp", {{kTop64, 16320}, {1, 16319}}, Tail::None, Kind::ConvertError},
        BoundaryCase{"80-bit max + 1/2 ulp - 2^16255",
                     {{kTop64, 16320}, {kTop64, 16255}},
                     Tail::None,
                     Kind::Overflow},
        BoundaryCase{
            "80-bit max + 1/4 ulp", {{kTop64, 16320}, {1, 16318}}, Tail::None, Kind::Overflow},
        // The bottom of binary64: 2^-1075 is a tie that goes to zero, and so is whatever rounds
        // to it in 80 bits.
        BoundaryCase{"2^-1075", {{1, -1075}}, Tail::None, Kind::Value, 0.0},
        BoundaryCase{"2^-1075", {{1, -1075}}, Tail::ZerosThenOne, Kind::Value, 0.0},
        BoundaryCase{"2^-1075 + 2^-1139", {{1, -1075}, {1, -1139}}, Tail::None, Kind::Value, 0.0},
        BoundaryCase{"2^-1075 + 2^-1139",
                     {{1, -1075}, {1, -1139}},
                     Tail::ZerosThenOne,
                     Kind::Value,
                     kMinSubnormal},
        BoundaryCase{"3 x 2^-1076", {{3, -1076}}, Tail::None, Kind::Value, kMinSubnormal},
        BoundaryCase{"DBL_MIN - 2^-1075",
                     {{kTop53, -1075}},
                     Tail::None,
                     Kind::Value,
                     std::numeric_limits<double>::min()}));

// Any byte before or after a digit: the grammar decides, nothing else happens, and a rejected
// text's message quotes it whole, a zero byte included.
TEST(ParseBytes, EveryByteNextToADigit) {
    ScopedMark mark(',');
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        const bool digit = c >= '0' && c <= '9';
        const std::string after = std::string("1") + c;
        const std::string before = std::string(1, c) + "1";

        ParseOutcome expectedAfter = ParseOutcome::ConvertErrorFor(after);
        if (digit) expectedAfter = ParseOutcome::Of(10.0 + (c - '0'));
        if (c == ' ' || c == ',' || c == 'e' || c == 'E') expectedAfter = ParseOutcome::Of(1.0);
        EXPECT_EQ(Parse(after), expectedAfter) << "byte " << code << " after a digit";

        ParseOutcome expectedBefore = ParseOutcome::ConvertErrorFor(before);
        if (digit) expectedBefore = ParseOutcome::Of((c - '0') * 10.0 + 1.0);
        if (c == ' ' || c == '+') expectedBefore = ParseOutcome::Of(1.0);
        if (c == '-') expectedBefore = ParseOutcome::Of(-1.0);
        if (c == ',') expectedBefore = ParseOutcome::Of(0.1);
        EXPECT_EQ(Parse(before), expectedBefore) << "byte " << code << " before a digit";
    }
}

// All the digits, read as one whole number wherever the mark stands, must lie within the 80-bit
// range, and not only the value they scale to. The range ends at the largest 80-bit value plus
// half an ulp, a whole number of 4933 digits.
TEST(ParseWholeNumber, AllDigitsLieWithinThe80BitRange) {
    ScopedMark mark(',');
    const std::string max = ExactText({{kTop64, 16320}});              // 1189731495357231765021...
    const std::string end = ExactText({{kTop64, 16320}, {1, 16319}});  // max + 1/2 ulp
    const std::string zeros(4932, '0');
    const std::string nines(4932, '9');
    const struct {
        std::string text;
        ParseOutcome outcome;
    } rows[] = {
        // The whole number decides, whatever the value.
        {max + "e-4999", ParseOutcome::Of(1.1897314953572317e-67)},
        {end + "e-4999", ParseOutcome::ConvertErrorFor(end + "e-4999")},
        {max.substr(0, 1) + "," + max.substr(1), ParseOutcome::Of(1.1897314953572318)},
        {end.substr(0, 1) + "," + end.substr(1),
         ParseOutcome::ConvertErrorFor(end.substr(0, 1) + "," + end.substr(1))},
        {max + ",99999", ParseOutcome::ConvertErrorFor(max + ",99999")},
        {"2" + zeros + "e-4999", ParseOutcome::ConvertErrorFor("2" + zeros + "e-4999")},
        {",2" + zeros + "e-4999", ParseOutcome::ConvertErrorFor(",2" + zeros + "e-4999")},
        {"1" + zeros + "e-4999", ParseOutcome::Of(1e-67)},
        {nines + "e-4999", ParseOutcome::Of(1e-67)},
        {"1," + std::string(4999, '0'),
         ParseOutcome::ConvertErrorFor("1," + std::string(4999, '0'))},
        // Leading zeros are no part of it.
        {"0," + std::string(4999, '0') + "1e4999", ParseOutcome::Of(0.1)},
        {"-" + zeros + zeros + "1", ParseOutcome::Of(-1.0)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Parse(row.text), row.outcome)
            << row.text.substr(0, 40) << "... of " << row.text.size() << " bytes";
    }
}

// Texts of a megabyte: the scan is one pass, and a text of more than 4933 significant digits is
// rejected by their count, so these take milliseconds; a quadratic step would take minutes.
TEST(ParseLongText, MegabyteTexts) {
    ScopedMark mark(',');
    const std::size_t kMegabyte = 1 << 20;
    std::string pattern;
    while (pattern.size() < kMegabyte) pattern += "1234567890";
    const std::string zeros(kMegabyte, '0');
    const std::string blanks(kMegabyte, ' ');
    const std::string ones(kMegabyte, '1');

    EXPECT_EQ(Parse(zeros + "5"), ParseOutcome::Of(5.0));
    EXPECT_EQ(Parse("0," + zeros + "1"), ParseOutcome::Of(0.0));
    EXPECT_EQ(Parse("-0," + zeros), ParseOutcome::Of(-0.0));
    EXPECT_EQ(Parse(blanks + "-1" + blanks), ParseOutcome::Of(-1.0));
    EXPECT_EQ(Parse("1e" + zeros + "5"), ParseOutcome::Of(1e5));
    // A million digits are far past the 80-bit range as one whole number, wherever the mark is.
    EXPECT_EQ(Parse("0," + pattern), ParseOutcome::ConvertErrorFor("0," + pattern));
    EXPECT_EQ(Parse("1," + zeros), ParseOutcome::ConvertErrorFor("1," + zeros));
    EXPECT_EQ(Parse(ones), ParseOutcome::ConvertErrorFor(ones));
    EXPECT_EQ(Parse(ones + "x"), ParseOutcome::ConvertErrorFor(ones + "x"));
    EXPECT_EQ(Parse(pattern + "e-4999"), ParseOutcome::ConvertErrorFor(pattern + "e-4999"));
}

}  // namespace
}  // namespace numtext::testing
