#include "chart/power_of_ten.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace chart {
namespace {

// A whole number in base 2^32, its least significant limb first, with no leading zero limb.
using Whole = std::vector<std::uint32_t>;

Whole FivePower(int n) {
    Whole power{1};
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : power) {
            const std::uint64_t product = std::uint64_t{limb} * 5 + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) power.push_back(static_cast<std::uint32_t>(carry));
    }
    return power;
}

int BitLength(const Whole& w) {
    int length = 32 * static_cast<int>(w.size() - 1);
    for (std::uint32_t top = w.back(); top != 0; top >>= 1) ++length;
    return length;
}

bool BitAt(const Whole& w, int i) { return i >= 0 && ((w[i / 32] >> (i % 32)) & 1) != 0; }

void Double(Whole& w) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : w) {
        const std::uint32_t next = limb >> 31;
        limb = (limb << 1) | carry;
        carry = next;
    }
    if (carry != 0) w.push_back(carry);
}

bool NotBelow(const Whole& a, const Whole& b) {
    if (a.size() != b.size()) return a.size() > b.size();
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] > b[i];
    }
    return true;
}

// a - b, for a >= b.
void Subtract(Whole& a, const Whole& b) {
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t subtrahend = std::uint64_t{i < b.size() ? b[i] : 0} + borrow;
        borrow = a[i] < subtrahend ? 1 : 0;
        a[i] = static_cast<std::uint32_t>(a[i] - subtrahend);
    }
    while (a.size() > 1 && a.back() == 0) a.pop_back();
}

// bits × 2^exponent, where the last of `bits` is one place below the result's last and `sticky`
// says whether anything nonzero lies below that: rounded to nearest, ties to even, and scaled,
// which is exact, since the rounded bits are at most 2^53.
double Rounded(std::uint64_t bits, bool sticky, int exponent) {
    const bool half = (bits & 1) != 0;
    bits >>= 1;
    if (half && (sticky || (bits & 1) != 0)) ++bits;
    return std::ldexp(static_cast<double>(bits), exponent + 1);
}

}  // namespace

double PowerOfTen(int n) {
    // 10^309 is past the largest double by more than half a unit in the last place, and 10^-324
    // is below half the smallest subnormal, 2^-1075.
    if (n >= 309) return HUGE_VAL;
    if (n <= -324) return 0.0;
    // 10^n = 5^n × 2^n: only the power of five needs rounding.
    const Whole five = FivePower(std::abs(n));
    const int length = BitLength(five);  // 2^(length-1) <= 5^|n| < 2^length
    if (n >= 0) {
        // The leading 53 bits of 5^n and one more, the rest sticky.
        std::uint64_t bits = 0;
        for (int i = length - 1; i >= length - 54; --i) bits = (bits << 1) | BitAt(five, i);
        bool sticky = false;
        for (int i = length - 55; i >= 0 && !sticky; --i) sticky = BitAt(five, i);
        return Rounded(bits, sticky, n + length - 54);
    }
    // 1 / 5^|n| by long division, one binary place at a time: its first nonzero place is
    // 2^-length, so 10^n leads at 2^(n-length). A normal double keeps 53 places from there, a
    // subnormal those down to 2^-1074; one more place and the remainder decide the rounding.
    const int lead = n - length;
    const int places = lead >= -1022 ? 53 : lead + 1075;
    std::uint64_t bits = 0;
    Whole remainder{1};
    for (int place = 1; place <= length + places; ++place) {
        Double(remainder);
        const bool bit = NotBelow(remainder, five);
        if (bit) Subtract(remainder, five);
        if (place >= length) bits = (bits << 1) | bit;
    }
    const bool sticky = !(remainder.size() == 1 && remainder[0] == 0);
    return Rounded(bits, sticky, n - length - places);
}

}  // namespace chart
