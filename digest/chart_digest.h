#pragma once

namespace digest {

// The chart's geometry for a fixed set of sizes, fonts, series and zooms, one layout after
// another: its boxes, the axis ranges, the ticks with their labels and pixels, the legend's rows,
// the pixel of every point, and the boxes of the axis lines, the ticks, the labels, the legend's
// shadow and rows and the markers. Writes digest lines to standard output.
void Charts();

}  // namespace digest
