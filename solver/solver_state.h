#pragma once

namespace solver {

// What lasts from one solve to the next. Stored values are binary64; the arithmetic on them is
// 80-bit, rounded to binary64 where a value is stored here.
struct SolverState {
    double LeftEnd = 0;
    double RightEnd = 0;
    double Midpoint = 0;   // the last midpoint computed: the root shown; no solve resets it
    double Tolerance = 0;  // the last tolerance that converted
    double StepCount = 0;  // halvings of the current solve; a whole number kept as a float
};

// The one state of the process, zero at start-up. Touched only by the user-interface thread.
extern SolverState State;

}  // namespace solver
