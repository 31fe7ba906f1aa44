/*
 * Presents a chart to assistive technology with the Chart role. Its name is the title, and its
 * description is the ChartSummary of a geometry laid out anew on each request, so it matches the
 * widget's present size and data. Every other text comes from Qt's own widget interface.
 */
#include "chart/chart_accessible.h"

#include <QAccessibleWidget>

#include "chart/accessible_factory.h"
#include "chart/chart.h"
#include "chart/chart_summary.h"

namespace chart {
namespace {

class AccessibleChart : public QAccessibleWidget {
public:
    explicit AccessibleChart(TChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override {
        const auto* chart = static_cast<const TChart*>(widget());
        switch (t) {
            case QAccessible::Name:
                return chart->Title.Text;
            case QAccessible::Description:
                return QString::fromStdString(ChartSummary(chart->Geometry(), chart->Words));
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

}  // namespace

void InstallChartAccessibility() {
    InstallAccessibleFactory<TChart, NewAccessible<AccessibleChart, TChart>>();
}

}  // namespace chart
