// Any bytes, read under both decimal marks, must give what the rules give: a text off the grammar
// is rejected; so is one whose digits, as one whole number, or whose value pass the 80-bit range;
// a value beyond binary64 is EOverflow; any other gives the exact decimal value rounded to 80 bits
// and then to binary64, zero keeping the text's sign. Each error carries its exact message. The
// expectation comes from the grammar read again and exact integer arithmetic, independently.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/exact_rounding.h"
#include "fuzz/fuzz_failure.h"
#include "fuzz/tolerance_syntax.h"
#include "numtext/decimal_mark.h"
#include "numtext/errors.h"
#include "numtext/parse_tolerance.h"

namespace {

using fuzzref::Bits;
using fuzzref::Fail;

enum class Outcome { Value, Overflow, Rejected };

struct Expected {
    Outcome outcome;
    double value = 0;
};

// What the text must give, from its syntax and an independent exact rounding of its digits.
Expected Expect(const std::optional<fuzzref::ToleranceSyntax>& syntax) {
    if (!syntax) return {Outcome::Rejected};
    const fuzzref::TwiceRounded rounded =
        fuzzref::RoundTwice(syntax->digits, syntax->exponent - syntax->fractionDigits);
    switch (rounded.kind) {
        case fuzzref::TwiceRounded::Kind::Past80BitRange:
            return {Outcome::Rejected};
        case fuzzref::TwiceRounded::Kind::Past64BitRange:
            return {Outcome::Overflow};
        case fuzzref::TwiceRounded::Kind::Value:
            break;
    }
    return {Outcome::Value, syntax->negative ? -rounded.magnitude : rounded.magnitude};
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
        if (expected.outcome != Outcome::Value) Fail("a value where an error was due", shown);
        if (Bits(value) != Bits(expected.value)) {
            Fail("gave " + Bits(value) + ", the exact rounding is " + Bits(expected.value), shown);
        }
    } catch (const numtext::EOverflow& error) {
        if (error.Message() != "Floating point overflow") Fail("overflow message", error.what());
        if (expected.outcome != Outcome::Overflow) Fail("EOverflow where none was due", shown);
    } catch (const numtext::EConvertError& error) {
        if (error.Message() != ConversionMessage(text)) {
            Fail("conversion message '" + error.Message() + "'", shown);
        }
        if (expected.outcome != Outcome::Rejected) Fail("EConvertError where none was due", shown);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char mark : {',', '.'}) Check(text, mark);
    return 0;
}
