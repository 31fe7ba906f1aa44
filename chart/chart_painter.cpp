#include "chart/chart_painter.h"

#include <QVector>
#include <algorithm>
#include <cmath>

#include "chart/clip_segment.h"
#include "numtext/format_value.h"

namespace chart {
namespace {

QString ValueText(double value) { return QString::fromStdString(numtext::FormatValue(value)); }

QRectF ToQRectF(const Box& box) { return QRectF(box.left, box.top, box.width, box.height); }

QColor ToQColor(Rgb color) { return QColor(color.red, color.green, color.blue); }

// The colours that the chart's defaults give it. The background and its bevel are the desktop's
// button face, light and shadow, as for any raised control.
const QColor kTitleColor(0, 0, 255);
const QColor kGridColor(128, 128, 128);  // drawn dotted
const QColor kLineColor(Qt::black);      // frame, axes, ticks, marker outlines, the legend's frame
const QColor kTextColor(Qt::black);
const QColor kLegendColor(Qt::white);
const QColor kShadowColor(Qt::black);

// The device's pixels along one direction. The geometry puts every edge on a whole logical pixel;
// at a fractional scale (1.25, say) a logical pixel covers one device pixel here and two there,
// so one-pixel lines drawn as they lie would come out one and two pixels thick by turns. Edges
// are therefore snapped to the nearest device pixel, and a line is as many device pixels thick as
// its logical width at that scale, rounded, wherever it lies. At a scale of 1 every edge is where
// the geometry puts it.
class DevicePixels {
public:
    DevicePixels(qreal scale, qreal offset) : scale_(scale), offset_(offset) {}

    // The device pixel edge nearest to a logical coordinate. Only coordinates on or near the
    // chart come here; anything beyond a billion pixels is held there.
    int Edge(qreal logical) const {
        constexpr qreal kFar = 1e9;
        qreal device = std::floor(logical * scale_ + offset_ + 0.5);
        if (!(device > -kFar)) device = -kFar;
        if (!(device < kFar)) device = kFar;
        return static_cast<int>(device);
    }
    // A device coordinate back in the painter's logical coordinates.
    qreal Logical(qreal device) const { return (device - offset_) / scale_; }
    // Device pixels across a line that is `pixels` logical pixels wide: the same wherever the line
    // lies, and never none.
    int Line(int pixels = 1) const {
        return std::max(1, static_cast<int>(std::lround(pixels * scale_)));
    }
    // A length in device pixels, in logical ones.
    qreal Width(int device) const { return device / scale_; }
    // The middle of the line one line wide on the pixel at a logical coordinate, moved as that
    // pixel's edge is; a coordinate between pixels moves with the nearest one.
    qreal Middle(qreal logical) const {
        const qreal pixel = std::round(logical);
        const qreal snap = Logical(Edge(pixel)) - pixel;
        return logical + snap + Width(Line()) / 2;
    }

private:
    qreal scale_;
    qreal offset_;
};

class Painter {
public:
    Painter(QPainter& painter, const ChartGeometry& geometry, const QPalette& palette)
        : p_(painter),
          g_(geometry),
          palette_(palette),
          // The chart is only ever scaled and moved, never turned, on its way to the device.
          dx_(painter.deviceTransform().m11(), painter.deviceTransform().dx()),
          dy_(painter.deviceTransform().m22(), painter.deviceTransform().dy()) {}

    void Paint(const QString& title) {
        p_.setRenderHint(QPainter::Antialiasing, false);
        Background();
        PlottingArea();
        Axes();
        Title(title);
        for (const std::vector<DrawnPoint>& points : g_.points) Series(points);
        Legend();
    }

private:
    QColor Palette(QPalette::ColorRole role) const {
        return palette_.color(QPalette::Active, role);
    }

    // Fills the device pixels from column x0 and row y0 up to, not including, x1 and y1.
    void Fill(int x0, int y0, int x1, int y1, const QColor& color) {
        if (x1 > x0 && y1 > y0) p_.fillRect(DeviceRect(x0, y0, x1, y1), color);
    }

    // Fills the device pixels whose edges are nearest to the box's sides.
    void Fill(const Box& box, const QColor& color) {
        const auto [l, t, r, b] = Edges(box);
        Fill(l, t, r, b, color);
    }

    // A dot every other line width along a line one line wide, from the device pixel `from` up to
    // `to`; across it at the device pixel `at`.
    void Dotted(int at, int from, int to, bool vertical, const QColor& color) {
        const int dot = vertical ? dy_.Line() : dx_.Line();
        const int across = vertical ? dx_.Line() : dy_.Line();
        QVector<QRectF> dots;
        for (int d = from; d < to; d += 2 * dot) {
            const int end = std::min(d + dot, to);
            dots.append(vertical ? DeviceRect(at, d, at + across, end)
                                 : DeviceRect(d, at, end, at + across));
        }
        p_.setPen(Qt::NoPen);
        p_.setBrush(color);
        p_.drawRects(dots);
        p_.setBrush(Qt::NoBrush);
    }

    // The device pixel edges nearest to a box's sides.
    struct DeviceBox {
        int left, top, right, bottom;
    };
    DeviceBox Edges(const Box& box) const {
        return {dx_.Edge(box.left), dy_.Edge(box.top), dx_.Edge(box.Right()),
                dy_.Edge(box.Bottom())};
    }

    // The device pixels from column x0 and row y0 up to, not including, x1 and y1, in the
    // painter's logical coordinates.
    QRectF DeviceRect(int x0, int y0, int x1, int y1) const {
        return QRectF(QPointF(dx_.Logical(x0), dy_.Logical(y0)),
                      QPointF(dx_.Logical(x1), dy_.Logical(y1)));
    }

    void Background() {
        const Box& b = g_.bounds;
        const auto [l, t, r, bottom] = Edges(b);
        const int lx = dx_.Line(), ly = dy_.Line();
        Fill(l, t, r, bottom, Palette(QPalette::Button));
        // A raised bevel: light above and left, shadow below and right.
        const QColor light = Palette(QPalette::Light);
        const QColor shadow = Palette(QPalette::Dark);
        Fill(l, t, r - lx, t + ly, light);
        Fill(l, t, l + lx, bottom - ly, light);
        Fill(l, bottom - ly, r, bottom, shadow);
        Fill(r - lx, t, r, bottom, shadow);
    }

    void PlottingArea() {
        const auto [l, t, r, b] = Edges(g_.plot);
        const int lx = dx_.Line(), ly = dy_.Line();
        // Not filled: the chart's background shows through. The frame, drawn next, covers the
        // grid lines of the ticks on its edges.
        for (const AxisTick& tick : g_.xTicks)
            Dotted(dx_.Edge(tick.mark.left), t + ly, b, true, kGridColor);
        for (const AxisTick& tick : g_.yTicks)
            Dotted(dy_.Edge(tick.mark.top), l + lx, r, false, kGridColor);
        Fill(l, t, r + lx, t + ly, kLineColor);
        Fill(l, b, r + lx, b + ly, kLineColor);
        Fill(l, t, l + lx, b + ly, kLineColor);
        Fill(r, t, r + lx, b + ly, kLineColor);
    }

    // The axis lines are the frame's left column and bottom row grown outwards to their boxes'
    // widths, so they never cover a marker and keep their width at every scale; each tick runs
    // from the far end of its box up to the axis line.
    void Axes() {
        const auto [l, t, r, b] = Edges(g_.plot);
        const int lx = dx_.Line(), ly = dy_.Line();
        p_.setPen(kTextColor);
        const int axisLeft = l + lx - dx_.Line(static_cast<int>(g_.leftAxis.width));
        Fill(axisLeft, t, l + lx, b + ly, kLineColor);
        for (const AxisTick& tick : g_.yTicks) {
            const int row = dy_.Edge(tick.mark.top);
            Fill(dx_.Edge(tick.mark.left), row, axisLeft, row + ly, kLineColor);
            p_.drawText(ToQRectF(tick.label), Qt::AlignRight | Qt::AlignVCenter,
                        ValueText(tick.value));
        }
        const int axisBottom = b + dy_.Line(static_cast<int>(g_.bottomAxis.height));
        Fill(axisLeft, b, r + lx, axisBottom, kLineColor);
        for (const AxisTick& tick : g_.xTicks) {
            const int column = dx_.Edge(tick.mark.left);
            Fill(column, axisBottom, column + lx, dy_.Edge(tick.mark.Bottom()), kLineColor);
            p_.drawText(ToQRectF(tick.label), Qt::AlignHCenter | Qt::AlignTop,
                        ValueText(tick.value));
        }
    }

    void Title(const QString& text) {
        if (g_.title.Empty()) return;
        p_.setPen(kTitleColor);
        p_.drawText(ToQRectF(g_.title), Qt::AlignHCenter | Qt::AlignVCenter, text);
    }

    // A marker by its box: the point's colour inside an outline one line wide, the same size
    // wherever it lies. The box is centred on its point's pixel, which is snapped as any edge is,
    // and reaches as many whole lines beyond it on each side as its box reaches pixels.
    void Marker(const Box& box, const QColor& color) {
        const int reachX = static_cast<int>((box.width - 1) / 2);
        const int reachY = static_cast<int>((box.height - 1) / 2);
        const int cx = dx_.Edge(box.left + reachX), cy = dy_.Edge(box.top + reachY);
        const int lx = dx_.Line(), ly = dy_.Line();
        const int hx = dx_.Line(reachX), hy = dy_.Line(reachY);
        Fill(cx - hx, cy - hy, cx + lx + hx, cy + ly + hy, kLineColor);
        Fill(cx - hx + lx, cy - hy + ly, cx + hx, cy + hy, color);
    }

    // The segments first, each in the colour of the point where it ends, then the markers over
    // them, all inside the frame.
    void Series(const std::vector<DrawnPoint>& points) {
        const Box& plot = g_.plot;
        p_.save();
        const DeviceBox frame = Edges(plot);
        p_.setClipRect(
            DeviceRect(frame.left + dx_.Line(), frame.top + dy_.Line(), frame.right, frame.bottom));
        const DrawnPoint* previous = nullptr;
        for (const DrawnPoint& point : points) {
            Segment segment{previous ? previous->x : 0, previous ? previous->y : 0, point.x,
                            point.y};
            if (previous &&
                ClipSegment(segment, plot.left, plot.top, plot.Right(), plot.Bottom())) {
                // Through the middle of the points' pixels, one line wide: an aliased line then
                // covers the points' own pixels.
                p_.setPen(QPen(ToQColor(point.color), dx_.Width(dx_.Line())));
                p_.drawLine(QPointF(dx_.Middle(segment.x1), dy_.Middle(segment.y1)),
                            QPointF(dx_.Middle(segment.x2), dy_.Middle(segment.y2)));
            }
            previous = std::isfinite(point.x) && std::isfinite(point.y) ? &point : nullptr;
        }
        for (const DrawnPoint& point : points) {
            if (point.markerShown) Marker(point.marker, ToQColor(point.color));
        }
        p_.restore();
    }

    void Legend() {
        if (g_.legendRows.empty()) return;
        Fill(g_.legendShadow, kShadowColor);
        const auto [l, t, r, b] = Edges(g_.legendBox);
        Fill(l, t, r, b, kLineColor);
        Fill(l + dx_.Line(), t + dy_.Line(), r - dx_.Line(), b - dy_.Line(), kLegendColor);
        for (const LegendRow& row : g_.legendRows) {
            const QColor color = ToQColor(row.color);
            // The sample is a line: as thick as one at this scale, wherever it lies.
            const int line = dy_.Edge(row.sample.top);
            Fill(dx_.Edge(row.sample.left), line, dx_.Edge(row.sample.Right()),
                 line + dy_.Line(static_cast<int>(row.sample.height)), color);
            Marker(row.marker, color);
            p_.setPen(kTextColor);
            p_.drawText(ToQRectF(row.textBox), Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromStdString(row.text));
        }
    }

    QPainter& p_;
    const ChartGeometry& g_;
    QPalette palette_;
    DevicePixels dx_;
    DevicePixels dy_;
};

}  // namespace

void PaintChart(QPainter& painter, const ChartGeometry& geometry, const QString& title,
                const QPalette& palette) {
    Painter(painter, geometry, palette).Paint(title);
}

}  // namespace chart
