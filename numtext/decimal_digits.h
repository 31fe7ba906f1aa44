#pragma once

#include <cstdint>

#include "numtext/extended.h"

namespace numtext::detail {

// A magnitude rounded to 18 significant digits: 0.<digits> × 10^exponent, digits in
// [10^17, 10^18).
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

// |value| rounded to 18 significant digits, to nearest with ties to even, from its exact value
// (MPFR's correctly rounded output). Requires a finite nonzero value.
EighteenDigits RoundTo18Digits(const Extended& value);

}  // namespace numtext::detail
