#pragma once

namespace solver {

// The start of every bisection: the bracket [0; 1] and a zero count in State. The midpoint and
// the tolerance keep their values.
void ResetBracket();

// Halves [State.LeftEnd; State.RightEnd] around the root of F until the bracket is no wider than
// State.Tolerance, leaving the last midpoint in State.Midpoint and the halvings in
// State.StepCount. Expects the bracket [0; 1] and a zero count. Allocates and raises nothing.
//
// Every end is a multiple of 2^-k after k halvings, so each midpoint is exact in binary64 up to
// k = 53. There the ends are neighbouring floats and no midpoint lies between them; halving stops
// then whatever the tolerance, so a tolerance below 2^-53 (zero and negative ones included) ends
// after 53 halvings like 2^-53 does.
void Bisect();

// A whole bisection with this tolerance: ResetBracket, State.Tolerance, Bisect.
void BisectFromStart(double tolerance);

}  // namespace solver
