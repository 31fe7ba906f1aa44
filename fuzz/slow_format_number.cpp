#include "fuzz/slow_format_number.h"

#include <cstddef>

#include "fuzz/exact_decimal.h"

namespace fuzzref {

namespace {

// Adds one unit in the last place of a digit string. A carry out of the first digit leaves "1"
// and zeros, one digit longer; the caller reads that as one decade higher.
void Increment(std::string& digits, int& point) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    ++point;
}

// To nearest, ties to even, from every digit of the exact expansion.
void RoundTo18(std::string& digits, int& point) {
    if (digits.size() <= 18) return;
    const char next = digits[18];
    const bool beyondHalf = digits.find_first_not_of('0', 19) != std::string::npos;
    const bool lastOdd = (digits[17] - '0') % 2 == 1;
    digits.resize(18);
    if (next > '5' || (next == '5' && (beyondHalf || lastOdd))) Increment(digits, point);
}

// By the 16th digit alone: the 17th and 18th are never looked at.
void CutTo15(std::string& digits, int& point) {
    if (digits.size() <= 15) return;
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) Increment(digits, point);
}

std::string Decimal(int value) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + value % 10));
        value /= 10;
    } while (value != 0);
    return text;
}

}  // namespace

std::string SlowFormatNumber(double value, char mark) {
    if (value == 0) return "0";
    ExactDecimal exact = ExpandExactly(value);
    std::string& digits = exact.digits;
    int& point = exact.point;
    RoundTo18(digits, point);
    CutTo15(digits, point);
    digits.erase(digits.find_last_not_of('0') + 1);
    const auto count = static_cast<int>(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (point > 15 || point < -3) {
        text += digits[0];
        if (count > 1) text += mark + digits.substr(1);
        const int shown = point - 1;
        text += shown < 0 ? "E-" : "E";
        text += Decimal(shown < 0 ? -shown : shown);
    } else if (point <= 0) {
        text += '0';
        text += mark;
        text.append(static_cast<std::size_t>(-point), '0');
        text += digits;
    } else if (count <= point) {
        text += digits;
        text.append(static_cast<std::size_t>(point - count), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(point));
        text += mark;
        text += digits.substr(static_cast<std::size_t>(point));
    }
    return text;
}

}  // namespace fuzzref
