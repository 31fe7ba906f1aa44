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

// Sets where ReadDecimalMark asks: the platform's view of the user's locale, which the program
// installs at start-up. nullptr takes it away again.
void SetSeparatorSource(SeparatorSource source);

// Asks the source and sets DecimalMark: the separator when it is exactly one byte, else ".".
// Sets ThousandsSeparator to what the source reports. Without a source, or when it fails, the
// mark is "." and there is no thousands separator. Raises nothing.
void ReadDecimalMark(MarkEvent event);

}  // namespace numtext
