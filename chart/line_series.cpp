#include "chart/line_series.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "numtext/double_bits.h"

namespace chart {
namespace {

// Equal as stored, bit for bit: 0.0 and -0.0 are different points, and a NaN equals itself, so
// a run never hides a value that its points would read back differently.
bool SameBits(double a, double b) { return numtext::DoubleBits(a) == numtext::DoubleBits(b); }

}  // namespace

bool TLineSeries::Holds(const StoredRun& run, double x, double y, std::string_view label,
                        PointColor color) const {
    return SameBits(run.x, x) && SameBits(run.y, y) && run.color == color &&
           LabelText(run.label) == label;
}

// Every point of a run has the same x, so walking back point by point past every x that is
// greater stops at a run boundary: walking back run by run gives the same place at a cost in
// runs, not points.
int TLineSeries::BoundaryBefore(double x) const {
    int run = static_cast<int>(runs_.size());
    while (run > 0 && runs_[run - 1].x > x) --run;
    return run;
}

int TLineSeries::AddPoint(double x, double y, std::string_view label, PointColor color) {
    if (Count() == std::numeric_limits<int>::max()) {
        throw std::length_error("TLineSeries: too many points");
    }
    const int run = BoundaryBefore(x);
    const int index = run > 0 ? runs_[run - 1].end : 0;
    int grown = run;  // the run whose end moves with the new point; later runs shift by one
    if (run > 0 && Holds(runs_[run - 1], x, y, label, color)) {
        grown = run - 1;
    } else if (run < static_cast<int>(runs_.size()) && Holds(runs_[run], x, y, label, color)) {
        grown = run;
    } else {
        std::uint32_t labelId = 0;
        if (!label.empty()) {
            labels_.emplace_back(label);
            labelId = static_cast<std::uint32_t>(labels_.size());
        }
        runs_.insert(runs_.begin() + run, StoredRun{x, y, color, labelId, index});
    }
    for (auto it = runs_.begin() + grown; it != runs_.end(); ++it) ++it->end;

    if (repaintRequest_) repaintRequest_();
    return index;
}

int TLineSeries::Count() const { return runs_.empty() ? 0 : runs_.back().end; }

int TLineSeries::RunOf(int index) const {
    const auto it = std::upper_bound(runs_.begin(), runs_.end(), index,
                                     [](int i, const StoredRun& run) { return i < run.end; });
    return static_cast<int>(it - runs_.begin());
}

double TLineSeries::XValue(int index) const { return runs_[RunOf(index)].x; }

double TLineSeries::YValue(int index) const { return runs_[RunOf(index)].y; }

PointColor TLineSeries::Color(int index) const { return runs_[RunOf(index)].color; }

std::string_view TLineSeries::Label(int index) const {
    return LabelText(runs_[RunOf(index)].label);
}

int TLineSeries::RunCount() const { return static_cast<int>(runs_.size()); }

TLineSeries::Run TLineSeries::RunAt(int run) const {
    const StoredRun& stored = runs_[run];
    return Run{stored.x, stored.y, stored.color};
}

std::size_t TLineSeries::StorageBytes() const {
    std::size_t bytes = runs_.capacity() * sizeof(StoredRun);
    for (const std::string& label : labels_) {
        bytes += sizeof(std::string);
        if (label.capacity() > std::string().capacity()) bytes += label.capacity() + 1;
    }
    return bytes;
}

void TLineSeries::SetRepaintRequest(std::function<void()> request) {
    repaintRequest_ = std::move(request);
}

std::string_view TLineSeries::LabelText(std::uint32_t label) const {
    if (label == 0) return {};
    return labels_[label - 1];
}

}  // namespace chart
