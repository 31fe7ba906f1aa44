/*
 * Turns what ParseTolerance does with a text into one comparable value: the bit pattern of the
 * double it returns, or the kind and message of the EOverflow or EConvertError it throws. Of,
 * ConvertErrorFor and OverflowError build the outcomes that tests expect and compare with Parse's
 * by ==, and operator<< prints either side in failure messages.
 */
#include "parse_outcome.h"

#include <charconv>

#include "numtext/double_bits.h"
#include "numtext/errors.h"
#include "numtext/parse_tolerance.h"
#include "numtext/shortest_text.h"

namespace numtext::testing {

// Keeping the bits rather than the double lets == tell -0.0 from 0.0.
ParseOutcome ParseOutcome::Of(double value) { return {Kind::Value, DoubleBits(value), ""}; }

ParseOutcome ParseOutcome::ConvertErrorFor(std::string_view text) {
    // Error outcomes keep bits at 0, so == compares only their kind and message.
    return {Kind::ConvertError, 0,
            "'" + std::string(text) + "' is not a valid floating point value"};
}

ParseOutcome ParseOutcome::OverflowError() {
    return {Kind::Overflow, 0, "Floating point overflow"};
}

ParseOutcome Parse(std::string_view text) {
    try {
        return ParseOutcome::Of(ParseTolerance(text));
    } catch (const EOverflow& error) {
        return {ParseOutcome::Kind::Overflow, 0, error.Message()};
    } catch (const EConvertError& error) {
        return {ParseOutcome::Kind::ConvertError, 0, error.Message()};
    }
}

std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string printable;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code < 127 && c != '"' && c != '\\') {
            printable += c;
        } else {
            printable += "\\x";
            printable += kHex[code >> 4];
            printable += kHex[code & 15];
        }
    }
    return printable;
}

std::ostream& operator<<(std::ostream& out, const ParseOutcome& outcome) {
    switch (outcome.kind) {
        case ParseOutcome::Kind::Value: {
            // Sixteen hex digits cover 64 bits; to_chars writes no terminator, so the view ends at
            // the pointer it returns, e.g. the bits of 1.0 print as 3ff0000000000000.
            char hex[17];
            const char* hexEnd = std::to_chars(hex, hex + sizeof hex, outcome.bits, 16).ptr;
            return out << "value " << ShortestText(DoubleFromBits(outcome.bits)) << " (bits "
                       << std::string_view(hex, hexEnd - hex) << ")";
        }
        case ParseOutcome::Kind::ConvertError:
            // Only the first 80 bytes are shown, since a rejected text is quoted whole and may be
            // a megabyte long.
            return out << "EConvertError \"" << Printable(outcome.message.substr(0, 80)) << "\"";
        case ParseOutcome::Kind::Overflow:
            return out << "EOverflow \"" << outcome.message << "\"";
    }
    return out;
}

}  // namespace numtext::testing
