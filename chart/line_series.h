#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/colors.h"
#include "chart/series_settings.h"

namespace chart {

// A line series: its settings as plain members, and its points as four parallel lists (x, y,
// colour, label) read by index, where the index of a point is its place in the list order.
//
// The points are stored as runs of equal consecutive points (same x and y bits, same colour,
// same label) with a count, so a series that is given the same points again and again costs
// memory, insertion and drawing in proportion to its runs, not to its points. Changing a
// setting does not repaint by itself: the owner calls update() on the chart.
class TLineSeries {
public:
    TColor SeriesColor = clRed;
    std::string Title;  // the series' text in a legend that lists series
    TSeriesMarks Marks;
    TSeriesPointer Pointer;
    TChartValueList XValues{"X", 1.0, false, loAscending};
    TChartValueList YValues{"Y", 1.0, false, loNone};
    // The display format of values in the legend and the marks. The chart writes values with
    // numtext::FormatValue, which is this format; other format strings are not interpreted.
    std::string ValueFormat = "#,##0.###";
    bool Active = true;
    bool ShowInLegend = true;
    bool ColorEachPoint = false;  // points without a colour of their own take one of a palette
    bool Dark3D = true;           // no effect on a flat chart

    // Adds a point and gives the index at which it now stands. Under XValues.Order loAscending
    // the point goes after the last point, counted from the end, whose x is not greater than the
    // new x (so after all points of equal x), or at the front if every x is greater; loDescending
    // mirrors that with "not less"; loNone appends. Comparisons are those of double, so a NaN x
    // never walks back. Asks for a repaint, when the series is Active, and draws nothing. Raises
    // std::length_error when the count would pass the largest int, and std::bad_alloc.
    int AddPoint(double x, double y, std::string_view label, TColor color);

    int Count() const;
    // The four lists by index, 0 <= index < Count(); O(log of the number of runs).
    double XValue(int index) const;
    double YValue(int index) const;
    TColor PointColor(int index) const;  // as stored: SeriesOwnColor if it has none of its own
    // Valid until the series is destroyed.
    std::string_view Label(int index) const;

    // The colour a point is drawn in: its own, else a palette colour under ColorEachPoint,
    // else SeriesColor.
    TColor ValueColor(int index) const;

    // A run of equal consecutive points: indices first .. first + count - 1.
    struct Run {
        double x;
        double y;
        TColor color;
        std::string_view label;
        int first;
        int count;
    };
    int RunCount() const;
    Run RunAt(int run) const;
    int RunOf(int index) const;  // the run that holds the point at index

    // Bytes the point storage holds on the heap, for measuring.
    std::size_t StorageBytes() const;

    // Called after every AddPoint of an Active series; the chart sets it to its update().
    void SetRepaintRequest(std::function<void()> request);

private:
    struct StoredRun {
        double x;
        double y;
        TColor color;
        std::uint32_t label;  // 0: empty; k: labels_[k - 1]
        std::int32_t end;     // one past the index of the run's last point
    };

    bool Holds(const StoredRun& run, double x, double y, std::string_view label,
               TColor color) const;
    int BoundaryBefore(double x) const;
    std::string_view LabelText(std::uint32_t label) const;

    std::vector<StoredRun> runs_;
    // A deque, so that views of labels handed out stay valid as labels are added.
    std::deque<std::string> labels_;
    std::function<void()> repaintRequest_;
};

}  // namespace chart
