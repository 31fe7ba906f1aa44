/*
 * Builds the sentence a screen reader speaks for a laid-out chart from that layout's tick labels
 * and legend rows. ChartSummary writes one axis sentence each for x and y, then the legend's
 * values joined by semicolons, noting how many of the series' values they are when the legend
 * shows fewer.
 */
#include "chart/chart_summary.h"

#include <charconv>
#include <vector>

#include "numtext/format_value.h"

namespace chart {
namespace {

std::string AxisText(const SummaryWords& words, const char* name,
                     const std::vector<AxisTick>& labels) {
    std::string text = words.axis + " " + name + ": ";
    // No labels gives noLabels, one label gives only its value, and more give the first and last,
    // e.g. 0, 0.5, 1 gives "Ось x: от 0 до 1. ".
    if (labels.empty()) return text + words.noLabels + ". ";
    if (labels.size() == 1) return text + numtext::FormatValue(labels.front().value) + ". ";
    return text + words.from + " " + numtext::FormatValue(labels.front().value) + " " + words.to +
           " " + numtext::FormatValue(labels.back().value) + ". ";
}

std::string CountText(std::size_t count) {
    char digits[24];
    // to_chars writes no terminator, so the string runs from the buffer's start to the returned
    // end; 24 chars hold any 64-bit count.
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
}

// A legend row's text without the blank that stands between its value and its empty label.
std::string RowValue(const std::string& text) {
    // "-0,5 " becomes "-0,5"; text of blanks only becomes empty.
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

std::string ChartSummary(const ChartGeometry& geometry, const SummaryWords& words) {
    std::string text =
        AxisText(words, "x", geometry.xTicks) + AxisText(words, "y", geometry.yTicks);
    if (geometry.legendRows.empty()) return text + words.noPoints;

    const std::size_t shown = geometry.legendRows.size();
    // legendSeries is dereferenced only once rows exist.
    const auto all = static_cast<std::size_t>(geometry.legendSeries->Count());
    text += words.legendValues;
    // E.g. 16 rows of 33 values adds " (показаны 16 из 33)".
    if (shown < all) {
        text += " (" + words.shown + " " + CountText(shown) + " " + words.of + " " +
                CountText(all) + ")";
    }
    text += ": ";
    // Semicolons between the values: the decimal mark may be a comma.
    for (std::size_t k = 0; k < shown; ++k) {
        if (k > 0) text += "; ";
        text += RowValue(geometry.legendRows[k].text);
    }
    return text + ".";
}

}  // namespace chart
