#include "exact_text.h"

#include <algorithm>

namespace numtext::testing {
namespace {

constexpr std::uint32_t kBase = 1'000'000'000;
using Big = std::vector<std::uint32_t>;  // least significant limb first

Big FromInteger(std::uint64_t n) {
    Big big;
    for (; n != 0; n /= kBase) big.push_back(static_cast<std::uint32_t>(n % kBase));
    return big;
}

void Multiply(Big& big, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : big) {
        const std::uint64_t n = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(n % kBase);
        carry = n / kBase;
    }
    for (; carry != 0; carry /= kBase) big.push_back(static_cast<std::uint32_t>(carry % kBase));
}

void MultiplyByPower(Big& big, std::uint32_t base, int exponent, int chunk) {
    std::uint32_t step = 1;
    for (int i = 0; i < chunk; ++i) step *= base;
    for (; exponent >= chunk; exponent -= chunk) Multiply(big, step);
    for (; exponent > 0; --exponent) Multiply(big, base);
}

void Add(Big& sum, const Big& term) {
    sum.resize(std::max(sum.size(), term.size()) + 1, 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const std::uint32_t n = sum[i] + (i < term.size() ? term[i] : 0) + carry;
        sum[i] = n % kBase;
        carry = n / kBase;
    }
    while (!sum.empty() && sum.back() == 0) sum.pop_back();
}

std::string ToText(const Big& big) {
    if (big.empty()) return "0";
    std::string text = std::to_string(big.back());
    for (std::size_t i = big.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(big[i]);
        text += std::string(9 - limb.size(), '0') + limb;
    }
    return text;
}

}  // namespace

std::string ExactText(const std::vector<PowerTerm>& terms) {
    // Everything as an integer N over 2^shift, then N × 5^shift over 10^shift.
    int shift = 0;
    for (const PowerTerm& term : terms) shift = std::max(shift, -term.power);
    Big sum;
    for (const PowerTerm& term : terms) {
        Big big = FromInteger(term.a);
        MultiplyByPower(big, 2, term.power + shift, 29);
        Add(sum, big);
    }
    MultiplyByPower(sum, 5, shift, 13);

    std::string digits = ToText(sum);
    if (shift == 0) return digits;
    const std::size_t fraction = static_cast<std::size_t>(shift);
    if (digits.size() <= fraction) digits = std::string(fraction + 1 - digits.size(), '0') + digits;
    const std::size_t integer = digits.size() - fraction;
    return digits.substr(0, integer) + "." + digits.substr(integer);
}

}  // namespace numtext::testing
