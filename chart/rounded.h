#pragma once

#include <cfloat>

namespace chart {

// The value rounded to double. Where the compiler evaluates double expressions in a wider format
// (32-bit x86, whose x87 unit computes in 80 bits: FLT_EVAL_METHOD 2), a result stays in that
// format until it happens to be stored, so `a + b * c` may come out differently there than on
// every other machine, and differently again after an unrelated change moves a register. A
// geometry that must give the same pixels everywhere passes each inexact step through this.
// GCC's C++ front end ignores casts and assignments for this purpose; a store to a volatile
// double is the rounding it always makes. Elsewhere this is the value itself and costs nothing.
//
// What remains on x87: it rounds twice, to 64 bits and then to 53, and that differs from one
// rounding, by a unit in the last place, in about one product or quotient in two thousand.
inline double Rounded(double value) {
#if FLT_EVAL_METHOD != 0
    volatile double stored = value;
    return stored;
#else
    return value;
#endif
}

}  // namespace chart
