#include "numtext/shortest_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <version>

#include "numtext/mpfr_extended.h"

namespace numtext {
namespace detail {
namespace {

// binary64 in MPFR's terms (0.1b...b × 2^e): 53 bits, 2^-1074 written as 0.1b × 2^-1073, and
// numbers below 2^1024 with e <= 1024. A 53-bit result rounded and then passed through
// mpfr_subnormalize within that range is exactly the double nearest to it, subnormals and
// overflow included.
constexpr mpfr_prec_t kDoublePrecision = 53;
constexpr mpfr_exp_t kDoubleMinExponent = -1073;
constexpr mpfr_exp_t kDoubleMaxExponent = 1024;

// 0.<digits> × 10^exponent.
struct Decimal {
    std::string digits;
    long exponent;
};

// The nearest decimal of `count` significant digits to x, ties to even.
Decimal Nearest(mpfr_ptr x, int count) {
    mpfr_exp_t exponent = 0;
    char* text =
        mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(count), x, MPFR_RNDN);
    Decimal decimal{text, static_cast<long>(exponent)};
    mpfr_free_str(text);
    return decimal;
}

// The double nearest to the decimal, as strtod would read it. The text has no decimal mark, so
// MPFR's reading does not depend on the locale's.
double Read(const Decimal& decimal) {
    const std::string text =
        decimal.digits + "e" +
        std::to_string(decimal.exponent - static_cast<long>(decimal.digits.size()));
    MpfrNumber y(kDoublePrecision);
    const int rounding = mpfr_strtofr(y, text.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(y, rounding, MPFR_RNDN);
    return mpfr_get_d(y, MPFR_RNDN);
}

// The decimal of as many digits one unit in the last place up or down. Below 10^k the digits
// step ten times finer: the one below 0.100 × 10^e is 0.999 × 10^(e-1).
Decimal Step(Decimal decimal, int direction) {
    std::string& digits = decimal.digits;
    std::size_t i = digits.size();
    if (direction > 0) {
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits[0] = '1';
            ++decimal.exponent;
        } else {
            ++digits[i - 1];
        }
    } else {
        while (i > 0 && digits[i - 1] == '0') digits[--i] = '9';
        --digits[i - 1];  // the leading digit is never 0
        if (digits[0] == '0') {
            digits.erase(0, 1);
            digits += '9';
            --decimal.exponent;
        }
    }
    return decimal;
}

// The fewest digits that read back as x > 0. The nearest decimal of each length is the one to
// take if any of that length reads back; if it does not, the only other that can is its
// neighbour on the other side of x, where the interval that reads back is wider (below a power of
// two it is half as wide as above).
Decimal Shortest(mpfr_ptr x, double value) {
    for (int count = 1;; ++count) {  // 17 digits always read back
        const Decimal nearest = Nearest(x, count);
        const double back = Read(nearest);
        if (back == value) return nearest;
        const Decimal other = Step(nearest, back > value ? -1 : 1);
        if (Read(other) == value) return other;
    }
}

}  // namespace

std::string ShortestTextByMpfr(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";

    const double magnitude = std::fabs(value);
    // Narrowing the range is safe: the only MPFR number that lives meanwhile holds a double.
    const MpfrRange range(kDoubleMinExponent, kDoubleMaxExponent);
    MpfrNumber x(kDoublePrecision);
    mpfr_set_d(x, magnitude, MPFR_RNDN);
    Decimal decimal = Shortest(x, magnitude);
    std::string& digits = decimal.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    // d.ddd × 10^scientific; each notation's length, the sign aside.
    const long count = static_cast<long>(digits.size());
    const long scientific = decimal.exponent - 1;
    const long scientificLength =
        count + (count > 1 ? 1 : 0) + 2 + (std::labs(scientific) >= 100 ? 3 : 2);
    const long fixedLength = scientific >= count - 1 ? scientific + 1
                             : scientific >= 0       ? count + 1
                                                     : count + 1 - scientific;
    if (fixedLength <= scientificLength) {
        if (scientific >= count - 1) {
            // A whole number: written with its exact digits, which are as many as the shortest
            // decimal's (fixed notation wins only up to 10^22, below which every power of ten is
            // a double).
            return sign + Nearest(x, static_cast<int>(scientific + 1)).digits;
        }
        if (scientific >= 0) {
            const auto point = static_cast<std::size_t>(scientific + 1);
            return sign + digits.substr(0, point) + "." + digits.substr(point);
        }
        return sign + "0." + std::string(static_cast<std::size_t>(-scientific - 1), '0') + digits;
    }
    std::string text = sign + digits[0];
    if (count > 1) text += "." + digits.substr(1);
    const std::string power = std::to_string(std::labs(scientific));
    return text + (scientific < 0 ? "e-" : "e+") + (power.size() < 2 ? "0" : "") + power;
}

}  // namespace detail

std::string ShortestText(double value) {
#if defined(__cpp_lib_to_chars)
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
#else
    return detail::ShortestTextByMpfr(value);
#endif
}

}  // namespace numtext
