#pragma once

#include <string_view>

namespace fuzzref {

// What the tolerance rules make of a whole number and a power of ten: the value, or which range
// it passes.
struct TwiceRounded {
    enum class Kind { Value, Past80BitRange, Past64BitRange };
    Kind kind = Kind::Value;
    double magnitude = 0;  // for Value
};

// digits × 10^scale (digits '0' to '9', any number of them, leading zeros allowed) rounded to
// nearest even into the 80-bit format (64-bit significand, subnormals down to 2^-16445, past the
// range from 2^16384 - 2^16319 on), and that into binary64. Past the 80-bit range as well when the
// digits themselves, read as one whole number, are.
//
// Decided with plain integer arithmetic on GMP integers: quotient, remainder and a comparison
// per rounding, nothing of MPFR, of the C library's conversions or of the program's own code.
TwiceRounded RoundTwice(std::string_view digits, long long scale);

}  // namespace fuzzref
