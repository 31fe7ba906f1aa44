#include "numtext/parse_tolerance.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "numtext/decimal.h"
#include "numtext/decimal_mark.h"
#include "numtext/errors.h"

namespace numtext {
namespace {

// A text that passed the grammar: sign, the digits before and after the mark, the exponent.
struct Number {
    bool negative = false;
    std::string_view integer;
    std::string_view fraction;
    int exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Number> Scan(std::string_view text, char mark) {
    std::size_t i = 0;
    const auto at = [&](char c) { return i < text.size() && text[i] == c; };
    const auto digits = [&] {
        const std::size_t begin = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return text.substr(begin, i - begin);
    };

    Number number;
    while (at(' ')) ++i;
    if (at('+') || at('-')) number.negative = text[i++] == '-';
    number.integer = digits();
    bool has_mark = false;
    if (at(mark)) {
        has_mark = true;
        ++i;
        number.fraction = digits();
    }
    if (number.integer.empty() && !has_mark) return std::nullopt;

    if (at('E') || at('e')) {
        ++i;
        bool negative_exponent = false;
        if (at('+') || at('-')) negative_exponent = text[i++] == '-';
        // Reading stops once the exponent reaches 500, so it never exceeds 4999; a digit left
        // unread makes the text fail below.
        int v = 0;
        while (v < 500 && i < text.size() && IsDigit(text[i])) v = v * 10 + (text[i++] - '0');
        number.exponent = negative_exponent ? -v : v;
    }
    while (at(' ')) ++i;
    if (i != text.size()) return std::nullopt;
    return number;
}

// An 80-bit magnitude: significand × 2^exponent with the significand in [2^63, 2^64), or zero
// when the significand is 0.
struct Extended {
    std::uint64_t significand = 0;
    int exponent = 0;
};

constexpr int kKeptDigits = 5000;
// (2^64 - 1) × 2^16320 is the largest finite 80-bit value.
constexpr int kMaxExtendedExponent = 16320;

int TopBit(unsigned __int128 n) {
    const auto high = static_cast<std::uint64_t>(n >> 64);
    const auto low = static_cast<std::uint64_t>(n);
    return high != 0 ? 63 + static_cast<int>(std::bit_width(high))
                     : static_cast<int>(std::bit_width(low)) - 1;
}

// The exact value of the digits, rounded to nearest even in the 80-bit format; nullopt when that
// rounds past the largest finite 80-bit value.
//
// The decimal is brought into [2^63, 2^64) by exact shifts, and the 64-bit integer part is
// rounded by its fraction. Why the digits that the decimal drops never change that rounding:
// - Values of 10^4933 or more are past the range, values below 10^-331 round to at most
//   2^-1099 and so to binary64 zero; neither is converted. An 80-bit subnormal (below 2^-16382)
//   is never formed.
// - A value of 2^63 or more is only divided. All it drops, the digits past the first 5000 of the
//   text and those that a division pushes past the buffer, lies in the fraction, since the
//   integer part has at most 4933 digits. Dropping fraction digits below the first changes
//   neither floor(2y) nor whether 2y is an integer, and both survive further divisions by
//   powers of two (floor(floor(z) / 2^k) = floor(z / 2^k)); they are all that the rounding
//   reads, with the flag standing for a nonzero remainder.
// - A value below 2^63 is only multiplied, exactly, by 2^s with s <= 1163 (it is at least
//   10^-331 > 2^-1100); only the text's digits past the first 5000 are lost. Those lie below
//   10^-4981, while the rounding compares against multiples of 2^-(s+1), which are multiples
//   of 10^-(s+1); no such multiple lies strictly between the digits kept and the true value,
//   so the kept digits and the flag round as the true value does. The buffer needs 20 integer
//   digits plus at most 5000 + 330 fraction digits for that, within its capacity.
// The 80-bit range ends at max + half an ulp, an integer of 4933 digits, and the binary64
// decisions read the 80-bit value; both are thus decided exactly.
std::optional<Extended> RoundToExtended(const Number& number) {
    std::string_view head;
    std::string_view tail;
    std::int64_t point = 0;  // texts of megabytes put it far out of int range
    if (const std::size_t first = number.integer.find_first_not_of('0');
        first != std::string_view::npos) {
        head = number.integer.substr(first);
        tail = number.fraction;
        point = static_cast<std::int64_t>(head.size());
    } else if (const std::size_t first_in_fraction = number.fraction.find_first_not_of('0');
               first_in_fraction != std::string_view::npos) {
        head = number.fraction.substr(first_in_fraction);
        point = -static_cast<std::int64_t>(first_in_fraction);
    } else {
        return Extended{};
    }
    point += number.exponent;
    if (point > 4933) return std::nullopt;
    if (point < -330) return Extended{};

    detail::Decimal decimal;
    decimal.Assign(head, tail, static_cast<int>(point), kKeptDigits);
    int exponent = 0;
    while (decimal.Point() > 38) {
        decimal.ShiftRight(60);
        exponent += 60;
    }
    while (decimal.Point() <= 0) {
        decimal.ShiftLeft(60);
        exponent -= 60;
    }
    // Now 1 <= value < 10^38, and a divided value is still at least 2^63.
    const int top = TopBit(decimal.IntegerPart());
    if (top > 63) {
        decimal.ShiftRight(top - 63);
    } else {
        decimal.ShiftLeft(63 - top);
    }
    exponent += top - 63;

    Extended extended{static_cast<std::uint64_t>(decimal.IntegerPart()), exponent};
    if (decimal.RoundsUp() && ++extended.significand == 0) {
        extended.significand = std::uint64_t{1} << 63;
        ++extended.exponent;
    }
    if (extended.exponent > kMaxExtendedExponent) return std::nullopt;
    return extended;
}

}  // namespace

double ParseTolerance(std::string_view text) {
    const auto reject = [text]() {
        return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    };
    const std::optional<Number> number = Scan(text, DecimalMark);
    if (!number) throw reject();
    const std::optional<Extended> extended = RoundToExtended(*number);
    if (!extended) throw reject();

    double magnitude = 0.0;
    if (extended->significand != 0) {
        const long double value =
            std::ldexp(static_cast<long double>(extended->significand), extended->exponent);
        // DBL_MAX plus half its ulp, 2^1024 - 2^970, rounds to infinity (a tie goes to the even
        // 2^1024); everything below it rounds to a finite binary64. Checked before the
        // conversion, which would otherwise overflow.
        constexpr long double kBinary64Overflow = 0x1.fffffffffffff8p1023L;
        if (value >= kBinary64Overflow) throw EOverflow("Floating point overflow");
        // The conversion rounds to nearest with ties to even, subnormals included.
        magnitude = static_cast<double>(value);
    }
    return number->negative ? -magnitude : magnitude;
}

}  // namespace numtext
