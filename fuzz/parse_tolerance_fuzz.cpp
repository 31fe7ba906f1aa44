// Any bytes, read under both decimal marks, must give a finite binary64 (zero keeps the text's
// sign) or one of the two errors with its exact message. Beyond that contract the result is
// checked where it is fully determined: a text off the grammar must be rejected, and a text well
// inside the 80-bit range must give the exact decimal value rounded to 80 bits and then to
// binary64, which the C library's long double conversion provides independently.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/fuzz_failure.h"
#include "fuzz/tolerance_syntax.h"
#include "numtext/decimal_mark.h"
#include "numtext/errors.h"
#include "numtext/parse_tolerance.h"

namespace {

using fuzzref::Bits;
using fuzzref::Fail;

enum class Outcome { Value, Overflow, Rejected, Undecided };

struct Expected {
    Outcome outcome;
    double value = 0;
};

// What the text must give, from its syntax and an independent conversion of its digits.
Expected Expect(const std::optional<fuzzref::ToleranceSyntax>& syntax) {
    if (!syntax) return {Outcome::Rejected};
    const std::string_view all = syntax->digits;
    const auto first = all.find_first_not_of('0');
    const double zero = syntax->negative ? -0.0 : 0.0;
    if (first == std::string_view::npos) return {Outcome::Value, zero};

    // The digits read as one whole number, and the value, lie in [10^(n-1), 10^n) and
    // [10^(k-1), 10^k). The 80-bit range ends near 1.19 × 10^4932; close to that edge the
    // decision belongs to the exact comparison and is left to the program's own tests.
    const std::string_view significant = all.substr(first);
    const auto wholeDigits = static_cast<long long>(significant.size());
    const long long scale = syntax->exponent - syntax->fractionDigits;
    const long long decade = wholeDigits + scale;
    if (wholeDigits >= 4934 || decade >= 4934) return {Outcome::Rejected};
    if (wholeDigits >= 4932 || decade >= 4932) return {Outcome::Undecided};

    std::string normal(significant);
    normal += 'e';
    char exponent[24];
    normal.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, scale).ptr);
    long double extended = 0;
    const auto [end, error] =
        std::from_chars(normal.data(), normal.data() + normal.size(), extended);
    if (end != normal.data() + normal.size()) Fail("reference could not read", normal);
    // Out of range here can only be below the 80-bit normal range, which is zero in binary64.
    if (error == std::errc::result_out_of_range) return {Outcome::Value, zero};
    const auto rounded = static_cast<double>(extended);
    if (std::isinf(rounded)) return {Outcome::Overflow};
    return {Outcome::Value, syntax->negative ? -rounded : rounded};
}

std::string ConversionMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

void Check(std::string_view text, char mark) {
    numtext::DecimalMark = mark;
    const std::string shown = std::string("mark '") + mark + "', text '" + std::string(text) + "'";
    const Expected expected = Expect(fuzzref::ReadToleranceSyntax(text, mark));
    try {
        const double value = numtext::ParseTolerance(text);
        if (!std::isfinite(value)) Fail("not a finite value: " + Bits(value), shown);
        if (expected.outcome == Outcome::Undecided) return;
        if (expected.outcome != Outcome::Value) Fail("a value where an error was due", shown);
        if (Bits(value) != Bits(expected.value)) {
            Fail("gave " + Bits(value) + ", the exact rounding is " + Bits(expected.value), shown);
        }
    } catch (const numtext::EOverflow& error) {
        if (error.Message() != "Floating point overflow") Fail("overflow message", error.what());
        if (expected.outcome != Outcome::Overflow && expected.outcome != Outcome::Undecided) {
            Fail("EOverflow where none was due", shown);
        }
    } catch (const numtext::EConvertError& error) {
        if (error.Message() != ConversionMessage(text)) {
            Fail("conversion message '" + error.Message() + "'", shown);
        }
        if (expected.outcome != Outcome::Rejected && expected.outcome != Outcome::Undecided) {
            Fail("EConvertError where none was due", shown);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char mark : {',', '.'}) Check(text, mark);
    return 0;
}
