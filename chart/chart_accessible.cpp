#include "chart/chart_accessible.h"

#include "chart/chart.h"
#include "chart/chart_summary.h"

namespace chart {
namespace {

QAccessibleInterface* ChartInterface(const QString&, QObject* object) {
    auto* chart = qobject_cast<TChart*>(object);
    return chart ? new TChartAccessible(chart) : nullptr;
}

}  // namespace

TChartAccessible::TChartAccessible(TChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

QString TChartAccessible::text(QAccessible::Text t) const {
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

void InstallChartAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ChartInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace chart
