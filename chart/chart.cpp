/*
 * Keeps the chart's series and builds a fresh layout with LayOutChart from its size, font, series
 * and axes each time it paints, is asked by assistive technology, or handles a mouse step. drag_
 * tracks the mouse: a press starts a drag only while none is running, moves redraw the zoom
 * rectangle or pan at once, and only the matching button's release ends it. Zoom and pan turn
 * pixels back into values through the layout's scales and fix both axes to the result. Undoing a
 * zoom makes both axes automatic again.
 */
#include "chart/chart.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>
#include <string>
#include <utility>

#include "chart/chart_accessible.h"
#include "chart/chart_painter.h"

namespace chart {
namespace {

// Drags shorter than this are clicks: they neither zoom nor undo a zoom.
constexpr qreal kMinimumDrag = 3;

}  // namespace

TChart::TChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Qt does not clear the background before painting; per the header, each paint draws the whole
    // chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallChartAccessibility();
}

TChart::~TChart() = default;

int TChart::SeriesCount() const { return static_cast<int>(series_.size()); }

TLineSeries* TChart::Series(int index) {
    // Goes through the const overload so the bounds check lives in one place. The series are held
    // non-const, so removing const here is allowed.
    return const_cast<TLineSeries*>(std::as_const(*this).Series(index));
}

const TLineSeries* TChart::Series(int index) const {
    if (index < 0 || index >= SeriesCount()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    return series_[static_cast<std::size_t>(index)].get();
}

TLineSeries& TChart::AddSeries(std::unique_ptr<TLineSeries> series) {
    // update() only marks the widget stale, so the many additions of one event end in one paint.
    series->SetRepaintRequest([this] { update(); });
    series_.push_back(std::move(series));
    update();
    return *series_.back();
}

ChartGeometry TChart::Geometry() const {
    const QFontMetricsF metrics(font());
    GeometryInput input;
    input.width = width();
    input.height = height();
    input.textHeight = metrics.height();
    // The lambda holds metrics by reference. That is fine because input, and the lambda with it,
    // ends when LayOutChart returns.
    input.textWidth = [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    input.hasTitle = !Title.Text.isEmpty();
    // The returned geometry keeps pointers into these series (legendSeries), so it must not
    // outlive them.
    input.series = SeriesList();
    input.bottomAxis = bottomAxis_;
    input.leftAxis = leftAxis_;
    return LayOutChart(input);
}

void TChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ChartGeometry geometry = Geometry();
    PaintChart(painter, geometry, Title.Text, palette());
    // A screen reader keeps the description it was given; when what is drawn tells something
    // new (new points, a zoom, another size), it hears of it once.
    if (QAccessible::isActive()) {
        // The summary is built only while assistive technology is active. Comparing it with
        // announced_ sends one event per change rather than one per paint.
        std::string summary = ChartSummary(geometry, Words);
        if (summary != announced_) {
            announced_ = std::move(summary);
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
    // Drawn after the chart so that it lies on top. It is normalized, so an undo drag up or to the
    // left also shows its rectangle.
    if (drag_ == Drag::Zoom) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(dragStart_, dragNow_).normalized());
    }
}

void TChart::mousePressEvent(QMouseEvent* event) {
    // A second button pressed during a drag is ignored; buttons other than left and right go to
    // QWidget.
    if (drag_ != Drag::None) return;
    if (event->button() == Qt::LeftButton) {
        drag_ = Drag::Zoom;
    } else if (event->button() == Qt::RightButton) {
        drag_ = Drag::Pan;
    } else {
        QWidget::mousePressEvent(event);
        return;
    }
    dragStart_ = dragNow_ = event->position();
}

void TChart::mouseMoveEvent(QMouseEvent* event) {
    // Each move pans by the step since the last one, so the steps add up to the whole drag.
    const QPointF previous = dragNow_;
    dragNow_ = event->position();
    if (drag_ == Drag::Zoom) {
        update();
    } else if (drag_ == Drag::Pan) {
        PanBy(dragNow_ - previous);
    }
}

void TChart::mouseReleaseEvent(QMouseEvent* event) {
    const bool zoomEnds = drag_ == Drag::Zoom && event->button() == Qt::LeftButton;
    const bool panEnds = drag_ == Drag::Pan && event->button() == Qt::RightButton;
    // Releasing the other button, such as left during a pan, leaves the drag running.
    if (!zoomEnds && !panEnds) return;
    if (zoomEnds) FinishZoom(event->position());
    // Pans the stretch between the last move and the release.
    if (panEnds) PanBy(event->position() - dragNow_);
    drag_ = Drag::None;
    update();
}

std::vector<const TLineSeries*> TChart::SeriesList() const {
    std::vector<const TLineSeries*> list;
    for (const auto& series : series_) list.push_back(series.get());
    return list;
}

void TChart::FinishZoom(QPointF end) {
    const QPointF d = end - dragStart_;
    // From (100,50) to (160,90), d is (60,40) and zooms. To (90,52), d.x is -10 and undoes the
    // zoom. To (160,49), d.y is -1, so nothing happens.
    if (d.x() >= kMinimumDrag && d.y() >= kMinimumDrag) {
        const ChartGeometry geometry = Geometry();
        const double xMin = geometry.x.ToValue(dragStart_.x());
        const double xMax = geometry.x.ToValue(end.x());
        // Pixel rows grow downward, so the start, which is the top edge, gives the larger value.
        const double yMax = geometry.y.ToValue(dragStart_.y());
        const double yMin = geometry.y.ToValue(end.y());
        const auto zoom = [](ChartAxis& axis, const AxisScale& scale, double min, double max) {
            // An axis without extent has no values between its pixels to zoom into.
            if (scale.Degenerate()) return;
            axis = ChartAxis{false, min, max};
        };
        zoom(bottomAxis_, geometry.x, xMin, xMax);
        zoom(leftAxis_, geometry.y, yMin, yMax);
    } else if (d.x() <= -kMinimumDrag || d.y() <= -kMinimumDrag) {
        bottomAxis_.Automatic = true;
        leftAxis_.Automatic = true;
    }
}

void TChart::PanBy(QPointF delta) {
    if (delta.isNull()) return;
    const ChartGeometry geometry = Geometry();
    // The values under the cursor follow it: shift each range against the drag.
    const auto shift = [](ChartAxis& axis, const AxisScale& scale, qreal pixels) {
        if (scale.Degenerate()) return;
        // With 0..10 over pixels 0..100, a drag 20 pixels right gives by = 0 - 2 = -2 and a new
        // range of -2..8. Value 0 then lies at pixel 20, under the cursor.
        const double by = scale.ToValue(scale.from) - scale.ToValue(scale.from + pixels);
        axis = ChartAxis{false, scale.min + by, scale.max + by};
    };
    shift(bottomAxis_, geometry.x, delta.x());
    shift(leftAxis_, geometry.y, delta.y());
    // FinishZoom does not repaint; mouseReleaseEvent does it after the drag ends.
    update();
}

}  // namespace chart
