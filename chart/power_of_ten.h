#pragma once

namespace chart {

// 10^n correctly rounded to double, to nearest with ties to even, the same on every machine: the
// C library's pow differs between machines in the last place, and reading the text "1e<n>"
// depends on a standard library that has from_chars for double. Computed in whole numbers,
// exactly. Infinity from n = 309 on, subnormal from n = -308 down, zero from n = -324 down.
double PowerOfTen(int n);

}  // namespace chart
