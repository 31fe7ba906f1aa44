#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

// A colour by its red, green and blue parts, 0 to 255 each.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// A point's colour as the series stores it: a colour of its own, or SeriesOwnColor, which means
// that it has none and is drawn in its series' SeriesColor.
using PointColor = std::optional<Rgb>;
inline constexpr PointColor SeriesOwnColor = std::nullopt;

// The marker drawn at every point of a series: a square outlined in black and filled with the
// point's colour. HorizSize and VertSize are the pixels it reaches left and right of the point
// and above and below it, so it is (2 * HorizSize + 1) x (2 * VertSize + 1) pixels. The automatic
// axis ranges are widened so that a marker at the edge of the data stays inside the plotting area
// (what the window's InflateMargins asks for; the chart never draws otherwise).
struct SeriesPointer {
    int HorizSize = 4;
    int VertSize = 4;
};

// A line series: its colour and marker, and its points as four parallel lists (x, y, colour,
// label) read by index, where the index of a point is its place in x order. Its values are shown
// in its ValueFormat, "#,##0.###", the one format the chart writes (see LegendText).
//
// The points are stored as runs of equal consecutive points (same x and y bits, same colour,
// same label) with a count, so a series that is given the same points again and again costs
// memory, insertion and drawing in proportion to its runs, not to its points. Changing a
// setting does not repaint by itself: the owner calls update() on the chart.
class TLineSeries {
public:
    Rgb SeriesColor{255, 0, 0};  // of the line and of every point without a colour of its own
    SeriesPointer Pointer;

    // Adds a point and gives the index at which it now stands. The x values keep the order
    // loAscending: the point goes after the last point, counted from the end, whose x is not
    // greater than the new x (so after all points of equal x), or at the front if every x is
    // greater. Comparisons are those of double, so a NaN x never walks back. Asks for a repaint
    // and draws nothing. Raises std::length_error when the count would pass the largest int, and
    // std::bad_alloc.
    int AddPoint(double x, double y, std::string_view label, PointColor color);

    int Count() const;
    // The four lists by index, 0 <= index < Count(); O(log of the number of runs).
    double XValue(int index) const;
    double YValue(int index) const;
    PointColor Color(int index) const;  // as stored: SeriesOwnColor if it has none of its own
    // Valid until the series is destroyed.
    std::string_view Label(int index) const;

    // The colour a point with this stored colour is drawn in: its own, else SeriesColor.
    Rgb DrawnColor(const PointColor& stored) const { return stored.value_or(SeriesColor); }

    // A run of equal consecutive points, which the chart draws as one.
    struct Run {
        double x;
        double y;
        PointColor color;
    };
    int RunCount() const;
    Run RunAt(int run) const;

    // Bytes the point storage holds on the heap, for measuring.
    std::size_t StorageBytes() const;

    // Called after every AddPoint; the chart sets it to its update().
    void SetRepaintRequest(std::function<void()> request);

private:
    struct StoredRun {
        double x;
        double y;
        PointColor color;
        std::uint32_t label;  // 0: empty; k: labels_[k - 1]
        std::int32_t end;     // one past the index of the run's last point
    };

    bool Holds(const StoredRun& run, double x, double y, std::string_view label,
               PointColor color) const;
    int RunOf(int index) const;  // the run that holds the point at index
    int BoundaryBefore(double x) const;
    std::string_view LabelText(std::uint32_t label) const;

    std::vector<StoredRun> runs_;
    // A deque, so that views of labels handed out stay valid as labels are added.
    std::deque<std::string> labels_;
    std::function<void()> repaintRequest_;
};

}  // namespace chart
