#pragma once

#include <string>

namespace fuzzref {

// The number display text of a finite binary64 with the given decimal mark, the slow way: the
// exact expansion is rounded to 18 significant digits (ties to even), that to 15 by the 16th
// digit alone (5 or more goes up), trailing zeros dropped; fixed notation for a rounded value
// from 0.0001 up to 10^15, else d[mark]dddE[-]x. Zero of either sign is "0".
std::string SlowFormatNumber(double value, char mark);

}  // namespace fuzzref
