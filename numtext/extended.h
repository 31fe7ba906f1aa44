#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

// Which arithmetic computes Extended is chosen when the build is configured (numtext's
// CMakeLists.txt): the processor's long double where that is the 80-bit format (x86), GNU MPFR
// everywhere else, or on request. Both give the same bits; nothing outside this file and its two
// sources, extended_processor.cpp and extended_mpfr.cpp, knows which.
#if !DICHOTOMY_EXTENDED_MPFR
#include <cmath>
#include <limits>
#endif

namespace numtext {

// The exact value of an Extended, for the conversions to decimal text.
struct ExtendedParts {
    enum class Kind : std::uint8_t { Zero, Finite, Infinity, NaN };
    Kind kind = Kind::Zero;
    bool negative = false;
    // For a finite value: |value| = significand × 2^exponent, with the top bit of the significand
    // set (a subnormal value has trailing zero bits instead).
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;

    friend bool operator==(const ExtendedParts&, const ExtendedParts&) = default;
};

// A number in the 80-bit extended format: a 64-bit significand and the x87 unit's exponents, from
// the largest finite value (2 - 2^-63) × 2^16383 down to the smallest subnormal 2^-16445. Every
// operation takes exact operands and rounds its exact result once, to nearest with ties to even,
// into this format, subnormals included; that is how the x87 unit computes with its precision
// control at 64 bits. Only the operations that the program evaluates are here.
class Extended {
public:
    constexpr Extended() = default;  // zero
    // Widening from binary64 is exact, so it is implicit, as it is for the built-in types.
    Extended(double value);
    // A long double would otherwise go through double and lose bits without a word; where it is
    // not the 80-bit format it is not this type's to take either.
    template <std::same_as<long double> T>
    Extended(T) = delete;

    // Rounded to nearest binary64, ties to even; subnormal, zero or infinite where that rounding
    // lands.
    double ToDouble() const;

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, int divisor);
    friend Extended Abs(const Extended& x);
    friend bool operator==(const Extended& a, const Extended& b);
    friend std::partial_ordering operator<=>(const Extended& a, const Extended& b);

    // The sine, correctly rounded. MPFR's is for every argument. On the processor's arithmetic
    // glibc's sinl, which is software, is for every argument that the program passes it (the
    // solver's tests check each against MPFR); other C libraries' sinl may be the x87's fsin,
    // whose last bit differs between processor models, so there MPFR computes it too.
    friend Extended Sin(const Extended& x);

    ExtendedParts Parts() const;

private:
#if DICHOTOMY_EXTENDED_MPFR
    explicit Extended(const ExtendedParts& parts) : parts_(parts) {}
    friend class ExtendedRegister;

    ExtendedParts parts_;
#else
    static_assert(std::numeric_limits<long double>::digits == 64 &&
                      std::numeric_limits<long double>::max_exponent == 16384 &&
                      std::numeric_limits<long double>::has_denorm == std::denorm_present,
                  "long double is not the 80-bit extended format here: configure with MPFR");

    // Not a constructor: one from long double would make Extended(1) ambiguous on this backend.
    static Extended Wrap(long double value) {
        Extended x;
        x.value_ = value;
        return x;
    }

    long double value_ = 0;
#endif
};

// Declared here as well, so that they take a double, widened, as the operators do.
Extended Abs(const Extended& x);
Extended Sin(const Extended& x);

#if !DICHOTOMY_EXTENDED_MPFR
// The x87 unit with its default precision control (64-bit significand) and rounding (to nearest,
// ties to even) computes each long double operation exactly as stated above.
inline Extended::Extended(double value) : value_(value) {}
inline double Extended::ToDouble() const { return static_cast<double>(value_); }
inline Extended operator+(const Extended& a, const Extended& b) {
    return Extended::Wrap(a.value_ + b.value_);
}
inline Extended operator-(const Extended& a, const Extended& b) {
    return Extended::Wrap(a.value_ - b.value_);
}
inline Extended operator*(const Extended& a, const Extended& b) {
    return Extended::Wrap(a.value_ * b.value_);
}
inline Extended operator/(const Extended& a, int divisor) {
    return Extended::Wrap(a.value_ / static_cast<long double>(divisor));
}
inline Extended Abs(const Extended& x) { return Extended::Wrap(std::fabs(x.value_)); }
inline bool operator==(const Extended& a, const Extended& b) { return a.value_ == b.value_; }
inline std::partial_ordering operator<=>(const Extended& a, const Extended& b) {
    return a.value_ <=> b.value_;
}
#endif

}  // namespace numtext
