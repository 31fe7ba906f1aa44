// The solve command end to end: conversion, bisection, two number texts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "numtext/decimal_mark.h"
#include "numtext/extended.h"
#if !DICHOTOMY_EXTENDED_MPFR
#include "numtext/mpfr_sine.h"
#endif
#include "solver/bisect.h"
#include "solver/solve.h"
#include "solver/solver_state.h"

namespace {

void BM_Solve(benchmark::State& state, const char* tolerance) {
    numtext::DecimalMark = '.';
    for (auto _ : state) benchmark::DoNotOptimize(solver::Solve(tolerance));
}
BENCHMARK_CAPTURE(BM_Solve, tolerance_0_1, "0.1");
BENCHMARK_CAPTURE(BM_Solve, tolerance_2_pow_minus_53, "1.1102230246251565e-16");

// The bisection alone at its longest: 53 halvings, two 80-bit sines each.
void BM_Bisect53(benchmark::State& state) {
    for (auto _ : state) {
        solver::BisectFromStart(0x1p-53);
        benchmark::DoNotOptimize(solver::State.Midpoint);
    }
}
BENCHMARK(BM_Bisect53);

// The yardstick for BM_Bisect53: as many sines of the processor's long double, each waiting for
// the one before. The bisection's two sines per halving do not wait for each other, so with the
// processor's arithmetic it should take less time than this; with MPFR's it takes far more.
void BM_ChainedSinl106(benchmark::State& state) {
    for (auto _ : state) {
        long double x = 0.5L;
        for (int i = 0; i < 106; ++i) x = sinl(x);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_ChainedSinl106);

#if !DICHOTOMY_EXTENDED_MPFR
// The sines of one solve at its longest (53 halvings, two each), by each route the processor's
// arithmetic takes: glibc's sinl, which Linux uses, and MPFR's, which every other C library gets
// (their sinl may be the x87's fsin). The difference is what a solve costs on Windows.
template <long double (*Sine)(long double)>
void BM_SinesOfASolve(benchmark::State& state) {
    std::vector<long double> arguments;
    solver::State = {};
    for (int k = 1; k <= 53; ++k) {
        solver::BisectFromStart(std::ldexp(1.0, -k));
        arguments.push_back(solver::State.LeftEnd);
        arguments.push_back(solver::State.Midpoint);
    }
    for (auto _ : state) {
        for (const long double x : arguments) benchmark::DoNotOptimize(Sine(x));
    }
    state.counters["sines"] = static_cast<double>(arguments.size());
}
long double LibrarySin(long double x) { return sinl(x); }
BENCHMARK(BM_SinesOfASolve<LibrarySin>)->Name("BM_SinesOfASolve/glibc_sinl");
BENCHMARK(BM_SinesOfASolve<numtext::detail::MpfrSin>)->Name("BM_SinesOfASolve/mpfr_sin");
#endif

}  // namespace
