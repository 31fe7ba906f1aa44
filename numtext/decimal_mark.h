#pragma once

#include <functional>
#include <string>

namespace numtext {

// The one character that separates the integer part from the fraction in every number text the
// program reads or writes. Read at every conversion, so a change applies to the next one.
extern char DecimalMark;

// The separator of thousands of the user's locale, as text (UTF-8, possibly empty or longer
// than one byte). Only the grouped value format writes it.
extern std::string ThousandsSeparator;

enum class MarkEvent {
    StartUp,         // the locale the process started with
    SettingsChange,  // the user's settings were changed while the program runs
};

// What a platform reports of the user's locale: the decimal separator and the thousands
// separator, as UTF-8 text, or empty when the locale tells none.
struct LocaleSeparators {
    std::string decimal;
    std::string thousands;
};

using SeparatorSource = std::function<LocaleSeparators(MarkEvent)>;

// Replaces where ReadDecimalMark asks; the default is the C library's view of the user's
// locale (LC_ALL, LC_NUMERIC, LANG). Pass nullptr to go back to it.
void SetSeparatorSource(SeparatorSource source);

// The C library's view of the user's locale, read without touching the process locale; "." and
// "" where that locale is not available on the machine.
LocaleSeparators CLibrarySeparators(MarkEvent event);

// Asks the source and sets DecimalMark: the separator when it is exactly one byte, else ".".
// Sets ThousandsSeparator to what the source reports. Raises nothing.
void ReadDecimalMark(MarkEvent event);

}  // namespace numtext
