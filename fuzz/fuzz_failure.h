#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzref {

// Bytes as printable text: anything outside the printable ASCII range as \xNN.
inline std::string Escaped(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            text += c;
        } else {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        }
    }
    return text;
}

// Reports a broken contract and aborts, which libFuzzer records as a crash with its input and
// the corpus replay as a failed test.
[[noreturn]] inline void Fail(std::string_view what, std::string_view detail) {
    const std::string report = Escaped(what) + "\n  " + Escaped(detail) + "\n";
    std::fwrite(report.data(), 1, report.size(), stderr);
    std::abort();
}

// A binary64 as its bit pattern in hex, the one spelling of a value that cannot mislead.
inline std::string Bits(double value) {
    char text[20] = "0x";
    const auto bits = __builtin_bit_cast(unsigned long long, value);
    char* end = std::to_chars(text + 2, text + sizeof text, bits, 16).ptr;
    return std::string(text, end);
}

}  // namespace fuzzref
