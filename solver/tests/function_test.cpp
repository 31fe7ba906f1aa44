// mpfr.h declares its functions of intmax_t only after <cstdint>.
#include <cstdint>

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <vector>

#include "numtext/extended.h"
#include "numtext/tests/extended_testing.h"
#include "solver/bisect.h"
#include "solver/function.h"
#include "solver/solver_state.h"

namespace {

using numtext::Extended;
using numtext::ExtendedParts;

TEST(FunctionTest, SignsAroundTheRoot) {
    EXPECT_EQ(solver::F(0.0), -0.5);
    EXPECT_NEAR(solver::F(0.5).ToDouble(), -0.0206, 1e-4);
    EXPECT_LT(solver::F(0.5235987755982988), 0.0);
    EXPECT_GT(solver::F(0.5235987755982989), 0.0);
    EXPECT_EQ(solver::F(0x1p63), -0.5);  // beyond the sine's argument range
    EXPECT_EQ(solver::F(-0x1p64), -0.5);
}

// Every argument that the program ever gives f: each midpoint that any tolerance reaches (a solve
// with a smaller tolerance goes through the same midpoints, and none after the 53rd), the ends of
// each bracket, and the eleven quotients of the samples.
std::vector<Extended> ArgumentsOfTheProgram() {
    std::vector<Extended> arguments = {0.0, 1.0};
    for (int k = 1; k <= 53; ++k) {
        solver::BisectFromStart(std::ldexp(1.0, -k));
        for (const double x :
             {solver::State.Midpoint, solver::State.LeftEnd, solver::State.RightEnd}) {
            arguments.push_back(x);
        }
    }
    solver::State = {};
    // The chart's samples are at x = index/10 for index 0 to 10, each quotient in 80-bit
    // (plot::FunctionSamples). They are stated here, so that the solver's tests need nothing of
    // the chart; plot's own tests hold the samples to the bit.
    for (int index = 0; index <= 10; ++index) arguments.push_back(Extended(index) / 10);
    return arguments;
}

// f(x) from MPFR's sine at 200 bits, rounded once to the 64-bit significand, and 0.5 subtracted
// with one more rounding to 64 bits, as f does it.
ExtendedParts CorrectlyRoundedF(const Extended& x) {
    const ExtendedParts argument = x.Parts();
    mpfr_t exact, sine, f;
    mpfr_inits2(200, exact, sine, static_cast<mpfr_ptr>(nullptr));
    mpfr_init2(f, 64);
    mpfr_set_uj_2exp(exact, argument.significand, argument.exponent, MPFR_RNDN);
    if (argument.kind == ExtendedParts::Kind::Zero) mpfr_set_zero(exact, 1);
    mpfr_sin(sine, exact, MPFR_RNDN);
    // The 200-bit sine is within half its last unit of the true one, which (sin 0 = 0 aside) lies
    // far enough from every rounding boundary of 64 bits that rounding either gives the same.
    EXPECT_TRUE(mpfr_zero_p(sine) || mpfr_can_round(sine, 199, MPFR_RNDN, MPFR_RNDZ, 64 + 1));
    mpfr_set(f, sine, MPFR_RNDN);
    mpfr_sub_d(f, f, 0.5, MPFR_RNDN);

    ExtendedParts parts{ExtendedParts::Kind::Finite, mpfr_signbit(f) != 0, 0, 0};
    const mpfr_exp_t exponent = mpfr_get_exp(f);
    mpfr_abs(f, f, MPFR_RNDN);
    mpfr_mul_2si(f, f, 64 - exponent, MPFR_RNDN);  // an integer in [2^63, 2^64), exactly
    parts.significand = mpfr_get_uj(f, MPFR_RNDN);
    parts.exponent = static_cast<std::int32_t>(exponent - 64);
    mpfr_clears(exact, sine, f, static_cast<mpfr_ptr>(nullptr));
    return parts;
}

// The solver's and the samples' f, on whichever arithmetic this build uses, is the correctly
// rounded one at every argument that occurs; the processor's sinl is not for every argument.
TEST(FunctionTest, CorrectlyRoundedAtEveryArgumentOfTheProgram) {
    const std::vector<Extended> arguments = ArgumentsOfTheProgram();
    ASSERT_EQ(arguments.size(), 2u + 3 * 53 + 11);
    for (const Extended& x : arguments) {
        EXPECT_EQ(solver::F(x).Parts(), CorrectlyRoundedF(x)) << "at x = " << x.ToDouble();
    }
}

}  // namespace
