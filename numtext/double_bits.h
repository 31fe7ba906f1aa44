#pragma once

// A double's 64 bits, and the double of 64 bits: the standard's std::bit_cast where the library
// has it, the compiler's builtin that it is made of where the library is older (libc++ before
// 14, emscripten's among them). Header-only, so that code that does not link numtext can use it.

#include <cstdint>
#include <version>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace numtext {

inline std::uint64_t DoubleBits(double value) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<std::uint64_t>(value);
#else
    return __builtin_bit_cast(std::uint64_t, value);
#endif
}

inline double DoubleFromBits(std::uint64_t bits) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<double>(bits);
#else
    return __builtin_bit_cast(double, bits);
#endif
}

}  // namespace numtext
