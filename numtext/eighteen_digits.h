#pragma once

#include <cstdint>

namespace numtext::detail {

// A magnitude rounded to 18 significant digits: 0.<digits> × 10^exponent, digits in
// [10^17, 10^18).
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

// |value| rounded to 18 significant digits, to nearest with ties to even, from its exact
// expansion. Requires a finite nonzero value; any 80-bit value is decided exactly.
EighteenDigits RoundTo18Digits(long double value);

}  // namespace numtext::detail
