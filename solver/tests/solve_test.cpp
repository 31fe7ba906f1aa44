#include <gtest/gtest.h>

#include <string>

#include "numtext/decimal_mark.h"
#include "numtext/errors.h"
#include "numtext/tests/scoped_mark.h"
#include "solver/solve.h"
#include "solver/solver_state.h"

namespace {

using solver::Solve;
using solver::State;

class SolveTest : public ::testing::Test {
protected:
    void SetUp() override { State = {}; }
    void TearDown() override { State = {}; }

    numtext::testing::ScopedMark comma_{','};
};

struct Shown {
    const char* tolerance;
    const char* root;
    const char* count;
};

TEST_F(SolveTest, RootAndCountTexts) {
    const Shown rows[] = {
        {"0,75", "0,5", "1"},
        {"0,5", "0,5", "1"},
        {"0,49", "0,75", "2"},
        {"0,25", "0,75", "2"},
        {"0,1", "0,5625", "4"},
        {"0,01", "0,5234375", "7"},
        {"0,001", "0,5244140625", "10"},
        {"1e-6", "0,523598670959473", "20"},
        {"1e-10", "0,523598775558639", "34"},
        {"1e-15", "0,523598775598299", "50"},
        {"2,220446049250313080847263336181640625e-16", "0,523598775598299", "52"},   // 2^-52
        {"1,1102230246251565404236316680908203125e-16", "0,523598775598299", "53"},  // 2^-53
        {"2e-16", "0,523598775598299", "53"},
        {"0", "0,523598775598299", "53"},
        {"-1", "0,523598775598299", "53"},
    };
    for (const Shown& row : rows) {
        const solver::SolveResult result = Solve(row.tolerance);
        EXPECT_EQ(result.RootText, row.root) << row.tolerance;
        EXPECT_EQ(result.CountText, row.count) << row.tolerance;
    }
}

TEST_F(SolveTest, FirstSolveWithoutHalvingShowsZero) {
    const solver::SolveResult result = Solve("1");
    EXPECT_EQ(result.RootText, "0");
    EXPECT_EQ(result.CountText, "0");
}

// Only the midpoint carries over from one solve to the next, and a failed conversion leaves it,
// and the tolerance, alone while still resetting the bracket and the count.
TEST_F(SolveTest, MidpointCarriesOverAcrossAFailedSolve) {
    EXPECT_EQ(Solve("0,1").RootText, "0,5625");
    EXPECT_THROW(Solve("0.1"), numtext::EConvertError);
    EXPECT_EQ(State.LeftEnd, 0);
    EXPECT_EQ(State.RightEnd, 1);
    EXPECT_EQ(State.StepCount, 0);
    EXPECT_EQ(State.Midpoint, 0.5625);
    EXPECT_EQ(State.Tolerance, 0.1);

    EXPECT_THROW(Solve("1e400"), numtext::EOverflow);
    EXPECT_EQ(State.Tolerance, 0.1);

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
    const numtext::testing::ScopedMark point('.');
    EXPECT_EQ(Solve("0.1").RootText, "0.5625");
    EXPECT_THROW(Solve("0,1"), numtext::EConvertError);
}

}  // namespace
