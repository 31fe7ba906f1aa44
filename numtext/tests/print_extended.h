#pragma once

#include <ostream>

#include "numtext/extended.h"

namespace numtext {

// How GoogleTest shows an 80-bit value: its kind, sign and exact parts.
inline void PrintTo(const ExtendedParts& parts, std::ostream* out) {
    constexpr const char* kKinds[] = {"zero", "finite", "infinity", "NaN"};
    *out << (parts.negative ? "-" : "+") << kKinds[static_cast<int>(parts.kind)] << " 0x"
         << std::hex << parts.significand << std::dec << " × 2^" << parts.exponent;
}

}  // namespace numtext
