/*
 * Drives the solve command through its texts: tolerance text in, root and count texts out, with
 * the decimal mark set by a scoped mark. Each test starts and ends on a zeroed State, because
 * Solve keeps the midpoint and the tolerance across calls, and a leftover midpoint would change
 * what a later test shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "numtext/decimal_mark.h"
#include "numtext/errors.h"
#include "numtext/tests/scoped_mark.h"
#include "solver/solve.h"
#include "solver/solver_state.h"
#include "solver/tests/tolerance_cases.h"

namespace {

using solver::Solve;
using solver::State;

class SolveTest : public ::testing::Test {
protected:
    void SetUp() override { State = {}; }
    void TearDown() override { State = {}; }

    // Built with the fixture, before SetUp, so every test reads texts with the comma unless it
    // sets another mark itself.
    numtext::testing::ScopedMark comma_{','};
};

// Each tolerance's texts as shown; the same tolerances' bisections are BisectTest's.
TEST_F(SolveTest, RootAndCountTexts) {
    for (const solver::testing::ToleranceCase& c : solver::testing::kToleranceCases) {
        const solver::SolveResult result = Solve(c.text);
        EXPECT_EQ(result.RootText, c.root) << c.text;
        // The count is a whole number held as a double, so the cast gives the digits shown, 4 for
        // 0,1.
        EXPECT_EQ(result.CountText, std::to_string(static_cast<int>(c.count))) << c.text;
    }
}

TEST_F(SolveTest, FirstSolveWithoutHalvingShowsZero) {
    // A tolerance of 1 is not below the starting width of 1, so nothing is halved and the zeroed
    // midpoint is shown.
    const solver::SolveResult result = Solve("1");
    EXPECT_EQ(result.RootText, "0");
    EXPECT_EQ(result.CountText, "0");
}

// Only the midpoint carries over from one solve to the next, and a failed conversion leaves it,
// and the tolerance, alone while still resetting the bracket and the count.
TEST_F(SolveTest, MidpointCarriesOverAcrossAFailedSolve) {
    EXPECT_EQ(Solve("0,1").RootText, "0,5625");
    // The point is not the set mark, so conversion fails after the reset, and the midpoint 0.5625
    // from the solve with 0,1 survives.
    EXPECT_THROW(Solve("0.1"), numtext::EConvertError);
    EXPECT_EQ(State.LeftEnd, 0);
    EXPECT_EQ(State.RightEnd, 1);
    EXPECT_EQ(State.StepCount, 0);
    EXPECT_EQ(State.Midpoint, 0.5625);
    EXPECT_EQ(State.Tolerance, 0.1);

    // 1e400 overflows binary64; the tolerance stays 0.1, the last text that converted.
    EXPECT_THROW(Solve("1e400"), numtext::EOverflow);
    EXPECT_EQ(State.Tolerance, 0.1);

    // Nothing is halved, so the root shown is the carried-over midpoint while the count restarts
    // at 0.
    const solver::SolveResult result = Solve("1");
    EXPECT_EQ(result.RootText, "0,5625");
    EXPECT_EQ(result.CountText, "0");
    EXPECT_EQ(State.Tolerance, 1);
}

TEST_F(SolveTest, ConversionErrorPassesOutWithItsMessage) {
    try {
        Solve("");
        FAIL() << "the empty text converted";
    } catch (const numtext::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'' is not a valid floating point value");
    }
}

TEST_F(SolveTest, TextsFollowTheDecimalMark) {
    // Overrides the fixture's comma for this test only.
    const numtext::testing::ScopedMark point('.');
    EXPECT_EQ(Solve("0.1").RootText, "0.5625");
    EXPECT_THROW(Solve("0,1"), numtext::EConvertError);
}

}  // namespace
