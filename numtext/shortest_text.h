#pragma once

#include <string>

namespace numtext {

// The shortest text that reads back as the same double, as std::to_chars(first, last, value)
// writes it: the fewest significant digits that round to the value, of those the nearest to it
// (ties to even); fixed notation where that is no longer than scientific, d.ddde±XX otherwise,
// with at least two exponent digits; a whole number in fixed notation with all its exact
// digits; "-0", "inf", "-inf", "nan" and "-nan". For the digest and the tests, which compare
// texts between machines; "." always, whatever the locale.
std::string ShortestText(double value);

namespace detail {

// ShortestText computed exactly with MPFR, without reading the locale: what ShortestText is
// where the standard library has no std::to_chars for double (libc++ before 14, emscripten's
// among them), and tested against std::to_chars where it has.
std::string ShortestTextByMpfr(double value);

}  // namespace detail
}  // namespace numtext
