#include "fuzz/exact_rounding.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace fuzzref {

namespace {

struct Format {
    long precision;  // bits of the significand
    long lowestBit;  // the exponent of the smallest subnormal
    long rangeEnd;   // the first power of two past the finite values
};

constexpr Format kExtended{64, -16445, 16384};
constexpr Format kBinary64{53, -1074, 1024};

// The number of bits of a nonnegative integer; 0 for zero.
long Bits(const mpz_class& n) {
    return n == 0 ? 0 : static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2));
}

// A value of a binary format: significand × 2^exponent.
struct Binary {
    mpz_class significand;
    long exponent = 0;
};

// num / den (both positive) rounded to nearest even in the format; nothing when the rounded
// value is past the format's range.
std::optional<Binary> Round(const mpz_class& num, const mpz_class& den, const Format& format) {
    // num / den lies in (2^(a-b-1), 2^(a-b+1)); start so that the quotient has p or p + 1 bits.
    Binary rounded;
    rounded.exponent = Bits(num) - Bits(den) - format.precision;
    mpz_class scaledNum, scaledDen, remainder;
    for (;;) {
        if (rounded.exponent < format.lowestBit) rounded.exponent = format.lowestBit;
        scaledNum = num;
        scaledDen = den;
        const auto shift = static_cast<mp_bitcnt_t>(std::labs(rounded.exponent));
        (rounded.exponent < 0 ? scaledNum : scaledDen) <<= shift;
        mpz_tdiv_qr(rounded.significand.get_mpz_t(), remainder.get_mpz_t(), scaledNum.get_mpz_t(),
                    scaledDen.get_mpz_t());
        if (Bits(rounded.significand) <= format.precision) break;
        ++rounded.exponent;
    }
    const int half = cmp(2 * remainder, scaledDen);
    if (half > 0 || (half == 0 && mpz_odd_p(rounded.significand.get_mpz_t()))) {
        ++rounded.significand;
    }
    if (Bits(rounded.significand) > format.precision) {
        rounded.significand >>= 1;
        ++rounded.exponent;
    }
    if (Bits(rounded.significand) + rounded.exponent > format.rangeEnd) return std::nullopt;
    return rounded;
}

}  // namespace

TwiceRounded RoundTwice(std::string_view digits, long long scale) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return {};
    const mpz_class whole(std::string(digits.substr(first)), 10);
    if (!Round(whole, 1, kExtended)) return {TwiceRounded::Kind::Past80BitRange};

    mpz_class num = whole;
    mpz_class den = 1;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::llabs(scale)));
    (scale >= 0 ? num : den) *= power;
    const std::optional<Binary> extended = Round(num, den, kExtended);
    if (!extended) return {TwiceRounded::Kind::Past80BitRange};

    num = extended->significand;
    den = 1;
    const auto shift = static_cast<mp_bitcnt_t>(std::labs(extended->exponent));
    (extended->exponent >= 0 ? num : den) <<= shift;
    const std::optional<Binary> binary64 = Round(num, den, kBinary64);
    if (!binary64) return {TwiceRounded::Kind::Past64BitRange};
    // At most 53 bits, within binary64's exponents: both steps are exact.
    return {TwiceRounded::Kind::Value,
            std::ldexp(binary64->significand.get_d(), static_cast<int>(binary64->exponent))};
}

}  // namespace fuzzref
