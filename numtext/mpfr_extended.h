#pragma once

// mpfr.h declares its functions of intmax_t only after <cstdint>.
#include <cstdint>

#include <mpfr.h>

namespace numtext::detail {

// The 80-bit extended format in GNU MPFR's terms: 64 bits of precision, and the exponent range of
// ExtendedRange. MPFR writes a number as 0.1b...b × 2^e; the largest finite 80-bit value,
// (1 - 2^-64) × 2^16384, has e = 16384, and the smallest subnormal, 2^-16445, has e = -16444.
inline constexpr mpfr_prec_t kExtendedPrecision = 64;
inline constexpr mpfr_exp_t kExtendedMinExponent = -16444;
inline constexpr mpfr_exp_t kExtendedMaxExponent = 16384;

// For as long as it lives, MPFR's exponent range is the 80-bit format's, so that a 64-bit result
// rounded by an MPFR function and then by mpfr_subnormalize is exactly what the 80-bit format
// holds: infinite past the largest finite value (to nearest: from that value plus half an ulp
// on), and below 2^-16382 subnormal, rounded once to a multiple of 2^-16445, or zero. Puts back
// the range that was there before.
class ExtendedRange {
public:
    ExtendedRange();
    ~ExtendedRange();
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

private:
    mpfr_exp_t savedMin_;
    mpfr_exp_t savedMax_;
};

// A 64-bit MPFR number for one conversion: set up and cleared with its scope.
class MpfrExtended {
public:
    MpfrExtended() { mpfr_init2(value_, kExtendedPrecision); }
    ~MpfrExtended() { mpfr_clear(value_); }
    MpfrExtended(const MpfrExtended&) = delete;
    MpfrExtended& operator=(const MpfrExtended&) = delete;

    operator mpfr_ptr() { return value_; }

private:
    mpfr_t value_;
};

}  // namespace numtext::detail
