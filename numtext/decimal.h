#pragma once

#include <cstdint>
#include <string_view>

namespace numtext::detail {

// An exact decimal number for the conversions between text and binary: 0.d1 d2 ... dn × 10^point
// with d1 != 0 (no digits at all is zero), plus a flag that says digits past dn were dropped and
// not all of them were zero, so the true value lies a little above the digits kept.
//
// Multiplying by a power of two (ShiftLeft) is exact: it only adds digits at the top. Dividing by
// one (ShiftRight) adds digits at the bottom; those past the capacity are dropped into the flag.
// The callers show why that never changes a rounding they decide (see parse_tolerance.cpp and
// eighteen_digits.cpp).
class Decimal {
public:
    // The number of digits kept. A parsed text keeps 5000 significant digits; left shifts grow a
    // value below 2^64 by at most 20 integer digits plus the 330 leading zeros of the smallest
    // fraction that the parser converts, so multiplication never needs to drop a digit.
    static constexpr int kCapacity = 5400;

    Decimal() = default;
    explicit Decimal(std::uint64_t integer);

    // The value 0.<head><tail> × 10^point, where head and tail hold '0' to '9' (a number's
    // integer and fraction digits) and the first of them is nonzero. At most `keep` digits are
    // stored; the rest only set the flag when one of them is nonzero. Linear in their length.
    void Assign(std::string_view head, std::string_view tail, int point, int keep);

    // The decimal exponent: the value lies in [10^(point-1), 10^point).
    int Point() const { return point_; }

    // × 2^bits, exact.
    void ShiftLeft(int bits);
    // ÷ 2^bits; digits beyond the capacity go into the flag.
    void ShiftRight(int bits);
    // × 10^exponent, exact.
    void ScaleByPowerOfTen(int exponent) { point_ += exponent; }

    // The integer part; requires Point() <= 38 so that it fits.
    unsigned __int128 IntegerPart() const;
    // Whether rounding to an integer, to nearest with ties to even, goes up from IntegerPart().
    // A fraction that reads exactly one half but had nonzero digits dropped is above one half.
    bool RoundsUp() const;

private:
    // The largest power of two per pass that keeps every intermediate below 2^64.
    static constexpr int kMaxBitsPerPass = 60;

    void MultiplyByPowerOfTwo(int bits);
    void DivideByPowerOfTwo(int bits);
    void Trim();

    std::uint8_t digits_[kCapacity];  // only the first count_ are meaningful
    int count_ = 0;
    int point_ = 0;
    bool truncated_ = false;
};

}  // namespace numtext::detail
