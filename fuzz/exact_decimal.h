#pragma once

#include <string>

namespace fuzzref {

// The exact decimal value of a finite nonzero binary64, sign dropped: |value| = 0.digits ×
// 10^point, digits without leading or trailing zeros. Every binary64 is m × 2^q with an integer m,
// and 2^q = 5^-q / 10^-q for q < 0, so the expansion is finite: at most 767 significant digits.
struct ExactDecimal {
    std::string digits;
    int point;
};

// Computed from the value's bits with GMP's exact integers, so that it shares nothing with the
// program's own conversion, which takes its digits from MPFR.
ExactDecimal ExpandExactly(double value);

}  // namespace fuzzref
