#include "chart/chart_accessible.h"

#include <QAccessibleWidget>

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

QAccessibleInterface* ChartInterface(const QString&, QObject* object) {
    auto* chart = qobject_cast<TChart*>(object);
    return chart ? new AccessibleChart(chart) : nullptr;
}

}  // namespace

void InstallChartAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ChartInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace chart
