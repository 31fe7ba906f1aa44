#pragma once

#include <cmath>
#include <ostream>

#include "numtext/extended.h"

namespace numtext {

// How GoogleTest shows an 80-bit value: its kind, sign and exact parts.
inline void PrintTo(const ExtendedParts& parts, std::ostream* out) {
    constexpr const char* kKinds[] = {"zero", "finite", "infinity", "NaN"};
    *out << (parts.negative ? "-" : "+") << kKinds[static_cast<int>(parts.kind)] << " 0x"
         << std::hex << parts.significand << std::dec << " × 2^" << parts.exponent;
}

namespace testing {

// 2^power, by exact products of binary64 powers of two: the 80-bit range reaches far past them.
inline Extended TwoTo(int power) {
    Extended x = 1.0;
    for (; power > 1000; power -= 1000) x = x * 0x1p1000;
    for (; power < -1000; power += 1000) x = x * 0x1p-1000;
    return x * std::ldexp(1.0, power);
}

// The ends of the 80-bit format: (2 - 2^-63) × 2^16383 and 2^-16445.
inline Extended MaxExtended() { return (Extended(2.0) - 0x1p-63) * TwoTo(16383); }
inline Extended MinSubnormal() { return TwoTo(-16445); }

}  // namespace testing
}  // namespace numtext
