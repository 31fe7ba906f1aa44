// Benchmarks of the number text: the conversions that one solve makes, and the worst texts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/decimal_mark.h"
#include "numtext/errors.h"
#include "numtext/format_number.h"
#include "numtext/parse_tolerance.h"

namespace {

// One conversion, its error included: a rejected text costs its message as well.
void Convert(std::string_view text) {
    try {
        benchmark::DoNotOptimize(numtext::ParseTolerance(text));
    } catch (const numtext::Exception& error) {
        benchmark::DoNotOptimize(error.what());
    }
}

void BM_ParseToleranceShort(benchmark::State& state) {
    numtext::DecimalMark = ',';
    for (auto _ : state) Convert("0,001");
}
BENCHMARK(BM_ParseToleranceShort);

// A megabyte of digits after the mark, as a paste might give: one pass over the text, which is
// rejected for its number of digits.
void BM_ParseToleranceMegabyte(benchmark::State& state) {
    numtext::DecimalMark = ',';
    std::string text = "0,";
    while (text.size() < (1 << 20)) text += "1234567890";
    for (auto _ : state) Convert(text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseToleranceMegabyte)->Unit(benchmark::kMillisecond);

// A megabyte that converts: leading zeros, then 4932 digits, the most a text can carry.
void BM_ParseToleranceMegabyteOfZeros(benchmark::State& state) {
    numtext::DecimalMark = ',';
    std::string digits;
    while (digits.size() < 4932) digits += "1234567890";
    digits.resize(4932);
    std::string text(1 << 20, '0');
    text += ',';
    text += digits;
    text += "e4999";
    for (auto _ : state) Convert(text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseToleranceMegabyteOfZeros)->Unit(benchmark::kMillisecond);

// The most work a short text can ask for: near the top of the 80-bit range.
void BM_ParseToleranceTopOfRange(benchmark::State& state) {
    numtext::DecimalMark = ',';
    for (auto _ : state) Convert("1e4932");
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
