#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "solver/bisect.h"
#include "solver/function.h"
#include "solver/solver_state.h"
#include "solver/tests/tolerance_cases.h"

namespace {

using solver::State;

// pi/6 = 0.523598775598298873... in binary: the digits behind the point that decide every halving.
constexpr std::string_view kPiOver6Bits = "10000110000010101001000111000001011010111001101100101";

// A solve's own part of the bisection: the reset, the tolerance, the halving.
solver::SolverState Halve(double tolerance) {
    solver::BisectFromStart(tolerance);
    return State;
}

class BisectTest : public ::testing::Test {
protected:
    void SetUp() override { State = {}; }
    void TearDown() override { State = {}; }
};

// Each tolerance's halvings and last midpoint; the same tolerances' texts are SolveTest's.
TEST_F(BisectTest, WorkedExamples) {
    for (const solver::testing::ToleranceCase& c : solver::testing::kToleranceCases) {
        const solver::SolverState s = Halve(c.tolerance);
        EXPECT_EQ(s.StepCount, c.count) << "tolerance " << c.tolerance;
        EXPECT_EQ(s.Midpoint, c.midpoint) << "tolerance " << c.tolerance;
    }
}

// After k halvings the bracket is pi/6 cut after k bits, and 2^-k wide; the k-th midpoint is pi/6
// cut after k - 1 bits plus 2^-k. The left end moves exactly where the k-th bit is 1.
TEST_F(BisectTest, EveryHalvingFollowsTheBitsOfTheRoot) {
    double truncated = 0;  // pi/6 cut after k - 1 bits
    for (int k = 1; k <= 53; ++k) {
        const double step = std::ldexp(1.0, -k);
        const solver::SolverState s = Halve(step);
        ASSERT_EQ(s.StepCount, k);
        EXPECT_EQ(s.Midpoint, truncated + step) << "halving " << k;
        if (kPiOver6Bits[k - 1] == '1') truncated += step;
        EXPECT_EQ(s.LeftEnd, truncated) << "halving " << k;
        EXPECT_EQ(s.RightEnd, truncated + step) << "halving " << k;
        EXPECT_LT(solver::F(s.LeftEnd), 0.0);
        EXPECT_GT(solver::F(s.RightEnd), 0.0);
    }
}

// The count is the smallest k with 2^-k <= tolerance: a tolerance equal to the width stops, one
// just below it takes one halving more.
TEST_F(BisectTest, CountIsTheFirstWidthWithinTolerance) {
    for (int k = 0; k <= 53; ++k) {
        const double width = std::ldexp(1.0, -k);
        EXPECT_EQ(Halve(width).StepCount, k);
        EXPECT_EQ(Halve(std::nextafter(width, 2.0)).StepCount, k);
        EXPECT_EQ(Halve(std::nextafter(width, 0.0)).StepCount, std::min(k + 1, 53));
    }
}

TEST_F(BisectTest, ToleranceOfOneOrMoreKeepsTheMidpoint) {
    EXPECT_EQ(Halve(1).Midpoint, 0);  // a fresh run has halved nothing yet
    Halve(0.1);
    for (double tolerance : {1.0, 2.0, 1e308, std::numeric_limits<double>::infinity()}) {
        const solver::SolverState s = Halve(tolerance);
        EXPECT_EQ(s.StepCount, 0);
        EXPECT_EQ(s.Midpoint, 0.5625);
        EXPECT_EQ(s.LeftEnd, 0);
        EXPECT_EQ(s.RightEnd, 1);
    }
}

// Below 2^-53 the loop test can never fail: the halving stops when the bracket cannot narrow,
// with the answer of 2^-53, instead of running forever.
TEST_F(BisectTest, ToleranceBelowTheLimitEndsAtTheNarrowestBracket) {
    const double tolerances[] = {
        0x1p-54, 1e-300, std::numeric_limits<double>::denorm_min(), 0.0,
        -0.0,    -1.0,   -std::numeric_limits<double>::infinity(),
    };
    for (double tolerance : tolerances) {
        const solver::SolverState s = Halve(tolerance);
        EXPECT_EQ(s.StepCount, 53) << tolerance;
        EXPECT_EQ(s.Midpoint, 0.5235987755982988) << tolerance;
        EXPECT_EQ(s.LeftEnd, 0.5235987755982988) << tolerance;
        EXPECT_EQ(s.RightEnd, 0.5235987755982989) << tolerance;
    }
}

TEST_F(BisectTest, SameToleranceLeavesTheSameState) {
    for (double tolerance : {0.3, 1e-9, 0.0}) {
        const solver::SolverState first = Halve(tolerance);
        const solver::SolverState second = Halve(tolerance);
        EXPECT_EQ(first.LeftEnd, second.LeftEnd);
        EXPECT_EQ(first.RightEnd, second.RightEnd);
        EXPECT_EQ(first.Midpoint, second.Midpoint);
        EXPECT_EQ(first.StepCount, second.StepCount);
    }
}

}  // namespace
