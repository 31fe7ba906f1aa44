#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_geometry.h"
#include "chart/chart_summary.h"
#include "chart/line_series.h"

namespace chart {

// A flat line chart: a title, the left and bottom axes around a framed plotting area that is not
// filled, the line series, and a legend of the values of the first series. The widget of the
// chart component: it owns its series (line_series.h), has them laid out by the geometry
// (chart_geometry.h) and paints what that gives (chart_painter.h), whole, on every paint. The
// mouse zooms (left-drag down and right over a rectangle), undoes the zoom (left-drag up or to the
// left) and pans (right-drag). Not a tab stop. Assistive technology reads it as a chart named by
// its title and described by what it shows (chart_accessible.h).
class TChart : public QWidget {
    Q_OBJECT

public:
    // Made with its default look, in the font it inherits as any widget does.
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // The chart's list of series, by index.
    int SeriesCount() const;
    // Raises std::out_of_range for an index outside 0 .. SeriesCount() - 1; never null.
    TLineSeries* Series(int index);
    const TLineSeries* Series(int index) const;
    // Takes the series, makes its additions repaint this chart, and gives it back.
    TLineSeries& AddSeries(std::unique_ptr<TLineSeries> series);

    // The title: one line of text, centred above the plotting area; none while it is empty.
    struct {
        QString Text;
    } Title;

    // The words in which assistive technology is told what the chart shows (ChartSummary), in
    // the language of the window that shows it.
    SummaryWords Words;

    // Where everything goes at the widget's present size, as paintEvent draws it.
    ChartGeometry Geometry() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Zoom, Pan };

    std::vector<const TLineSeries*> SeriesList() const;
    void FinishZoom(QPointF end);
    void PanBy(QPointF delta);

    std::vector<std::unique_ptr<TLineSeries>> series_;
    ChartAxis leftAxis_;
    ChartAxis bottomAxis_;
    Drag drag_ = Drag::None;
    QPointF dragStart_;
    QPointF dragNow_;
    std::string announced_;  // the description assistive technology was last told of
};

}  // namespace chart
