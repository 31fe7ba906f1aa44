#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace numtext::testing {

// One term a × 2^power of a sum.
struct PowerTerm {
    std::uint64_t a;
    int power;
};

// The exact decimal text of the sum of the terms, with "." as the mark and no exponent: the
// values next to rounding boundaries, written out digit by digit. Independent of the library's
// conversions: GMP's exact integers, and no rounding anywhere.
std::string ExactText(const std::vector<PowerTerm>& terms);

}  // namespace numtext::testing
