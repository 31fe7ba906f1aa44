#include "numtext/parse_tolerance.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "numtext/decimal_mark.h"
#include "numtext/errors.h"
#include "numtext/mpfr_extended.h"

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
    bool hasMark = false;
    if (at(mark)) {
        hasMark = true;
        ++i;
        number.fraction = digits();
    }
    if (number.integer.empty() && !hasMark) return std::nullopt;

    if (at('E') || at('e')) {
        ++i;
        bool negativeExponent = false;
        if (at('+') || at('-')) negativeExponent = text[i++] == '-';
        // Reading stops once the exponent reaches 500, so it never exceeds 4999; a digit left
        // unread makes the text fail below.
        int v = 0;
        while (v < 500 && i < text.size() && IsDigit(text[i])) v = v * 10 + (text[i++] - '0');
        number.exponent = negativeExponent ? -v : v;
    }
    while (at(' ')) ++i;
    if (i != text.size()) return std::nullopt;
    return number;
}

// All the digits of a text read as one whole number, without its leading zeros: its digits are
// those of `integer` followed by those of `fraction`. Scaled by 10^scale it is the text's value.
struct WholeNumber {
    std::string_view integer;
    std::string_view fraction;
    std::int64_t scale = 0;  // texts of megabytes put it far out of int range

    std::size_t Digits() const { return integer.size() + fraction.size(); }
};

WholeNumber Whole(const Number& number) {
    WholeNumber whole;
    whole.scale = number.exponent - static_cast<std::int64_t>(number.fraction.size());
    if (const std::size_t first = number.integer.find_first_not_of('0');
        first != std::string_view::npos) {
        whole.integer = number.integer.substr(first);
        whole.fraction = number.fraction;
    } else if (const std::size_t firstInFraction = number.fraction.find_first_not_of('0');
               firstInFraction != std::string_view::npos) {
        whole.fraction = number.fraction.substr(firstInFraction);
    }
    return whole;
}

// The 80-bit range ends at its largest finite value plus half an ulp, (2^64 - 1/2) × 2^16320,
// about 1.19 × 10^4932: every whole number of fewer digits than this lies within it, every one of
// more lies past it.
constexpr std::size_t kRangeDigits = 4933;
// A value below 10^-4960 is less than half the smallest 80-bit subnormal, 2^-16445, and rounds to
// zero; cutting it off here keeps the powers of ten small, however many zeros a fraction has.
constexpr std::int64_t kZeroDecade = -4960;

// The whole number as a GMP integer, built from the digits' values: no text conversion of the C
// library, GMP or MPFR takes part, since those consult the process locale (for blanks, or, in
// mpfr_strtofr, for the decimal point).
mpz_class Integer(const WholeNumber& whole) {
    std::string values;
    values.reserve(whole.Digits());
    for (const std::string_view digits : {whole.integer, whole.fraction}) {
        for (const char digit : digits) values += static_cast<char>(digit - '0');
    }
    // Each limb takes more than 3 × GMP_NUMB_BITS / 10 digits, since log2(10) < 10/3; mpn_set_str
    // asks for one limb more than the number needs.
    const auto room = static_cast<mp_size_t>(values.size() * 10 / (3 * GMP_NUMB_BITS) + 2);
    mpz_class integer;
    mp_limb_t* limbs = mpz_limbs_write(integer.get_mpz_t(), room);
    mpz_limbs_finish(integer.get_mpz_t(),
                     mpn_set_str(limbs, reinterpret_cast<const unsigned char*>(values.data()),
                                 values.size(), 10));
    return integer;
}

// whole × 10^scale, exactly, rounded once into the 80-bit format; false when that is past its
// range.
bool RoundToExtended(mpfr_ptr result, const mpz_class& whole, std::int64_t scale) {
    mpq_class value;
    if (scale >= 0) {
        mpz_ui_pow_ui(value.get_num_mpz_t(), 10, static_cast<unsigned long>(scale));
        value.get_num() *= whole;
    } else {
        value.get_num() = whole;
        mpz_ui_pow_ui(value.get_den_mpz_t(), 10, static_cast<unsigned long>(-scale));
    }
    const detail::ExtendedRange range;
    const int ternary = mpfr_set_q(result, value.get_mpq_t(), MPFR_RNDN);
    mpfr_subnormalize(result, ternary, MPFR_RNDN);
    return !mpfr_inf_p(result);
}

}  // namespace

double ParseTolerance(std::string_view text) {
    const auto reject = [text]() {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "'" + std::string.
        std::string message = "'";
        message += text;
        message += "' is not a valid floating point value";
        return EConvertError(std::move(message));
    };
    const std::optional<Number> number = Scan(text, DecimalMark);
    if (!number) throw reject();
    const double zero = number->negative ? -0.0 : 0.0;

    // Both the whole number of all the digits and the value it scales to must lie within the
    // 80-bit range. Counting the digits decides the first for all but whole numbers of exactly
    // kRangeDigits, and bounds what MPFR is given, however long the text.
    const WholeNumber whole = Whole(*number);
    if (whole.Digits() > kRangeDigits) throw reject();
    if (whole.Digits() == 0) return zero;
    const mpz_class digits = Integer(whole);
    detail::MpfrExtended value;
    if (whole.Digits() == kRangeDigits && !RoundToExtended(value, digits, 0)) throw reject();

    if (static_cast<std::int64_t>(whole.Digits()) + whole.scale < kZeroDecade) return zero;
    if (!RoundToExtended(value, digits, whole.scale)) throw reject();

    // To nearest binary64, ties to even, subnormals included; infinite from DBL_MAX plus half its
    // ulp on.
    const double magnitude = mpfr_get_d(value, MPFR_RNDN);
    if (std::isinf(magnitude)) throw EOverflow("Floating point overflow");
    return number->negative ? -magnitude : magnitude;
}

}  // namespace numtext
