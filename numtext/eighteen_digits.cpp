#include "numtext/eighteen_digits.h"

#include <cmath>

#include "numtext/decimal.h"
#include "numtext/extended.h"

namespace numtext::detail {

// The value is M × 2^q with a 64-bit integer M and q >= -16508. For q >= 0 the expansion is an
// integer below 2^16384 < 10^4933 and fits the buffer whole. For q < 0 it can run to more than
// 11000 digits, and the long division drops what does not fit: each pass drops less than
// 10^-5399 of the value it leaves, so after at most 276 passes (60 bits a pass) the digits kept
// fall short of the true value by less than 10^-5396 of it.
//
// That cannot move the rounding. It compares x = M / 2^a (a = -q) with decimals b = B × 10^-c of
// at most 19 significant digits: the 18-digit grid and the midpoints between. If x != b, their
// difference is a nonzero multiple of 1 / (2^a × 10^max(c, 0)), which is more than
// 2^-a × 10^-19 / 2 > 10^-4989 of x. If x == b, x has a short expansion (reduced to an odd M,
// b = M × 5^a / 10^a with at most 19 digits forces a <= 27) and no pass drops anything.
EighteenDigits RoundTo18Digits(long double value) {
    int binary_exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &binary_exponent);  // [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int q = binary_exponent - 64;

    Decimal decimal(significand);
    if (q > 0) {
        decimal.ShiftLeft(q);
    } else {
        decimal.ShiftRight(-q);
    }

    constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
    constexpr std::uint64_t kTenTo18 = 10 * kTenTo17;
    EighteenDigits rounded{0, decimal.Point()};
    decimal.ScaleByPowerOfTen(18 - rounded.exponent);
    rounded.digits = static_cast<std::uint64_t>(decimal.IntegerPart());
    if (decimal.RoundsUp()) ++rounded.digits;
    if (rounded.digits == kTenTo18) {
        rounded.digits = kTenTo17;
        ++rounded.exponent;
    }
    return rounded;
}

}  // namespace numtext::detail
