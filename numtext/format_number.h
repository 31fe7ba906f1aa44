#pragma once

#include <string>

#include "numtext/extended.h"

namespace numtext {

// The general format with 15 significant digits, with DecimalMark: the value is rounded to 18
// significant digits (ties to even) and then to 15 by its 16th digit alone, trailing zeros
// dropped. Fixed notation from 0.0001 up to 10^15, else d.dddE[-]x. Zero of either sign is "0".
// Does not read the process locale; raises nothing.
std::string FormatNumber(const Extended& value);

}  // namespace numtext
