// Prints the outcome of a broad fixed set of cases, one line each, so that two builds can be
// compared byte for byte: every solve from a tolerance of 2^0 down to 2^-60 and their neighbours,
// zero, negative, subnormal and huge tolerances; f at every point that the bisection evaluates;
// the eleven samples; random tolerance texts under both marks; FormatNumber and FormatValue of
// thousands of binary64 values; the 80-bit operations on random operands across the whole
// range, subnormals included; and the chart's geometry, down to the pixel of every point.
//
// Nothing here reads the locale or depends on the C library's formatting: texts come from
// std::to_chars (for doubles through numtext::ShortestText, which computes the same text with
// MPFR where the standard library cannot) and the program's own conversions, random numbers from
// a fixed generator.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "digest/chart_digest.h"
#include "digest/digest_line.h"
#include "digest/line_differences.h"
#include "digest/random.h"
#include "numtext/decimal_mark.h"
#include "numtext/double_bits.h"
#include "numtext/errors.h"
#include "numtext/extended.h"
#include "numtext/format_number.h"
#include "numtext/format_value.h"
#include "numtext/parse_tolerance.h"
#include "numtext/tests/extended_testing.h"
#include "plot/samples.h"
#include "solver/bisect.h"
#include "solver/function.h"
#include "solver/solver_state.h"

namespace {

using digest::Line;
using digest::Random;
using numtext::Extended;
using numtext::ExtendedParts;
using numtext::testing::TwoTo;

std::string Hex(std::uint64_t n) {
    char digits[17];
    return std::string(digits, std::to_chars(digits, digits + 17, n, 16).ptr);
}

std::string Bits(double value) { return Hex(numtext::DoubleBits(value)); }

std::string Exact(const Extended& x) {
    const ExtendedParts parts = x.Parts();
    const char* sign = parts.negative ? "-" : "+";
    switch (parts.kind) {
        case ExtendedParts::Kind::Zero:
            return std::string(sign) + "0";
        case ExtendedParts::Kind::Infinity:
            return std::string(sign) + "inf";
        case ExtendedParts::Kind::NaN:
            return "nan";  // its sign is the processor's business
        case ExtendedParts::Kind::Finite:
            break;
    }
    char exponent[12];
    return std::string(sign) + "0x" + Hex(parts.significand) + "p" +
           std::string(exponent, std::to_chars(exponent, exponent + 12, parts.exponent).ptr);
}

// A long text by its length and a hash of its bytes (FNV-1a), a short one as it is.
std::string Shown(std::string_view text) {
    if (text.size() <= 60) return "'" + std::string(text) + "'";
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return "bytes=" + std::to_string(text.size()) + ",fnv=" + Hex(hash);
}

void Solve(double tolerance) {
    solver::BisectFromStart(tolerance);
    const solver::SolverState& s = solver::State;
    Line("bisect") << Bits(tolerance) << static_cast<long long>(s.StepCount) << Bits(s.Midpoint)
                   << Bits(s.LeftEnd) << Bits(s.RightEnd) << numtext::FormatNumber(s.Midpoint)
                   << numtext::FormatNumber(s.StepCount);
}

void Tolerances() {
    numtext::DecimalMark = ',';
    for (int k = 0; k <= 60; ++k) {
        const double power = std::ldexp(1.0, -k);
        Solve(std::nextafter(power, 0.0));
        Solve(power);
        Solve(std::nextafter(power, 2.0));
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double tolerance :
         {0.0, -0.0, -1.0, -0x1p-60, -kInfinity, std::numeric_limits<double>::denorm_min(),
          -std::numeric_limits<double>::denorm_min(), 0x1p-1050, 0x1p-1022, 1e-300, 2.0, 1e308,
          std::numeric_limits<double>::max(), kInfinity,
          std::numeric_limits<double>::quiet_NaN()}) {
        Solve(tolerance);
    }
}

// f at every point where the bisection evaluates it: each midpoint, and the ends of each
// bracket, which are earlier midpoints or 0 and 1.
void FunctionValues() {
    std::vector<double> points = {0.0, 1.0};
    for (int k = 1; k <= 53; ++k) {
        Solve(std::ldexp(1.0, -k));
        points.push_back(solver::State.Midpoint);
    }
    for (const double x : points) {
        const Extended f = solver::F(x);
        Line("f") << Bits(x) << Exact(f) << Bits(f.ToDouble());
    }
}

void Samples() {
    const auto samples = plot::FunctionSamples();
    for (int index = 0; index < plot::kSampleCount; ++index) {
        const plot::Sample& sample = samples[static_cast<std::size_t>(index)];
        Line line("sample");
        line << index << Bits(sample.x) << Bits(sample.y) << Exact(solver::F(Extended(index) / 10));
        for (const char mark : {',', '.'}) {
            numtext::DecimalMark = mark;
            line << numtext::FormatValue(sample.y);
        }
    }
}

std::string Digits(Random& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random.Below(10));
    return digits;
}

// Texts near the grammar, with the marks, exponents and lengths where the rules change.
std::string RandomText(Random& random) {
    static constexpr std::array<int, 14> kDigitCounts = {0, 0,  1,  1,  1,  2,  3,
                                                         5, 10, 17, 19, 20, 25, 40};
    static constexpr std::array<int, 16> kExponents = {0,   1,   3,   16,   300,  308,  309,  324,
                                                       330, 499, 500, 4931, 4932, 4950, 4951, 4999};
    std::string text;
    if (random.Below(8) == 0) text.append(static_cast<std::size_t>(random.Below(3) + 1), ' ');
    if (const int sign = random.Below(6); sign < 2) text += sign == 0 ? '-' : '+';
    text += Digits(random, random.Pick(kDigitCounts));
    if (random.Below(3) != 0) {
        text += random.Below(6) == 0 ? '.' : ',';
        text += Digits(random, random.Pick(kDigitCounts));
    }
    if (random.Below(2) == 0) {
        text += random.Below(2) == 0 ? 'e' : 'E';
        if (const int sign = random.Below(3); sign < 2) text += sign == 0 ? '-' : '+';
        if (random.Below(10) == 0) text += "000";
        if (random.Below(12) != 0) {
            // One of the exponents where the rules change, or next to it, or any.
            int exponent = random.Pick(kExponents);
            exponent += random.Below(3) - 1;
            if (random.Below(2) == 0) exponent = random.Below(5100);
            text += std::to_string(exponent < 0 ? 0 : exponent);
        }
    }
    if (random.Below(10) == 0) text += ' ';
    if (random.Below(25) == 0) {
        const std::size_t at =
            static_cast<std::size_t>(random.Below(static_cast<int>(text.size()) + 1));
        text.insert(at, 1, "x\t-e,."[random.Below(6)]);
    }
    return text;
}

void Parse(std::string_view text) {
    for (const char mark : {',', '.'}) {
        numtext::DecimalMark = mark;
        Line line("parse");
        line << std::string_view(&mark, 1) << Shown(text);
        try {
            const double value = numtext::ParseTolerance(text);
            line << Bits(value) << numtext::FormatNumber(value);
        } catch (const numtext::EOverflow& error) {
            line << "EOverflow" << Shown(error.Message());
        } catch (const numtext::EConvertError& error) {
            line << "EConvertError" << Shown(error.Message());
        }
    }
}

void Texts(Random& random) {
    const std::string max80 =
        "1189731495357231765021263853030970205169063322294624200440323733891"
        "7370055229707226164102903365288828535456978074955773144274431536702";
    for (const std::string& text :
         {std::string(), std::string(" "), std::string(","), std::string("-,"), std::string("1e"),
          std::string("1e4932"), std::string("1e4933"), std::string("2e4932"),
          std::string("1e-4951"), std::string("1e-4950"), std::string("1,8e308"),
          std::string("1.8e308"), std::string("4,9e-324"), std::string("2,4703282292062328e-324"),
          "2" + std::string(4932, '0') + "e-4999", "1," + std::string(4999, '0'),
          std::string(4932, '9') + "e-4999", "0," + std::string(100000, '0') + "1",
          max80 + std::string(4933 - max80.size(), '0') + "e-4999"}) {
        Parse(text);
    }
    for (int i = 0; i < 400; ++i) Parse(RandomText(random));
}

void Format(double value) {
    Line line("format");
    line << Bits(value);
    for (const char mark : {',', '.'}) {
        numtext::DecimalMark = mark;
        line << numtext::FormatNumber(value);
        numtext::ThousandsSeparator = " ";
        if (std::fabs(value) < 1e21) line << numtext::FormatValue(value);
    }
}

void Numbers(Random& random) {
    for (int power = -1074; power <= 1023; ++power) Format(std::ldexp(1.0, power));
    for (int i = 0; i < 2000; ++i) {
        const double value = numtext::DoubleFromBits(random.Next());
        if (std::isfinite(value)) Format(value);
    }
    // Magnitudes that the display shows in full, with their last digits in play.
    for (int i = 0; i < 1000; ++i) {
        // One random draw per statement: the order in which arguments are evaluated is the
        // compiler's, and differs between machines.
        const auto significand = static_cast<double>(random.Next() >> 11);
        const double value = std::ldexp(significand, random.Below(80) - 100);
        Format(random.Below(2) == 0 ? value : -value);
    }
}

// Two random 80-bit values with full significands, scaled anywhere in the range, and every
// operation of the type on them.
void Arithmetic(Random& random) {
    const auto operand = [&random] {
        const Extended a = std::ldexp(static_cast<double>(random.Next() >> 11), -53);
        const Extended b = std::ldexp(static_cast<double>(random.Next() >> 11), -53);
        const Extended sign = random.Below(2) == 0 ? 1.0 : -1.0;
        return a * b * sign * TwoTo(random.Below(32864) - 16480);
    };
    for (int i = 0; i < 1500; ++i) {
        const Extended a = operand();
        // Near a, so that sums cancel; or anywhere.
        const Extended b =
            random.Below(3) == 0 ? a * (Extended(1.0) + operand() * TwoTo(-40)) : operand();
        const auto order = a <=> b;
        Line("arith") << Exact(a) << Exact(b) << Exact(a + b) << Exact(a - b) << Exact(a * b)
                      << Exact(a / 3) << Exact(a / 10) << Exact(Abs(b))
                      << (order < 0    ? "<"
                          : order > 0  ? ">"
                          : order == 0 ? "="
                                       : "?")
                      << Bits(a.ToDouble());
    }
}

}  // namespace

// Writes to standard output, or to the file it is given; given the expected digest as well, then
// compares the two and fails, naming the lines that differ. The file is written as bytes: on
// Windows a text-mode file would end every line in a carriage return.
int main(int argc, char** argv) {
    if (argc > 3 || (argc >= 2 && !std::freopen(argv[1], "wb", stdout))) {
        std::fputs("usage: digest [FILE [EXPECTED]]\n", stderr);
        return 2;
    }
    Random random(20240901);
    Tolerances();
    FunctionValues();
    Samples();
    Texts(random);
    Numbers(random);
    Arithmetic(random);
    digest::Charts();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) return 1;
    if (argc < 3) return 0;

    std::ifstream expected(argv[2], std::ios::binary);
    std::ifstream actual(argv[1], std::ios::binary);
    if (!expected || !actual) {
        std::fprintf(stderr, "digest: cannot read %s or %s\n", argv[2], argv[1]);
        return 2;
    }
    if (digest::ReportLineDifferences(expected, actual, stderr, 20) == 0) return 0;
    std::fprintf(stderr,
                 "The digest %s differs from the expected %s.\nAfter an intended change, write "
                 "the new one there (digest %s) and commit it with the change.\n",
                 argv[1], argv[2], argv[2]);
    return 1;
}
