// Every finite binary64, widened exactly as the program widens it, must be written as the slow
// reference writes it under both decimal marks: exact decimal expansion, 18 digits ties to even,
// then 15 by the 16th digit, then the fixed or exponent layout.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_failure.h"
#include "fuzz/slow_format_number.h"
#include "numtext/decimal_mark.h"
#include "numtext/format_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    // The program formats only finite values; nothing is promised for the others.
    if (!std::isfinite(value)) return 0;
    for (const char mark : {',', '.'}) {
        numtext::DecimalMark = mark;
        const std::string got = numtext::FormatNumber(value);
        const std::string want = fuzzref::SlowFormatNumber(value, mark);
        if (got != want) {
            fuzzref::Fail("FormatNumber(" + fuzzref::Bits(value) + ") gave '" + got + "'",
                          "the exact expansion gives '" + want + "'");
        }
    }
    return 0;
}
