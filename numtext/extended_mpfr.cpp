/*
 * Computes Extended with GNU MPFR. Each operation unpacks its operands' stored ExtendedParts into
 * 64-bit MPFR values held on the stack, runs the MPFR function with rounding to nearest, reduces
 * the result to the 80-bit exponent range and subnormal precision, and packs it back into
 * ExtendedParts. Abs works on the parts alone, and comparisons need no rounding. Widening a double
 * goes through the same registers, so Parts() simply returns what is stored.
 */
#include <gmp.h>
#include <mpfr.h>

#include "numtext/extended.h"
#include "numtext/mpfr_extended.h"

namespace numtext {

using detail::ExtendedRange;
using detail::kExtendedPrecision;

// An Extended as a 64-bit mpfr_t whose significand lives in the object itself, so that an
// operation allocates nothing. Not copyable: the mpfr_t points into the object.
class ExtendedRegister {
public:
    explicit ExtendedRegister(const ExtendedParts& parts = {}) {
        int kind = MPFR_ZERO_KIND;
        mpfr_exp_t exponent = 0;
        switch (parts.kind) {
            case ExtendedParts::Kind::Zero:
                break;
            case ExtendedParts::Kind::Finite:
                kind = MPFR_REGULAR_KIND;
                // Parts read the significand as an integer, while MPFR puts the point before its
                // top bit. Adding the precision converts between them: significand 2^63 with
                // exponent -63 (the value 1) becomes 0.1b × 2^1.
                exponent = parts.exponent + kExtendedPrecision;
                break;
            case ExtendedParts::Kind::Infinity:
                kind = MPFR_INF_KIND;
                break;
            case ExtendedParts::Kind::NaN:
                kind = MPFR_NAN_KIND;
                break;
        }
        // Least significant limb first; with 64-bit limbs the significand is the one limb.
        for (int i = 0; i < kLimbs; ++i) {
            limbs_[i] = static_cast<mp_limb_t>(parts.significand >> (i * GMP_NUMB_BITS));
        }
        // The sign of the kind passed to mpfr_custom_init_set gives the value's sign, so a
        // negative zero or infinity keeps its sign as well.
        mpfr_custom_init(limbs_, kExtendedPrecision);
        mpfr_custom_init_set(value_, parts.negative ? -kind : kind, exponent, kExtendedPrecision,
                             limbs_);
    }
    explicit ExtendedRegister(const Extended& x) : ExtendedRegister(x.parts_) {}
    ExtendedRegister(const ExtendedRegister&) = delete;
    ExtendedRegister& operator=(const ExtendedRegister&) = delete;

    mpfr_ptr get() { return value_; }

    Extended Value() const {
        ExtendedParts parts;
        parts.negative = mpfr_signbit(value_) != 0;
        if (mpfr_nan_p(value_)) {
            parts.kind = ExtendedParts::Kind::NaN;
        } else if (mpfr_inf_p(value_)) {
            parts.kind = ExtendedParts::Kind::Infinity;
        } else if (!mpfr_zero_p(value_)) {
            parts.kind = ExtendedParts::Kind::Finite;
            for (int i = 0; i < kLimbs; ++i) {
                parts.significand |= std::uint64_t{limbs_[i]} << (i * GMP_NUMB_BITS);
            }
            // The inverse of the conversion in the constructor, so a value packed here unpacks to
            // the same register.
            parts.exponent = static_cast<std::int32_t>(mpfr_get_exp(value_) - kExtendedPrecision);
        }
        return Extended(parts);
    }

    // The result of an MPFR function into a fresh register, rounded into the 80-bit format.
    template <typename Operation>
    static Extended Rounded(Operation operation) {
        const ExtendedRange range;
        ExtendedRegister result;
        const int ternary = operation(result.get());
        // The ternary value says which way the operation already rounded. mpfr_subnormalize needs
        // it so that rounding again to fewer bits in the subnormal range does not round twice at a
        // tie.
        mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
        return result.Value();
    }

private:
    // This rounds up to whole limbs, and the static_assert then demands an exact fit with no nail
    // bits, so the copy loops move exactly the 64 significand bits.
    static constexpr int kLimbs = (kExtendedPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    static_assert(GMP_NAIL_BITS == 0 && kLimbs * GMP_NUMB_BITS == kExtendedPrecision);

    mp_limb_t limbs_[kLimbs];
    mpfr_t value_;
};

namespace {

// Binary64 has 53 bits and exponents far inside the 80-bit range: the widening is exact.
ExtendedParts Widened(double value) {
    ExtendedRegister x;
    mpfr_set_d(x.get(), value, MPFR_RNDN);
    return x.Value().Parts();
}

}  // namespace

Extended::Extended(double value) : parts_(Widened(value)) {}

double Extended::ToDouble() const {
    ExtendedRegister x(*this);
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

Extended operator+(const Extended& a, const Extended& b) {
    ExtendedRegister x(a), y(b);
    return ExtendedRegister::Rounded(
        [&](mpfr_ptr r) { return mpfr_add(r, x.get(), y.get(), MPFR_RNDN); });
}

Extended operator-(const Extended& a, const Extended& b) {
    ExtendedRegister x(a), y(b);
    return ExtendedRegister::Rounded(
        [&](mpfr_ptr r) { return mpfr_sub(r, x.get(), y.get(), MPFR_RNDN); });
}

Extended operator*(const Extended& a, const Extended& b) {
    ExtendedRegister x(a), y(b);
    return ExtendedRegister::Rounded(
        [&](mpfr_ptr r) { return mpfr_mul(r, x.get(), y.get(), MPFR_RNDN); });
}

Extended operator/(const Extended& a, int divisor) {
    ExtendedRegister x(a);
    return ExtendedRegister::Rounded(
        [&](mpfr_ptr r) { return mpfr_div_si(r, x.get(), divisor, MPFR_RNDN); });
}

Extended Sin(const Extended& x) {
    ExtendedRegister argument(x);
    return ExtendedRegister::Rounded(
        [&](mpfr_ptr r) { return mpfr_sin(r, argument.get(), MPFR_RNDN); });
}

Extended Abs(const Extended& x) {
    // Only the sign flag changes, so no rounding happens, and a NaN loses its sign too.
    ExtendedParts parts = x.parts_;
    parts.negative = false;
    return Extended(parts);
}

bool operator==(const Extended& a, const Extended& b) {
    ExtendedRegister x(a), y(b);
    // mpfr_equal_p is false when either side is NaN and true for zeros of opposite sign, as the
    // built-in == is.
    return mpfr_equal_p(x.get(), y.get()) != 0;
}

std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
    ExtendedRegister x(a), y(b);
    // A NaN on either side gives unordered, which is what <=> on long double gives on the other
    // backend.
    if (mpfr_unordered_p(x.get(), y.get())) return std::partial_ordering::unordered;
    const int order = mpfr_cmp(x.get(), y.get());
    if (order < 0) return std::partial_ordering::less;
    if (order > 0) return std::partial_ordering::greater;
    return std::partial_ordering::equivalent;
}

ExtendedParts Extended::Parts() const { return parts_; }

}  // namespace numtext
