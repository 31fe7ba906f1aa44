#include "numtext/format_number.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "numtext/decimal_digits.h"
#include "numtext/decimal_mark.h"

namespace numtext {

std::string FormatNumber(const Extended& value) {
    const ExtendedParts parts = value.Parts();
    switch (parts.kind) {
        case ExtendedParts::Kind::Zero:
            return "0";
        // The program never passes these; they get a text rather than a failure.
        case ExtendedParts::Kind::NaN:
            return "NAN";
        case ExtendedParts::Kind::Infinity:
            return parts.negative ? "-INF" : "INF";
        case ExtendedParts::Kind::Finite:
            break;
    }

    // Rounded twice on purpose: to 18 digits (ties to even), then to 15 by the 16th digit alone,
    // so a 16th digit 5 followed by rounded-away zeros goes up even when the exact value lay
    // below the midpoint.
    const detail::EighteenDigits eighteen = detail::RoundTo18Digits(value);
    constexpr std::uint64_t kTenTo14 = 100'000'000'000'000;
    std::uint64_t digits15 = eighteen.digits / 1000;
    int exponent = eighteen.exponent;
    if (eighteen.digits / 100 % 10 >= 5) ++digits15;
    if (digits15 == 10 * kTenTo14) {
        digits15 = kTenTo14;
        ++exponent;
    }

    char buffer[16];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, digits15).ptr;
    while (end[-1] == '0') --end;
    const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    const int n = static_cast<int>(digits.size());

    // The value is 0.<digits> × 10^exponent.
    std::string text = parts.negative ? "-" : "";
    if (exponent > 15 || exponent < -3) {
        text += digits[0];
        if (n > 1) {
            text += DecimalMark;
            text += digits.substr(1);
        }
        text += 'E';
        if (exponent - 1 < 0) text += '-';
        char power[8];
        text.append(power, std::to_chars(power, power + sizeof power, std::abs(exponent - 1)).ptr);
    } else if (exponent <= 0) {
        text += '0';
        text += DecimalMark;
        text.append(static_cast<std::size_t>(-exponent), '0');
        text += digits;
    } else if (n <= exponent) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent - n), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(exponent));
        text += DecimalMark;
        text += digits.substr(static_cast<std::size_t>(exponent));
    }
    return text;
}

}  // namespace numtext
