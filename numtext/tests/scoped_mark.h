#pragma once

#include <string>
#include <utility>

#include "numtext/decimal_mark.h"

namespace numtext::testing {

// Sets the program's separators for one test and puts back what was there before.
class ScopedMark {
public:
    explicit ScopedMark(char mark, std::string thousands = " ")
        : savedMark_(DecimalMark), savedThousands_(ThousandsSeparator) {
        DecimalMark = mark;
        ThousandsSeparator = std::move(thousands);
    }
    ~ScopedMark() {
        DecimalMark = savedMark_;
        ThousandsSeparator = savedThousands_;
    }
    ScopedMark(const ScopedMark&) = delete;
    ScopedMark& operator=(const ScopedMark&) = delete;

private:
    char savedMark_;
    std::string savedThousands_;
};

}  // namespace numtext::testing
