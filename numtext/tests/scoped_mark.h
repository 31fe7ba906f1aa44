#pragma once

#include <string>
#include <utility>

#include "numtext/decimal_mark.h"

namespace numtext::testing {

// Sets the program's separators for one test and puts back what was there before.
class ScopedMark {
public:
    explicit ScopedMark(char mark, std::string thousands = " ")
        : saved_mark_(DecimalMark), saved_thousands_(ThousandsSeparator) {
        DecimalMark = mark;
        ThousandsSeparator = std::move(thousands);
    }
    ~ScopedMark() {
        DecimalMark = saved_mark_;
        ThousandsSeparator = saved_thousands_;
    }
    ScopedMark(const ScopedMark&) = delete;
    ScopedMark& operator=(const ScopedMark&) = delete;

private:
    char saved_mark_;
    std::string saved_thousands_;
};

}  // namespace numtext::testing
