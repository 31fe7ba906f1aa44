#pragma once

#include <limits>

// The arithmetic of the program is the 80-bit extended format: 64-bit significand, 15-bit
// exponent. On x86-64 that is long double, computed on the x87 unit with its default
// precision control (64-bit significand) and rounding (to nearest, ties to even).
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<long double>::max_exponent == 16384);
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53);
