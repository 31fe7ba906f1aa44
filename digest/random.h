/*
 * A 64-bit state is advanced by a fixed step and mixed into each output; Below and Pick are built
 * on Next, so each draw advances the state once.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace digest {

// SplitMix64: the same sequence from the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // Takes the remainder, so n must be positive and the result lies in [0, n).
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    template <typename T, std::size_t N>
    T Pick(const std::array<T, N>& choices) {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(N)))];
    }

private:
    std::uint64_t state_;
};

}  // namespace digest
