#include "solver/function.h"

#include <cmath>

namespace solver {

long double F(long double x) {
    // The x87 sine leaves arguments of magnitude 2^63 or more unreduced; the program has always
    // taken that as a sine of 0. Only arguments in [0; 1] occur, so this is a guard, not a path.
    if (std::fabs(x) >= 0x1p63L) return -0.5L;
    return sinl(x) - 0.5L;
}

}  // namespace solver
