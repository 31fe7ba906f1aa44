#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuzzref {

// What the tolerance grammar reads from a text: the sign, every digit of the integer and the
// fraction in order, how many of them are fraction digits, and the signed exponent after E or e.
struct ToleranceSyntax {
    bool negative = false;
    std::string digits;
    long long fractionDigits = 0;
    int exponent = 0;
};

// Reads the text by the grammar alone (blanks are code 32 only; the exponent's digits are read
// until their value reaches 500, and any digit after that leaves the text unread), and gives
// nothing for a text off it. Knows nothing of ranges: the value may still be out of bounds.
std::optional<ToleranceSyntax> ReadToleranceSyntax(std::string_view text, char mark);

}  // namespace fuzzref
