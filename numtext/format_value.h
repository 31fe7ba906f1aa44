#pragma once

#include <string>

namespace numtext {

// The display format "#,##0.###" of the chart's axes and legend: at least one integer digit, at
// most three fraction digits, trailing fraction zeros and a bare mark dropped, thousands grouped
// with ThousandsSeparator, DecimalMark before the fraction. The value is first taken to 18
// significant digits (as FormatNumber does) and then rounded half away from zero at the third
// fraction digit; "-" only for a value that is still nonzero after rounding. Raises nothing.
std::string FormatValue(double value);

}  // namespace numtext
