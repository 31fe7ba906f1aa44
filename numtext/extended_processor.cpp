#include <cmath>

#include "numtext/extended.h"
#include "numtext/mpfr_sine.h"

namespace numtext {

Extended Sin(const Extended& x) {
#if defined(__GLIBC__)
    return Extended::Wrap(sinl(x.value_));
#else
    return Extended::Wrap(detail::MpfrSin(x.value_));
#endif
}

ExtendedParts Extended::Parts() const {
    ExtendedParts parts;
    parts.negative = std::signbit(value_);
    if (std::isnan(value_)) {
        parts.kind = ExtendedParts::Kind::NaN;
    } else if (std::isinf(value_)) {
        parts.kind = ExtendedParts::Kind::Infinity;
    } else if (value_ != 0) {
        // frexp gives the magnitude as a fraction in [0.5, 1), subnormals normalised; scaled by
        // 2^64 it is the 64-bit significand, exactly.
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(value_), &exponent);
        parts.kind = ExtendedParts::Kind::Finite;
        parts.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        parts.exponent = exponent - 64;
    }
    return parts;
}

}  // namespace numtext
