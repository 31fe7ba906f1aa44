#include "numtext/decimal_mark.h"

#include <utility>

namespace numtext {

char DecimalMark = '.';
std::string ThousandsSeparator;

namespace {

SeparatorSource& Source() {
    static SeparatorSource source;
    return source;
}

}  // namespace

void SetSeparatorSource(SeparatorSource source) { Source() = std::move(source); }

void ReadDecimalMark(MarkEvent event) {
    LocaleSeparators separators{".", ""};
    try {
        if (const SeparatorSource& source = Source()) separators = source(event);
    } catch (...) {
        // A source that fails tells nothing, like having none.
    }
    // Only a separator of exactly one byte fits the one character of DecimalMark; anything
    // longer, such as a multi-byte UTF-8 character, falls back to the point.
    DecimalMark = separators.decimal.size() == 1 ? separators.decimal[0] : '.';
    ThousandsSeparator = std::move(separators.thousands);
}

}  // namespace numtext
