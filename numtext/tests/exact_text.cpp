/*
 * Builds the exact decimal text of a sum of a × 2^power terms with GMP integers. Every term is
 * shifted onto a common integer over 2^shift and multiplied by 5^shift, so the sum counts units of
 * 10^-shift. The point goes shift digits from the right.
 */
#include "exact_text.h"

#include <gmpxx.h>

#include <algorithm>

namespace numtext::testing {

std::string ExactText(const std::vector<PowerTerm>& terms) {
    // Everything as an integer N over 2^shift, then N × 5^shift over 10^shift.
    int shift = 0;
    for (const PowerTerm& term : terms) shift = std::max(shift, -term.power);
    mpz_class sum;
    for (const PowerTerm& term : terms) {
        mpz_class a;
        mpz_import(a.get_mpz_t(), 1, -1, sizeof term.a, 0, 0, &term.a);
        sum += a << static_cast<mp_bitcnt_t>(term.power + shift);
    }
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(shift));
    sum *= five;

    std::string digits = sum.get_str(10);
    if (shift == 0) return digits;
    const std::size_t fraction = static_cast<std::size_t>(shift);
    // Pads with zeros to keep an integer digit: one term 1 × 2^-2 gives shift 2 and sum 25, padded
    // to "025" and written "0.25".
    if (digits.size() <= fraction) digits = std::string(fraction + 1 - digits.size(), '0') + digits;
    const std::size_t integer = digits.size() - fraction;
    return digits.substr(0, integer) + "." + digits.substr(integer);
}

}  // namespace numtext::testing
