#pragma once

#include <QColor>
#include <QPalette>

#include "chart/colors.h"

namespace chart {

// The QColor of a plain colour, or of a system colour taken from the palette's active group
// (clBtnFace: Button, clWindowText: WindowText, clBtnShadow: Dark, clBtnHighlight: Light; any
// other system colour: WindowText). SeriesOwnColor has no colour of its own and gives black.
QColor ToQColor(TColor color, const QPalette& palette);

}  // namespace chart
