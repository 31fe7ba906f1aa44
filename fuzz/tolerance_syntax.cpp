/*
 * Scans the text once with the cursor `at`, through optional blanks, a sign, integer digits, the
 * mark and fraction digits, an exponent and trailing blanks. The text matches only if the cursor
 * ends at its end.
 */
#include "fuzz/tolerance_syntax.h"

#include <cstddef>

namespace fuzzref {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<ToleranceSyntax> ReadToleranceSyntax(std::string_view text, char mark) {
    ToleranceSyntax syntax;
    std::size_t at = 0;
    const auto is = [&](char c) { return at < text.size() && text[at] == c; };
    const auto digit = [&] { return at < text.size() && IsDigit(text[at]); };

    while (is(' ')) ++at;
    if (is('+') || is('-')) syntax.negative = text[at++] == '-';

    // A lone mark counts as a number, so "." under mark '.' is read, with empty digits.
    bool sawNumber = false;
    for (; digit(); ++at, sawNumber = true) syntax.digits += text[at];
    if (is(mark)) {
        ++at;
        sawNumber = true;
        for (; digit(); ++at, ++syntax.fractionDigits) syntax.digits += text[at];
    }
    if (!sawNumber) return std::nullopt;

    if (is('E') || is('e')) {
        ++at;
        bool negativeExponent = false;
        if (is('+') || is('-')) negativeExponent = text[at++] == '-';
        int value = 0;
        // An E with no digits after it leaves the exponent 0 and is accepted.
        for (; digit() && value < 500; ++at) value = value * 10 + (text[at] - '0');
        syntax.exponent = negativeExponent ? -value : value;
    }

    while (is(' ')) ++at;
    if (at != text.size()) return std::nullopt;
    return syntax;
}

}  // namespace fuzzref
