#pragma once

namespace chart {

struct Segment {
    double x1, y1, x2, y2;
};

// Cuts the segment to the rectangle left..right x top..bottom (Liang-Barsky). Gives false, and
// leaves the segment alone, when no part of it lies inside; a point-sized segment inside is
// kept. Keeps far-off coordinates of a zoomed view away from the rasteriser. Qt-free.
bool ClipSegment(Segment& segment, double left, double top, double right, double bottom);

}  // namespace chart
