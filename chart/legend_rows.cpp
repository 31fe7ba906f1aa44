/*
 * Sizes the legend to its space and writes each row's text from the series.
 */
#include "chart/legend_rows.h"

#include <cmath>

#include "numtext/format_value.h"

namespace chart {

int LegendRowsThatFit(double top, double bottom, double rowHeight, int count) {
    // Rejects NaN or nonpositive heights and inverted bounds.
    if (!(rowHeight > 0) || !(bottom > top) || count <= 0) return 0;
    const double rows = std::floor((bottom - top) / rowHeight);
    // E.g. 90 pixels at 20 each gives 4 rows.
    return rows >= count ? count : static_cast<int>(rows);
}

std::string LegendText(const TLineSeries& series, int index) {
    std::string text = numtext::FormatValue(series.YValue(index));
    text += ' ';
    text += series.Label(index);
    return text;
}

}  // namespace chart
