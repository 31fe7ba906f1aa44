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

// For as long as it lives, MPFR's exponent range is [min, max]: a result rounded by an MPFR
// function and then by mpfr_subnormalize is then exactly what a binary format of that range and
// the result's precision holds. Puts back the range that was there before. Narrowing the range
// is safe only while every MPFR number that exists already holds a value of the narrower format.
class MpfrRange {
public:
    MpfrRange(mpfr_exp_t min, mpfr_exp_t max);
    ~MpfrRange();
    MpfrRange(const MpfrRange&) = delete;
    MpfrRange& operator=(const MpfrRange&) = delete;

private:
    mpfr_exp_t savedMin_;
    mpfr_exp_t savedMax_;
};

// The 80-bit format's range: infinite past the largest finite value (to nearest: from that value
// plus half an ulp on), and below 2^-16382 subnormal, rounded once to a multiple of 2^-16445, or
// zero.
class ExtendedRange : public MpfrRange {
public:
    ExtendedRange() : MpfrRange(kExtendedMinExponent, kExtendedMaxExponent) {}
};

// An MPFR number of `precision` bits for one conversion: set up and cleared with its scope.
class MpfrNumber {
public:
    explicit MpfrNumber(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
    ~MpfrNumber() { mpfr_clear(value_); }
    MpfrNumber(const MpfrNumber&) = delete;
    MpfrNumber& operator=(const MpfrNumber&) = delete;

    operator mpfr_ptr() { return value_; }

private:
    mpfr_t value_;
};

// A 64-bit MPFR number, the 80-bit format's precision.
class MpfrExtended : public MpfrNumber {
public:
    MpfrExtended() : MpfrNumber(kExtendedPrecision) {}
};

}  // namespace numtext::detail
