#include "fuzz/exact_rounding.h"

#include <gmp.h>

#include <cmath>
#include <string>

namespace fuzzref {

namespace {

class Integer {
public:
    Integer() { mpz_init(value_); }
    ~Integer() { mpz_clear(value_); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    operator mpz_ptr() { return value_; }

private:
    mpz_t value_;
};

struct Format {
    long precision;  // bits of the significand
    long lowestBit;  // the exponent of the smallest subnormal
    long rangeEnd;   // the first power of two past the finite values
};

constexpr Format kExtended{64, -16445, 16384};
constexpr Format kBinary64{53, -1074, 1024};

// The number of bits of a nonnegative integer; 0 for zero.
long Bits(mpz_ptr n) { return mpz_sgn(n) == 0 ? 0 : static_cast<long>(mpz_sizeinbase(n, 2)); }

// num / den (both positive) rounded to nearest even in the format: significand × 2^exponent.
// False when the rounded value is past the format's range.
bool Round(mpz_ptr num, mpz_ptr den, const Format& format, mpz_ptr significand, long& exponent) {
    // num / den lies in (2^(a-b-1), 2^(a-b+1)); start so that the quotient has p or p + 1 bits.
    exponent = Bits(num) - Bits(den) - format.precision;
    Integer scaledNum, scaledDen, remainder;
    for (;;) {
        if (exponent < format.lowestBit) exponent = format.lowestBit;
        mpz_set(scaledNum, num);
        mpz_set(scaledDen, den);
        if (exponent < 0) {
            mpz_mul_2exp(scaledNum, scaledNum, static_cast<mp_bitcnt_t>(-exponent));
        } else {
            mpz_mul_2exp(scaledDen, scaledDen, static_cast<mp_bitcnt_t>(exponent));
        }
        mpz_tdiv_qr(significand, remainder, scaledNum, scaledDen);
        if (Bits(significand) <= format.precision) break;
        ++exponent;
    }
    mpz_mul_2exp(remainder, remainder, 1);
    const int half = mpz_cmp(remainder, scaledDen);
    if (half > 0 || (half == 0 && mpz_odd_p(significand))) mpz_add_ui(significand, significand, 1);
    if (Bits(significand) > format.precision) {
        mpz_tdiv_q_2exp(significand, significand, 1);
        ++exponent;
    }
    return Bits(significand) + exponent <= format.rangeEnd;
}

// significand × 2^exponent as a fraction.
void AsFraction(mpz_ptr significand, long exponent, mpz_ptr num, mpz_ptr den) {
    mpz_set(num, significand);
    mpz_set_ui(den, 1);
    if (exponent >= 0) {
        mpz_mul_2exp(num, num, static_cast<mp_bitcnt_t>(exponent));
    } else {
        mpz_mul_2exp(den, den, static_cast<mp_bitcnt_t>(-exponent));
    }
}

}  // namespace

TwiceRounded RoundTwice(std::string_view digits, long long scale) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return {};
    Integer whole, num, den, significand;
    mpz_set_str(whole, std::string(digits.substr(first)).c_str(), 10);
    long exponent = 0;

    mpz_set_ui(den, 1);
    if (!Round(whole, den, kExtended, significand, exponent)) {
        return {TwiceRounded::Kind::Past80BitRange};
    }

    if (scale >= 0) {
        mpz_ui_pow_ui(num, 10, static_cast<unsigned long>(scale));
        mpz_mul(num, num, whole);
    } else {
        mpz_set(num, whole);
        mpz_ui_pow_ui(den, 10, static_cast<unsigned long>(-scale));
    }
    if (!Round(num, den, kExtended, significand, exponent)) {
        return {TwiceRounded::Kind::Past80BitRange};
    }
    if (Bits(significand) == 0) return {};

    AsFraction(significand, exponent, num, den);
    if (!Round(num, den, kBinary64, significand, exponent)) {
        return {TwiceRounded::Kind::Past64BitRange};
    }
    // At most 53 bits, within binary64's exponents: both steps are exact.
    return {TwiceRounded::Kind::Value,
            std::ldexp(mpz_get_d(significand), static_cast<int>(exponent))};
}

}  // namespace fuzzref
