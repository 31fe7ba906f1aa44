#pragma once

#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>

// Number text and lines of output for the measuring tools, none of it through the C locale.

inline std::string Fixed(double value, int decimals) {
    char text[64];
    return {text,
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr};
}

inline std::string Whole(long long value) {
    char text[24];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// One line on standard output, flushed at once, so that a long run shows its progress.
inline void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The monotonic clock in nanoseconds. It is the machine's, not the process's: a reading taken in
// one program can be subtracted from one taken in another (first_paint_timer and the programs it
// starts).
inline long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

inline double MillisecondsBetween(long long fromNanoseconds, long long toNanoseconds) {
    return static_cast<double>(toNanoseconds - fromNanoseconds) / 1e6;
}
