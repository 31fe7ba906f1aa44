#include "solver/function.h"

namespace solver {

using numtext::Extended;

Extended F(const Extended& x) {
    // The x87 sine leaves arguments of magnitude 2^63 or more unreduced; the program has always
    // taken that as a sine of 0. Only arguments in [0; 1] occur, so this is a guard, not a path.
    if (Abs(x) >= 0x1p63) return Extended(-0.5);
    return Sin(x) - 0.5;
}

}  // namespace solver
