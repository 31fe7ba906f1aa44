#pragma once

#include <QAccessibleWidget>

namespace chart {

class TChart;

// The chart as assistive technology sees it: a chart named by its title and described by what a
// sighted user reads on it, the ranges of the axes' labels and the values in the legend
// (ChartSummary).
class TChartAccessible : public QAccessibleWidget {
public:
    explicit TChartAccessible(TChart* chart);

    QString text(QAccessible::Text t) const override;
};

// Makes every chart answer with TChartAccessible; the chart installs it with its first instance.
void InstallChartAccessibility();

}  // namespace chart
