#include "solver/bisect.h"

#include <cmath>

#include "solver/function.h"
#include "solver/solver_state.h"

namespace solver {

void Bisect() {
    SolverState& s = State;
    // Widening a double to long double is exact, so the width and every comparison below are
    // exact; the only roundings are the stores into the binary64 fields.
    while (std::fabs(static_cast<long double>(s.RightEnd) - s.LeftEnd) > s.Tolerance) {
        const double midpoint =
            static_cast<double>((static_cast<long double>(s.LeftEnd) + s.RightEnd) / 2);
        if (!(s.LeftEnd < midpoint && midpoint < s.RightEnd)) return;  // cannot narrow any more

        s.Midpoint = midpoint;
        s.StepCount = static_cast<double>(static_cast<long double>(s.StepCount) + 1);
        // f of the left end is taken afresh at every halving, at full 80-bit precision; its sign
        // never changes, so the product's sign is that of f(midpoint) reversed.
        const long double t = F(s.LeftEnd);
        const long double u = F(s.Midpoint);
        if (u * t > 0) {
            s.LeftEnd = s.Midpoint;
        } else {
            s.RightEnd = s.Midpoint;
        }
    }
}

}  // namespace solver
