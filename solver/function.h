#pragma once

#include "numtext/extended.h"

namespace solver {

// f(x) = sin(x) - 0.5 in 80-bit arithmetic, whose root in [0; 1] is pi/6. The solver and the
// chart's samples evaluate this same function.
numtext::Extended F(const numtext::Extended& x);

}  // namespace solver
