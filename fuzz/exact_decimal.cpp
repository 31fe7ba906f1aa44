/*
 * Splits the binary64 into an integer significand and a power of two, and turns that into one GMP
 * integer whose decimal digits are the value's own. The decimal point is then placed by how many
 * powers of ten were multiplied in.
 */
#include "fuzz/exact_decimal.h"

#include <gmpxx.h>

#include <cstdint>

#include "numtext/double_bits.h"

namespace fuzzref {

ExactDecimal ExpandExactly(double value) {
    const auto bits = numtext::DoubleBits(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // of the significand's last bit, for subnormals
    if (biased != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }

    mpz_class whole;
    mpz_import(whole.get_mpz_t(), 1, -1, sizeof significand, 0, 0, &significand);
    int fractionDigits = 0;
    if (exponent >= 0) {
        whole <<= static_cast<mp_bitcnt_t>(exponent);
    } else {
        // m × 2^q = m × 5^-q × 10^q.
        mpz_class five;
        mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-exponent));
        whole *= five;
        fractionDigits = -exponent;
    }

    std::string digits = whole.get_str(10);
    // For 0.5 (significand 2^52, exponent -53): whole = 2^52 × 5^53 = 5 × 10^52, which has 53
    // digits, so point = 0 and digits = "5", read as 0.5.
    const int point = static_cast<int>(digits.size()) - fractionDigits;
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, point};
}

}  // namespace fuzzref
