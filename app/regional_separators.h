#pragma once

#include "numtext/decimal_mark.h"

// Our own names (namespace app): the separator source behind the decimal mark.

namespace app {

// The separators of the user's regional settings, as the system keeps them: at start-up those of
// Qt's system locale; on a settings change, on Windows those of the regional settings at that
// moment, elsewhere those of the locale that LC_ALL, LC_NUMERIC or LANG names at that moment.
// Unlike the C library's view this needs no locale generated on the machine.
numtext::LocaleSeparators RegionalSeparators(numtext::MarkEvent event);

}  // namespace app
