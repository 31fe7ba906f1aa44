#pragma once

#include "numtext/decimal_mark.h"

// The user's separators as Qt's system locale reports them; unlike the C library's view this
// needs no locale generated on the machine.
numtext::LocaleSeparators QtSystemSeparators(numtext::MarkEvent event);
