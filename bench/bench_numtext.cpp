// Benchmarks of the number text: the conversions that one solve makes, and the worst texts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "numtext/decimal_mark.h"
#include "numtext/errors.h"
#include "numtext/format_number.h"
#include "numtext/parse_tolerance.h"

namespace {

void BM_ParseToleranceShort(benchmark::State& state) {
    numtext::DecimalMark = ',';
    for (auto _ : state) benchmark::DoNotOptimize(numtext::ParseTolerance("0,001"));
}
BENCHMARK(BM_ParseToleranceShort);

// A megabyte of digits after the mark: one pass over the text, 5000 digits converted.
void BM_ParseToleranceMegabyte(benchmark::State& state) {
    numtext::DecimalMark = ',';
    std::string text = "0,";
    while (text.size() < (1 << 20)) text += "1234567890";
    for (auto _ : state) benchmark::DoNotOptimize(numtext::ParseTolerance(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseToleranceMegabyte)->Unit(benchmark::kMillisecond);

// The most work a short text can ask for: divided down from near the top of the 80-bit range.
void BM_ParseToleranceTopOfRange(benchmark::State& state) {
    numtext::DecimalMark = ',';
    for (auto _ : state) {
        try {
            numtext::ParseTolerance("1e4932");
        } catch (const numtext::Exception& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}
BENCHMARK(BM_ParseToleranceTopOfRange)->Unit(benchmark::kMicrosecond);

void BM_FormatNumberRoot(benchmark::State& state) {
    numtext::DecimalMark = ',';
    for (auto _ : state) benchmark::DoNotOptimize(numtext::FormatNumber(0.5235987755982988));
}
BENCHMARK(BM_FormatNumberRoot);

void BM_FormatNumberPowerOfTwo(benchmark::State& state) {
    numtext::DecimalMark = ',';
    for (auto _ : state) benchmark::DoNotOptimize(numtext::FormatNumber(0x1p-22));
}
BENCHMARK(BM_FormatNumberPowerOfTwo);

}  // namespace
