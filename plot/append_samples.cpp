/*
 * Copies each precomputed function sample into the chart's first series, which the caller must
 * already have added.
 */
#include "plot/append_samples.h"

#include "chart/chart.h"
#include "chart/line_series.h"
#include "plot/samples.h"

namespace plot {

void AppendSamples(chart::TChart& chart) {
    for (const Sample& sample : FunctionSamples()) {
        chart.Series(0)->AddPoint(sample.x, sample.y, {}, chart::SeriesOwnColor);
    }
}

}  // namespace plot
