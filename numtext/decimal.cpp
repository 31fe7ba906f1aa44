#include "numtext/decimal.h"

#include <algorithm>
#include <cstring>

namespace numtext::detail {

Decimal::Decimal(std::uint64_t integer) {
    std::uint8_t reversed[20];
    int n = 0;
    for (; integer != 0; integer /= 10) reversed[n++] = static_cast<std::uint8_t>(integer % 10);
    for (int i = 0; i < n; ++i) digits_[i] = reversed[n - 1 - i];
    count_ = n;
    point_ = n;
    Trim();
}

void Decimal::Assign(std::string_view head, std::string_view tail, int point, int keep) {
    keep = std::clamp(keep, 0, kCapacity);
    count_ = 0;
    point_ = point;
    truncated_ = false;
    for (std::string_view piece : {head, tail}) {
        const std::size_t room = static_cast<std::size_t>(keep - count_);
        const std::size_t stored = std::min(room, piece.size());
        for (std::size_t i = 0; i < stored; ++i) {
            digits_[count_++] = static_cast<std::uint8_t>(piece[i] - '0');
        }
        if (piece.find_first_not_of('0', stored) != std::string_view::npos) truncated_ = true;
    }
    Trim();
}

void Decimal::ShiftLeft(int bits) {
    for (; bits > 0; bits -= kMaxBitsPerPass) {
        MultiplyByPowerOfTwo(std::min(bits, kMaxBitsPerPass));
    }
}

void Decimal::ShiftRight(int bits) {
    for (; bits > 0; bits -= kMaxBitsPerPass) {
        DivideByPowerOfTwo(std::min(bits, kMaxBitsPerPass));
    }
}

// Schoolbook multiplication from the last digit up. A digit times 2^60 plus the carry stays below
// 10 × 2^60 < 2^64, and the final carry is below 2^60 < 10^19, so the value gains at most 19
// digits at the top; the bottom digit stays where it was.
void Decimal::MultiplyByPowerOfTwo(int bits) {
    if (count_ == 0) return;
    constexpr int kMaxGrowth = 19;
    std::uint8_t product[kCapacity + kMaxGrowth];
    int begin = kCapacity + kMaxGrowth;
    std::uint64_t carry = 0;
    for (int i = count_ - 1; i >= 0; --i) {
        const std::uint64_t n = (std::uint64_t{digits_[i]} << bits) + carry;
        product[--begin] = static_cast<std::uint8_t>(n % 10);
        carry = n / 10;
    }
    for (; carry != 0; carry /= 10) product[--begin] = static_cast<std::uint8_t>(carry % 10);

    const int produced = kCapacity + kMaxGrowth - begin;
    point_ += produced - count_;
    // Never needed by the conversions (see kCapacity), but a value must not overrun the buffer.
    const int stored = std::min(produced, kCapacity);
    for (int i = stored; i < produced; ++i) {
        if (product[begin + i] != 0) truncated_ = true;
    }
    std::memcpy(digits_, product + begin, static_cast<std::size_t>(stored));
    count_ = stored;
    Trim();
}

// Long division from the first digit down, in place: the quotient's digits are written behind
// the digits still to be read. The remainder times 10 plus a digit stays below 10 × 2^60 < 2^64.
void Decimal::DivideByPowerOfTwo(int bits) {
    if (count_ == 0) return;
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    std::uint64_t n = 0;
    int read = 0;
    // Gather digits (zeros past the end) until the first quotient digit is nonzero.
    while ((n >> bits) == 0) {
        n = n * 10 + (read < count_ ? digits_[read] : 0);
        ++read;
    }
    point_ -= read - 1;

    int written = 0;
    for (; read < count_; ++read) {
        digits_[written++] = static_cast<std::uint8_t>(n >> bits);
        n = (n & mask) * 10 + digits_[read];
    }
    // Each remainder bit yields one more digit; what does not fit is folded into the flag.
    for (; n != 0; n = (n & mask) * 10) {
        if (written == kCapacity) {
            truncated_ = true;
            break;
        }
        digits_[written++] = static_cast<std::uint8_t>(n >> bits);
    }
    count_ = written;
    Trim();
}

unsigned __int128 Decimal::IntegerPart() const {
    unsigned __int128 integer = 0;
    for (int i = 0; i < point_; ++i) integer = integer * 10 + (i < count_ ? digits_[i] : 0);
    return integer;
}

bool Decimal::RoundsUp() const {
    // The fraction starts at digit index point_; below 0 it is less than 0.1.
    if (point_ < 0 || point_ >= count_) return false;
    const int first = digits_[point_];
    if (first != 5) return first > 5;
    // Trim() leaves no trailing zeros, so any later digit makes the fraction exceed one half.
    if (point_ + 1 < count_ || truncated_) return true;
    const int last_integer_digit = point_ > 0 ? digits_[point_ - 1] : 0;
    return last_integer_digit % 2 == 1;
}

void Decimal::Trim() {
    while (count_ > 0 && digits_[count_ - 1] == 0) --count_;
    if (count_ == 0) point_ = 0;
}

}  // namespace numtext::detail
