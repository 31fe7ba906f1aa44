#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace numtext::testing {

// What ParseTolerance did with a text: the bits of its value, or the error it raised.
struct ParseOutcome {
    enum class Kind { Value, ConvertError, Overflow };
    Kind kind = Kind::Value;
    std::uint64_t bits = 0;
    std::string message;

    static ParseOutcome Of(double value);
    static ParseOutcome ConvertErrorFor(std::string_view text);
    static ParseOutcome OverflowError();

    bool operator==(const ParseOutcome&) const = default;
};

ParseOutcome Parse(std::string_view text);

// The text with blanks kept and other control bytes, quotes and bytes above 126 escaped, for
// test names and failure messages.
std::string Printable(std::string_view text);

std::ostream& operator<<(std::ostream& out, const ParseOutcome& outcome);

}  // namespace numtext::testing
