#include "chart/chart_painter.h"

#include <QVector>
#include <cmath>

#include "chart/chart.h"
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

class Painter {
public:
    Painter(QPainter& painter, const TChart& chart, const ChartGeometry& geometry)
        : p_(painter), chart_(chart), g_(geometry), palette_(chart.palette()) {}

    void Paint() {
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setFont(chart_.font());
        Background();
        PlottingArea();
        Axes();
        Title();
        for (int s = 0; s < chart_.SeriesCount(); ++s) Series(*chart_.Series(s));
        Legend();
    }

private:
    QColor Palette(QPalette::ColorRole role) const {
        return palette_.color(QPalette::Active, role);
    }

    // A pixel-exact filled rectangle, given by its first column and row and its size in pixels.
    void Fill(qreal x, qreal y, qreal w, qreal h, const QColor& color) {
        if (w > 0 && h > 0) p_.fillRect(QRectF(x, y, w, h), color);
    }

    // Every other pixel, starting at the first, from (x, y) over `length` pixels.
    void Dotted(qreal x, qreal y, qreal length, bool vertical, const QColor& color) {
        QVector<QRectF> dots;
        for (qreal d = 0; d < length; d += 2) {
            dots.append(vertical ? QRectF(x, y + d, 1, 1) : QRectF(x + d, y, 1, 1));
        }
        p_.setPen(Qt::NoPen);
        p_.setBrush(color);
        p_.drawRects(dots);
        p_.setBrush(Qt::NoBrush);
    }

    void Background() {
        const Box& b = g_.bounds;
        Fill(b.left, b.top, b.width, b.height, Palette(QPalette::Button));
        // A raised bevel: light above and left, shadow below and right.
        const QColor light = Palette(QPalette::Light);
        const QColor shadow = Palette(QPalette::Dark);
        Fill(b.left, b.top, b.width - 1, 1, light);
        Fill(b.left, b.top, 1, b.height - 1, light);
        Fill(b.left, b.Bottom() - 1, b.width, 1, shadow);
        Fill(b.Right() - 1, b.top, 1, b.height, shadow);
    }

    void PlottingArea() {
        const qreal l = g_.plot.left, t = g_.plot.top, r = g_.plot.Right(), b = g_.plot.Bottom();
        // Not filled: the chart's background shows through.
        for (double tick : g_.xTicks) {
            const qreal x = g_.PixelX(tick);
            if (x > l && x < r) Dotted(x, t + 1, b - t - 1, true, kGridColor);
        }
        for (double tick : g_.yTicks) {
            const qreal y = g_.PixelY(tick);
            if (y > t && y < b) Dotted(l + 1, y, r - l - 1, false, kGridColor);
        }
        Fill(l, t, r - l + 1, 1, kLineColor);
        Fill(l, b, r - l + 1, 1, kLineColor);
        Fill(l, t, 1, b - t + 1, kLineColor);
        Fill(r, t, 1, b - t + 1, kLineColor);
    }

    void Axes() {
        const qreal l = g_.plot.left, t = g_.plot.top, r = g_.plot.Right(), b = g_.plot.Bottom();
        const qreal h = g_.lineHeight;
        p_.setPen(kTextColor);
        // The axis lines grow outwards from the frame, so they never cover a marker.
        Fill(l - kAxisWidth + 1, t, kAxisWidth, b - t + 1, kLineColor);
        const qreal tickRight = l - kAxisWidth + 1;
        for (double tick : g_.yTicks) {
            const qreal y = g_.PixelY(tick);
            if (y < t || y > b) continue;
            Fill(tickRight - kTickLength, y, kTickLength, 1, kLineColor);
            const QRectF box(0, y - h / 2, tickRight - kTickLength - 2, h);
            p_.drawText(box, Qt::AlignRight | Qt::AlignVCenter, ValueText(tick));
        }
        Fill(l - kAxisWidth + 1, b, r - l + kAxisWidth, kAxisWidth, kLineColor);
        const qreal tickTop = b + kAxisWidth;
        for (double tick : g_.xTicks) {
            const qreal x = g_.PixelX(tick);
            if (x < l || x > r) continue;
            Fill(x, tickTop, 1, kTickLength, kLineColor);
            const QRectF box(x - 100, tickTop + kTickLength + 1, 201, h);
            p_.drawText(box, Qt::AlignHCenter | Qt::AlignTop, ValueText(tick));
        }
    }

    void Title() {
        if (g_.title.Empty()) return;
        p_.setPen(kTitleColor);
        p_.drawText(ToQRectF(g_.title), Qt::AlignHCenter | Qt::AlignVCenter, chart_.Title.Text);
    }

    // The outline is one pixel of the marker's pen around the point's colour.
    void Marker(const TLineSeries& series, qreal x, qreal y, const QColor& color) {
        const qreal hs = series.Pointer.HorizSize;
        const qreal vs = series.Pointer.VertSize;
        Fill(x - hs, y - vs, 2 * hs + 1, 2 * vs + 1, kLineColor);
        Fill(x - hs + 1, y - vs + 1, 2 * hs - 1, 2 * vs - 1, color);
    }

    void Series(const TLineSeries& series) {
        const qreal l = g_.plot.left + 1, t = g_.plot.top + 1;
        const qreal r = g_.plot.Right() - 1, b = g_.plot.Bottom() - 1;
        p_.save();
        p_.setClipRect(QRectF(l, t, r - l + 1, b - t + 1));
        const int runs = series.RunCount();
        // The segments first, each in the colour of the point where it ends, then the markers
        // over them. Runs of equal points are one point here: their segments have no length and
        // their markers cover each other, the last one on top.
        bool havePrevious = false;
        QPointF previous;
        for (int i = 0; i < runs; ++i) {
            const TLineSeries::Run run = series.RunAt(i);
            const QPointF point(g_.PixelX(run.x), g_.PixelY(run.y));
            Segment segment{previous.x(), previous.y(), point.x(), point.y()};
            if (havePrevious && ClipSegment(segment, l - 1, t - 1, r + 1, b + 1)) {
                // Half a pixel in: an aliased one-pixel line then covers the points' own pixels.
                p_.setPen(QPen(ToQColor(series.DrawnColor(run.color)), 1));
                p_.drawLine(QPointF(segment.x1 + 0.5, segment.y1 + 0.5),
                            QPointF(segment.x2 + 0.5, segment.y2 + 0.5));
            }
            havePrevious = std::isfinite(point.x()) && std::isfinite(point.y());
            previous = point;
        }
        const qreal reachX = series.Pointer.HorizSize, reachY = series.Pointer.VertSize;
        for (int i = 0; i < runs; ++i) {
            const TLineSeries::Run run = series.RunAt(i);
            const qreal x = g_.PixelX(run.x);
            const qreal y = g_.PixelY(run.y);
            if (!(x + reachX >= l && x - reachX <= r && y + reachY >= t && y - reachY <= b)) {
                continue;
            }
            Marker(series, x, y, ToQColor(series.DrawnColor(run.color)));
        }
        p_.restore();
    }

    void Legend() {
        if (g_.legendRows.empty()) return;
        const Box& box = g_.legendBox;
        const qreal shadow = g_.legendShadow;
        Fill(box.left + shadow, box.top + shadow, box.width, box.height, kShadowColor);
        Fill(box.left, box.top, box.width, box.height, kLineColor);
        Fill(box.left + 1, box.top + 1, box.width - 2, box.height - 2, kLegendColor);

        const qreal pad = kLegendPadding;
        const qreal rowHeight = g_.legendRowHeight;
        const qreal sample = kLegendSampleWidth;
        const qreal textLeft = box.left + pad + sample + kLegendTextGap;
        for (std::size_t k = 0; k < g_.legendRows.size(); ++k) {
            const LegendRow& row = g_.legendRows[k];
            const qreal top = box.top + pad + static_cast<qreal>(k) * rowHeight;
            const qreal middle = std::floor(top + rowHeight / 2);
            const QColor color = ToQColor(row.color);
            Fill(box.left + pad, middle, sample, 1, color);
            Marker(*g_.legendSeries, std::floor(box.left + pad + sample / 2), middle, color);
            p_.setPen(kTextColor);
            p_.drawText(QRectF(textLeft, top, box.Right() - textLeft, rowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(row.text));
        }
    }

    QPainter& p_;
    const TChart& chart_;
    const ChartGeometry& g_;
    QPalette palette_;
};

}  // namespace

void PaintChart(QPainter& painter, const TChart& chart, const ChartGeometry& geometry) {
    Painter(painter, chart, geometry).Paint();
}

}  // namespace chart
