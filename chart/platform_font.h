#pragma once

#include <QString>

namespace chart {

// The installed family to ask for in place of a family of the old Windows platform: "Arial" and
// "MS Sans Serif" (any letter case) give "Liberation Sans", whose metrics match Arial's; any
// other name comes back unchanged. Asking Qt for a family that is not installed would make it
// build its whole alias table on first use, which costs a noticeable part of start-up.
QString InstalledFamily(const QString& windowsFamily);

}  // namespace chart
