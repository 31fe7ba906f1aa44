#pragma once

namespace chart {
class TChart;
}

namespace plot {

// Adds the eleven samples of the function, in x order, to the chart's first series, each without
// a label or a colour of its own. Nothing is removed: every call adds eleven points more.
void AppendSamples(chart::TChart& chart);

}  // namespace plot
