#include "chart/clip_segment.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/rounded.h"

namespace chart {

bool ClipSegment(Segment& s, double left, double top, double right, double bottom) {
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) ||
        !std::isfinite(s.y2)) {
        return false;
    }
    const double dx = Rounded(s.x2 - s.x1);
    const double dy = Rounded(s.y2 - s.y1);
    double t0 = 0.0;
    double t1 = 1.0;
    int enters = -1;  // the edge where the segment enters the rectangle, -1 if it starts inside
    int leaves = -1;  // and where it leaves it, -1 if it ends inside
    // Each edge as p * t <= q for the points x1 + t dx, y1 + t dy of the segment: left, right,
    // top, bottom.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {Rounded(s.x1 - left), Rounded(right - s.x1), Rounded(s.y1 - top),
                         Rounded(bottom - s.y1)};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
        } else {
            const double t = Rounded(q[i] / p[i]);
            if (p[i] < 0) {
                if (t > t1) return false;
                if (t > t0) t0 = t, enters = i;
            } else {
                if (t < t0) return false;
                if (t < t1) t1 = t, leaves = i;
            }
        }
    }
    // A cut end takes the edge's own coordinate, so it lies exactly on the edge whatever the
    // rounding of t; its other coordinate is the segment's at t, kept within the rectangle where
    // the cut passes a corner. An end that is not cut stays as it was.
    const auto end = [&](double t, int edge, double x, double y) {
        if (edge == 0 || edge == 1) {
            x = edge == 0 ? left : right;
            y = std::clamp(Rounded(s.y1 + Rounded(t * dy)), top, bottom);
        } else if (edge == 2 || edge == 3) {
            x = std::clamp(Rounded(s.x1 + Rounded(t * dx)), left, right);
            y = edge == 2 ? top : bottom;
        }
        return std::pair{x, y};
    };
    const auto [x1, y1] = end(t0, enters, s.x1, s.y1);
    const auto [x2, y2] = end(t1, leaves, s.x2, s.y2);
    s = Segment{x1, y1, x2, y2};
    return true;
}

}  // namespace chart
