#include "numtext/decimal_digits.h"

#include <charconv>

#include "numtext/mpfr_extended.h"

namespace numtext::detail {

EighteenDigits RoundTo18Digits(const Extended& value) {
    const ExtendedParts parts = value.Parts();
    MpfrExtended magnitude;
    mpfr_set_uj_2exp(magnitude, parts.significand, parts.exponent, MPFR_RNDN);  // exact

    // The digits with the point before the first of them, and no sign, mark or exponent written:
    // nothing of the locale goes in. The buffer holds the 18 digits and the terminator, plus the
    // one byte more that mpfr_get_str asks for.
    constexpr int kDigits = 18;
    char text[kDigits + 2];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(text, &exponent, 10, kDigits, magnitude, MPFR_RNDN);
    EighteenDigits rounded{0, static_cast<int>(exponent)};
    std::from_chars(text, text + kDigits, rounded.digits);
    return rounded;
}

}  // namespace numtext::detail
