#include "numtext/format_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "numtext/decimal_digits.h"
#include "numtext/decimal_mark.h"

namespace numtext {
namespace {

constexpr int kFractionDigits = 3;

std::string Grouped(std::string_view integer) {
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) text += ThousandsSeparator;
        text += integer[i];
    }
    return text;
}

}  // namespace

std::string FormatValue(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    const detail::EighteenDigits eighteen = detail::RoundTo18Digits(value);
    char buffer[20];
    std::to_chars(buffer, buffer + sizeof buffer, eighteen.digits);
    // The digit of the rounded magnitude at the place of 10^power.
    const auto digitAt = [&](int power) {
        const int index = eighteen.exponent - 1 - power;
        return index >= 0 && index < 18 ? buffer[index] : '0';
    };

    // The integer digits (at least one) and the fraction to three places, then rounded half
    // away from zero by the fourth place of the 18-digit value.
    std::string kept;
    for (int power = std::max(eighteen.exponent, 1) - 1; power >= -kFractionDigits; --power) {
        kept += digitAt(power);
    }
    if (digitAt(-kFractionDigits - 1) >= '5') {
        auto it = kept.rbegin();
        for (; it != kept.rend() && *it == '9'; ++it) *it = '0';
        if (it == kept.rend()) {
            kept.insert(kept.begin(), '1');
        } else {
            ++*it;
        }
    }

    const bool nonzero = kept.find_first_not_of('0') != std::string::npos;
    const std::string_view all(kept);
    const std::string_view integer = all.substr(0, all.size() - kFractionDigits);
    std::string_view fraction = all.substr(all.size() - kFractionDigits);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);

    std::string text = std::signbit(value) && nonzero ? "-" : "";
    text += Grouped(integer);
    if (!fraction.empty()) {
        text += DecimalMark;
        text += fraction;
    }
    return text;
}

}  // namespace numtext
