/*
 * Checks that Extended arithmetic gives exact bits. Each Case pairs an expression with the
 * ExtendedParts it must equal, where a finite value is significand × 2^exponent with its sign
 * apart. The rows cover ties to even at 64 bits, rounding in the subnormal grid, overflow to
 * infinity and signed zero. Two further tests check rounding to double and ordering, NaN included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "extended_testing.h"
#include "numtext/extended.h"

namespace numtext {

namespace {

using Kind = ExtendedParts::Kind;

// The top significand bit: Finite(kTop, -63) is 2^63 × 2^-63 = 1, and the rows write values with
// this bit set, so 1 - 2^-64 appears as all ones × 2^-64.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

ExtendedParts Finite(std::uint64_t significand, int exponent, bool negative = false) {
    return {Kind::Finite, negative, significand, exponent};
}

using testing::TwoTo;

const Extended kOne = 1.0;
// Below this value, results fall on the grid of multiples of kMinSubnormal.
const Extended kMinNormal = TwoTo(-16382);
const Extended kMinSubnormal = testing::MinSubnormal();
const Extended kMax = testing::MaxExtended();

struct Case {
    const char* what;
    Extended result;
    ExtendedParts parts;
};

// Lets a failing row be named by its label rather than by its bytes.
void PrintTo(const Case& row, std::ostream* out) { *out << row.what; }

class Rounding : public ::testing::TestWithParam<Case> {};

// Both arithmetics must give these bits: one rounding to 64 bits, to nearest with ties to even,
// gradual underflow below 2^-16382, infinity past the largest finite value.
TEST_P(Rounding, GivesTheBits) { EXPECT_EQ(GetParam().result.Parts(), GetParam().parts); }

// Worked numbers: 2^-16445 × 1.5 lies halfway between one and two units of 2^-16445, so the tie
// goes to the even two units, 2^-16444, written kTop × 2^-16507 since 63 - 16507 = -16444. The
// largest value's ulp is 2^16320; adding half of it, 2^16319, is a tie whose even neighbour
// 2^16384 is past the range, so the result is infinite.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, Rounding,
    ::testing::Values(
        Case{"1 + 2^-63, exact", kOne + 0x1p-63, Finite(kTop + 1, -63)},
        Case{"1 + 2^-64, a tie to the even 1", kOne + 0x1p-64, Finite(kTop, -63)},
        Case{"1 + 2^-63 + 2^-64, a tie up to the even 1 + 2^-62", (kOne + 0x1p-63) + 0x1p-64,
             Finite(kTop + 2, -63)},
        Case{"1 - 2^-65, a tie to the even 1", kOne - 0x1p-65, Finite(kTop, -63)},
        Case{"1 - 2^-64, exact", kOne - 0x1p-64, Finite(~std::uint64_t{0}, -64)},
        Case{"(1 + 2^-32)^2 = 1 + 2^-31 + 2^-64, a tie to even",
             (kOne + 0x1p-32) * (kOne + 0x1p-32), Finite(kTop + (std::uint64_t{1} << 32), -63)},
        Case{"(1 + 2^-63)^2, below the tie", (kOne + 0x1p-63) * (kOne + 0x1p-63),
             Finite(kTop + 2, -63)},
        Case{"1 / 10, rounded up", kOne / 10, Finite(0xCCCCCCCCCCCCCCCD, -67)},
        Case{"1 / 3, rounded up", kOne / 3, Finite(0xAAAAAAAAAAAAAAAB, -65)},
        Case{"-2 / 3, rounded away from zero", Extended(-2.0) / 3,
             Finite(0xAAAAAAAAAAAAAAAB, -64, true)},
        Case{"7 / 10 in the samples", Extended(7.0) / 10, Finite(0xB333333333333333, -64)},
        // Subnormal results: multiples of 2^-16445, rounded once.
        Case{"2^-16382 - 2^-16445, exact", kMinNormal - kMinSubnormal,
             Finite(~std::uint64_t{0} - 1, -16446)},
        Case{"2^-16445 / 2, a tie to zero", kMinSubnormal / 2, {Kind::Zero, false, 0, 0}},
        Case{"-2^-16445 / 2, a tie to negative zero",
             Extended(-1.0) * kMinSubnormal / 2,
             {Kind::Zero, true, 0, 0}},
        Case{"2^-16445 × 1.5, a tie to the even 2^-16444", kMinSubnormal * 1.5,
             Finite(kTop, -16507)},
        Case{"2^-16445 × 2.5, a tie to the even 2^-16444", kMinSubnormal * 2.5,
             Finite(kTop, -16507)},
        Case{"2^-16445 × 1.25, down", kMinSubnormal * 1.25, Finite(kTop, -16508)},
        Case{"(2^-16382 + 2^-16444) / 3, rounded in the subnormal grid",
             (kMinNormal + kMinSubnormal * 2.0) / 3, Finite(0xAAAAAAAAAAAAAAAC, -16447)},
        // The top of the range.
        Case{"the largest value", kMax, Finite(~std::uint64_t{0}, 16320)},
        Case{"the largest value + 1/4 ulp", kMax + TwoTo(16318), Finite(~std::uint64_t{0}, 16320)},
        Case{"the largest value + 1/2 ulp, infinite",
             kMax + TwoTo(16319),
             {Kind::Infinity, false, 0, 0}},
        Case{"the largest value × -2, infinite", kMax * -2.0, {Kind::Infinity, true, 0, 0}},
        // Zero's sign, and f's guard value.
        Case{"0 - 0", Extended(0.0) - 0.0, {Kind::Zero, false, 0, 0}},
        Case{"-0 - 0", Extended(-0.0) - 0.0, {Kind::Zero, true, 0, 0}},
        Case{"|-1.5|", Abs(-1.5), Finite(0xC000000000000000, -63)},
        Case{"sin(0)", Sin(0.0), {Kind::Zero, false, 0, 0}},
        Case{"sin(-0)", Sin(-0.0), {Kind::Zero, true, 0, 0}}));

// To binary64 the same way: to nearest even, subnormal, zero or infinite.
TEST(ExtendedToDouble, RoundsToNearestEven) {
    const double kMaxDouble = std::numeric_limits<double>::max();
    // 2^-53 is half the double ulp of 1, a tie that goes to the even 1; the extra 2^-63 in the
    // next line lifts it above the tie.
    EXPECT_EQ((kOne + 0x1p-53).ToDouble(), 1.0);
    EXPECT_EQ((kOne + 0x1p-53 + 0x1p-63).ToDouble(), 1.0 + 0x1p-52);
    // A tie between 1 + 2^-52, whose last bit is odd, and 1 + 2^-51, whose last bit is even.
    EXPECT_EQ((kOne + 0x1p-52 + 0x1p-53).ToDouble(), 1.0 + 0x1p-51);
    // Half the smallest double subnormal, 2^-1074: a tie to the even zero; the 2^-1138 added below
    // puts it past the tie.
    EXPECT_EQ(TwoTo(-1075).ToDouble(), 0.0);
    EXPECT_EQ((TwoTo(-1075) + TwoTo(-1138)).ToDouble(), 0x1p-1074);
    // 3 × 2^-1076 is 0.75 × 2^-1074, above the half, so it rounds up.
    EXPECT_EQ((TwoTo(-1076) * 3.0).ToDouble(), 0x1p-1074);
    // A value that rounds to zero keeps its negative sign.
    EXPECT_TRUE(std::signbit((TwoTo(-1075) * -1.0).ToDouble()));
    EXPECT_EQ(kMinSubnormal.ToDouble(), 0.0);
    // DBL_MAX's ulp is 2^971, so 2^970 is a half-ulp tie whose even neighbour 2^1024 overflows;
    // the quarter ulp of the next line rounds back down.
    EXPECT_EQ((Extended(kMaxDouble) + 0x1p970).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((Extended(kMaxDouble) + 0x1p969).ToDouble(), kMaxDouble);
    EXPECT_EQ(kMax.ToDouble(), std::numeric_limits<double>::infinity());
}

TEST(ExtendedCompare, OrdersAsTheValuesDo) {
    const Extended nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_LT(kOne, kOne + 0x1p-63);
    EXPECT_GT(kOne, kOne - 0x1p-64);
    // A negative double subnormal against a positive value that only the 80-bit format holds.
    EXPECT_LT(Extended(-0x1p-1074), kMinSubnormal);
    EXPECT_GT(kMinSubnormal, 0.0);
    EXPECT_EQ(Extended(0.0), Extended(-0.0));
    // At 64 bits the quotient stays below the double nearest to 0.1.
    EXPECT_EQ(kOne / 10 <=> 0.1, std::partial_ordering::less);  // 0.1 rounds up in binary64
    EXPECT_EQ(nan <=> nan, std::partial_ordering::unordered);
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan > 0.0);
    // An infinite double converts to the Infinity kind with zero significand and exponent.
    EXPECT_EQ(Extended(std::numeric_limits<double>::infinity()).Parts(),
              (ExtendedParts{Kind::Infinity, false, 0, 0}));
}

}  // namespace
}  // namespace numtext
