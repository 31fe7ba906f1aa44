#pragma once

namespace numtext::detail {

// The sine of an 80-bit long double, rounded once to nearest-even into the 80-bit format
// (subnormals included): MPFR's sine at 64 bits with that format's exponent range. Correctly
// rounded for every argument, on every processor. Only for a build whose long double is the
// 80-bit format.
long double MpfrSin(long double x);

}  // namespace numtext::detail
