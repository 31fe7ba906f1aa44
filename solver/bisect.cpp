#include "solver/bisect.h"

#include "numtext/extended.h"
#include "solver/function.h"
#include "solver/solver_state.h"

namespace solver {

using numtext::Extended;

void ResetBracket() {
    State.LeftEnd = 0;
    State.RightEnd = 1;
    State.StepCount = 0;
}

void Bisect() {
    SolverState& s = State;
    // Widening a double to 80 bits is exact, so the width and every comparison below are exact;
    // the only roundings are the stores into the binary64 fields.
    while (Abs(Extended(s.RightEnd) - s.LeftEnd) > s.Tolerance) {
        const double midpoint = ((Extended(s.LeftEnd) + s.RightEnd) / 2).ToDouble();
        if (!(s.LeftEnd < midpoint && midpoint < s.RightEnd)) return;  // cannot narrow any more

        s.Midpoint = midpoint;
        s.StepCount = (Extended(s.StepCount) + 1.0).ToDouble();
        // f of the left end is taken afresh at every halving, at full 80-bit precision; its sign
        // never changes, so the product's sign is that of f(midpoint) reversed.
        const Extended t = F(s.LeftEnd);
        const Extended u = F(s.Midpoint);
        if (u * t > 0.0) {
            s.LeftEnd = s.Midpoint;
        } else {
            s.RightEnd = s.Midpoint;
        }
    }
}

void BisectFromStart(double tolerance) {
    ResetBracket();
    State.Tolerance = tolerance;
    Bisect();
}

}  // namespace solver
