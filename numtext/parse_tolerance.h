#pragma once

#include <string_view>

namespace numtext {

// Reads a number from text: blanks (code 32 only), a sign, digits with DecimalMark, an optional
// exponent (E or e), blanks. The exact decimal value is rounded to the 80-bit format and that
// to the nearest binary64, ties to even both times; values below the normal range come out
// subnormal or zero without an error.
//
// Raises EConvertError "'<text>' is not a valid floating point value" for a text off the grammar,
// or when its value or all its digits read as one whole number, wherever the mark stands, are
// beyond the 80-bit range (so a text of more than 4933 significant digits never converts); and
// EOverflow "Floating point overflow" for a value beyond the binary64 range. Linear in the length
// of the text; does not read the process locale.
double ParseTolerance(std::string_view text);

}  // namespace numtext
