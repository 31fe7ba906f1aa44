#include "numtext/mpfr_sine.h"

#include "numtext/mpfr_extended.h"

namespace numtext::detail {

long double MpfrSin(long double x) {
    const ExtendedRange range;
    MpfrExtended argument, sine;
    // Both conversions are exact: 64 bits and the 80-bit exponent range hold every long double,
    // and the subnormalised sine is one.
    mpfr_set_ld(argument, x, MPFR_RNDN);
    const int ternary = mpfr_sin(sine, argument, MPFR_RNDN);
    mpfr_subnormalize(sine, ternary, MPFR_RNDN);
    return mpfr_get_ld(sine, MPFR_RNDN);
}

}  // namespace numtext::detail
