#include "fuzz/exact_decimal.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace fuzzref {

namespace {

// A natural number in base 10^9, least significant limb first.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // factor < 2^32, so limb × factor + carry stays below 10^9 × 2^32 + 2^32 < 2^64.
    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    void MultiplyByPower(std::uint32_t base, int exponent) {
        for (; exponent > 0; --exponent) Multiply(base);
    }

    std::string Decimal() const {
        std::string text;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            char group[9];
            std::uint32_t rest = *limb;
            for (int i = 8; i >= 0; --i) {
                group[i] = static_cast<char>('0' + rest % 10);
                rest /= 10;
            }
            text.append(group, 9);
        }
        const auto first = text.find_first_not_of('0');
        return first == std::string::npos ? "0" : text.substr(first);
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

}  // namespace

ExactDecimal ExpandExactly(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // of the significand's last bit, for subnormals
    if (biased != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }

    BigNatural whole(significand);
    int fractionDigits = 0;
    if (exponent >= 0) {
        whole.MultiplyByPower(2, exponent);
    } else {
        // m × 2^q = m × 5^-q × 10^q.
        whole.MultiplyByPower(5, -exponent);
        fractionDigits = -exponent;
    }

    std::string digits = whole.Decimal();
    const int point = static_cast<int>(digits.size()) - fractionDigits;
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, point};
}

}  // namespace fuzzref
