// The C library's trigonometric functions that mingw-w64 computes with the x87 unit's fsin, fcos,
// fsincos and fpatan, whose last bit differs between processor models, defined again, correctly
// rounded by GNU MPFR. Only Qt calls them, for its geometry; defined here, they are linked in place
// of mingw-w64's, so that no Windows program of ours holds an x87 transcendental instruction
// (testing/no-x87-transcendentals reads every one). Compiled into the Windows programs only.
#include <cstdint>

#include <mpfr.h>

namespace {

// A binary floating-point format in MPFR's terms: its precision, and the exponent range in which
// mpfr_subnormalize rounds exactly as the format does, subnormals included (MPFR writes a number
// as 0.1b...b x 2^e).
struct Format {
    mpfr_prec_t precision;
    mpfr_exp_t min_exponent;
    mpfr_exp_t max_exponent;
};
constexpr Format kDouble{53, -1073, 1024};
constexpr Format kFloat{24, -148, 128};

// The format's exponent range for as long as it lives; puts back the range there was.
class Range {
public:
    explicit Range(const Format& format) : min_(mpfr_get_emin()), max_(mpfr_get_emax()) {
        mpfr_set_emin(format.min_exponent);
        mpfr_set_emax(format.max_exponent);
    }
    ~Range() {
        mpfr_set_emin(min_);
        mpfr_set_emax(max_);
    }
    Range(const Range&) = delete;
    Range& operator=(const Range&) = delete;

private:
    mpfr_exp_t min_;
    mpfr_exp_t max_;
};

class Number {
public:
    explicit Number(const Format& format) { mpfr_init2(value_, format.precision); }
    ~Number() { mpfr_clear(value_); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
    operator mpfr_ptr() { return value_; }

private:
    mpfr_t value_;
};

// f of the arguments, rounded once to nearest into the format; every argument converts exactly.
template <typename Real, typename Function>
Real Rounded(const Format& format, Function function) {
    const Range range(format);
    Number result(format);
    mpfr_subnormalize(result, function(result), MPFR_RNDN);
    if constexpr (sizeof(Real) == sizeof(float)) {
        return mpfr_get_flt(result, MPFR_RNDN);
    } else {
        return mpfr_get_d(result, MPFR_RNDN);
    }
}

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

double OfDouble(MpfrFunction function, double x) {
    return Rounded<double>(kDouble, [&](mpfr_ptr r) {
        Number a(kDouble);
        mpfr_set_d(a, x, MPFR_RNDN);
        return function(r, a, MPFR_RNDN);
    });
}

float OfFloat(MpfrFunction function, float x) {
    return Rounded<float>(kFloat, [&](mpfr_ptr r) {
        Number a(kFloat);
        mpfr_set_flt(a, x, MPFR_RNDN);
        return function(r, a, MPFR_RNDN);
    });
}

}  // namespace

extern "C" {

double sin(double x) { return OfDouble(mpfr_sin, x); }
double cos(double x) { return OfDouble(mpfr_cos, x); }

double atan2(double y, double x) {
    return Rounded<double>(kDouble, [&](mpfr_ptr r) {
        Number a(kDouble), b(kDouble);
        mpfr_set_d(a, y, MPFR_RNDN);
        mpfr_set_d(b, x, MPFR_RNDN);
        return mpfr_atan2(r, a, b, MPFR_RNDN);
    });
}

float atan2f(float y, float x) {
    return Rounded<float>(kFloat, [&](mpfr_ptr r) {
        Number a(kFloat), b(kFloat);
        mpfr_set_flt(a, y, MPFR_RNDN);
        mpfr_set_flt(b, x, MPFR_RNDN);
        return mpfr_atan2(r, a, b, MPFR_RNDN);
    });
}

float atanf(float x) { return OfFloat(mpfr_atan, x); }
float asinf(float x) { return OfFloat(mpfr_asin, x); }
float acosf(float x) { return OfFloat(mpfr_acos, x); }

void sincos(double x, double* sine, double* cosine) {
    *sine = OfDouble(mpfr_sin, x);
    *cosine = OfDouble(mpfr_cos, x);
}

void sincosf(float x, float* sine, float* cosine) {
    *sine = OfFloat(mpfr_sin, x);
    *cosine = OfFloat(mpfr_cos, x);
}

}  // extern "C"
