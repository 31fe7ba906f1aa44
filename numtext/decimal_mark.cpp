#include "numtext/decimal_mark.h"

#include <langinfo.h>
#include <locale.h>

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

LocaleSeparators CLibrarySeparators(MarkEvent /*event*/) {
    // A locale object of its own: the process locale is neither read nor changed. The empty name
    // follows LC_ALL, LC_NUMERIC and LANG as they are at this call, so a settings change that
    // updated the environment is seen.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return {".", ""};
    LocaleSeparators separators;
    if (const char* radix = nl_langinfo_l(RADIXCHAR, locale)) separators.decimal = radix;
    if (const char* thousands = nl_langinfo_l(THOUSEP, locale)) separators.thousands = thousands;
    freelocale(locale);
    return separators;
}

void ReadDecimalMark(MarkEvent event) {
    LocaleSeparators separators{".", ""};
    try {
        const SeparatorSource& source = Source();
        separators = source ? source(event) : CLibrarySeparators(event);
    } catch (...) {
        // A source that fails tells nothing, like a locale without a separator.
    }
    // Only a separator of exactly one byte fits the one character of DecimalMark; anything
    // longer, such as a multi-byte UTF-8 character, falls back to the point.
    DecimalMark = separators.decimal.size() == 1 ? separators.decimal[0] : '.';
    ThousandsSeparator = std::move(separators.thousands);
}

}  // namespace numtext
