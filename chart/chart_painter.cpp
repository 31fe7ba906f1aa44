#include "chart/chart_painter.h"

#include <QVector>
#include <cmath>

#include "chart/chart.h"
#include "chart/clip_segment.h"
#include "chart/to_qcolor.h"
#include "numtext/format_value.h"

namespace chart {
namespace {

// Points land on whole pixels, as markers and lines of one pixel need them to stay crisp.
qreal Snap(double pixel) { return std::floor(pixel + 0.5); }

QString ValueText(double value) { return QString::fromStdString(numtext::FormatValue(value)); }

class Painter {
public:
    Painter(QPainter& painter, const TChart& chart, const TChartLayout& layout)
        : p_(painter), chart_(chart), layout_(layout), palette_(chart.palette()) {}

    void Paint() {
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setFont(chart_.font());
        Background();
        PlottingArea();
        Axes();
        Title();
        for (int s = 0; s < chart_.SeriesCount(); ++s) {
            const TLineSeries& series = *chart_.Series(s);
            if (series.Active) Series(series);
        }
        Legend();
    }

private:
    QColor Color(TColor color) const { return ToQColor(color, palette_); }

    // A pixel-exact filled rectangle, given by its first column and row and its size in pixels.
    void Fill(qreal x, qreal y, qreal w, qreal h, TColor color) {
        if (w > 0 && h > 0) p_.fillRect(QRectF(x, y, w, h), Color(color));
    }

    // Every other pixel, starting at the first, from (x, y) over `length` pixels.
    void Dotted(qreal x, qreal y, qreal length, bool vertical, TColor color) {
        QVector<QRectF> dots;
        for (qreal d = 0; d < length; d += 2) {
            dots.append(vertical ? QRectF(x, y + d, 1, 1) : QRectF(x + d, y, 1, 1));
        }
        p_.setPen(Qt::NoPen);
        p_.setBrush(Color(color));
        p_.drawRects(dots);
        p_.setBrush(Qt::NoBrush);
    }

    void Background() {
        const QRectF& b = layout_.bounds;
        Fill(b.left(), b.top(), b.width(), b.height(), chart_.Color);
        // A raised bevel: light above and left, shadow below and right.
        Fill(b.left(), b.top(), b.width() - 1, 1, clBtnHighlight);
        Fill(b.left(), b.top(), 1, b.height() - 1, clBtnHighlight);
        Fill(b.left(), b.bottom() - 1, b.width(), 1, clBtnShadow);
        Fill(b.right() - 1, b.top(), 1, b.height(), clBtnShadow);
    }

    void PlottingArea() {
        const QRectF& plot = layout_.plot;
        const qreal l = plot.left(), t = plot.top(), r = plot.right(), b = plot.bottom();
        if (chart_.BackWall.Brush.Style == bsSolid) {
            Fill(l + 1, t + 1, r - l - 1, b - t - 1, chart_.BackWall.Brush.Color);
        }
        if (chart_.BottomAxis.GridVisible) {
            for (double tick : layout_.xTicks) {
                const qreal x = Snap(layout_.x.ToPixel(tick));
                if (x > l && x < r) Dotted(x, t + 1, b - t - 1, true, chart_.BottomAxis.GridColor);
            }
        }
        if (chart_.LeftAxis.GridVisible) {
            for (double tick : layout_.yTicks) {
                const qreal y = Snap(layout_.y.ToPixel(tick));
                if (y > t && y < b) Dotted(l + 1, y, r - l - 1, false, chart_.LeftAxis.GridColor);
            }
        }
        if (chart_.BackWall.Pen.Visible) {
            const TColor pen = chart_.BackWall.Pen.Color;
            Fill(l, t, r - l + 1, 1, pen);
            Fill(l, b, r - l + 1, 1, pen);
            Fill(l, t, 1, b - t + 1, pen);
            Fill(r, t, 1, b - t + 1, pen);
        }
    }

    void Axes() {
        const QRectF& plot = layout_.plot;
        const qreal l = plot.left(), t = plot.top(), r = plot.right(), b = plot.bottom();
        const qreal h = layout_.lineHeight;
        p_.setPen(Qt::black);
        const TChartAxis& left = chart_.LeftAxis;
        if (left.Visible) {
            // The axis line grows outwards from the frame, so it never covers a marker.
            Fill(l - left.AxisWidth + 1, t, left.AxisWidth, b - t + 1, left.AxisColor);
            const qreal tickRight = l - left.AxisWidth + 1;
            for (double tick : layout_.yTicks) {
                const qreal y = Snap(layout_.y.ToPixel(tick));
                if (y < t || y > b) continue;
                Fill(tickRight - left.TickLength, y, left.TickLength, 1, left.AxisColor);
                const QRectF box(0, y - h / 2, tickRight - left.TickLength - 2, h);
                p_.drawText(box, Qt::AlignRight | Qt::AlignVCenter, ValueText(tick));
            }
        }
        const TChartAxis& bottom = chart_.BottomAxis;
        if (bottom.Visible) {
            Fill(l - left.AxisWidth + 1, b, r - l + left.AxisWidth, bottom.AxisWidth,
                 bottom.AxisColor);
            const qreal tickTop = b + bottom.AxisWidth;
            for (double tick : layout_.xTicks) {
                const qreal x = Snap(layout_.x.ToPixel(tick));
                if (x < l || x > r) continue;
                Fill(x, tickTop, 1, bottom.TickLength, bottom.AxisColor);
                const QRectF box(x - 100, tickTop + bottom.TickLength + 1, 201, h);
                p_.drawText(box, Qt::AlignHCenter | Qt::AlignTop, ValueText(tick));
            }
        }
    }

    void Title() {
        if (layout_.title.isEmpty()) return;
        const TChartTitle& title = chart_.Title;
        const Qt::Alignment align = title.Alignment == taCenter        ? Qt::AlignHCenter
                                    : title.Alignment == taLeftJustify ? Qt::AlignLeft
                                                                       : Qt::AlignRight;
        p_.setPen(Color(title.Color));
        const qreal h = layout_.lineHeight;
        for (qsizetype i = 0; i < title.Text.size(); ++i) {
            const QRectF line(layout_.title.left(), layout_.title.top() + static_cast<qreal>(i) * h,
                              layout_.title.width(), h);
            p_.drawText(line, align | Qt::AlignVCenter, title.Text[i]);
        }
    }

    void Marker(const TLineSeries& series, qreal x, qreal y, TColor color) {
        const qreal hs = series.Pointer.HorizSize;
        const qreal vs = series.Pointer.VertSize;
        switch (series.Pointer.Style) {
            case psRectangle:
                // The outline is one pixel of the marker's pen around the point's colour.
                Fill(x - hs, y - vs, 2 * hs + 1, 2 * vs + 1, clBlack);
                Fill(x - hs + 1, y - vs + 1, 2 * hs - 1, 2 * vs - 1, color);
                break;
            case psCircle:
            case psDiamond: {
                p_.setPen(QPen(Qt::black, 1));
                p_.setBrush(Color(color));
                const QPointF c(x + 0.5, y + 0.5);  // the middle of the point's pixel
                if (series.Pointer.Style == psCircle) {
                    p_.drawEllipse(c, hs, vs);
                } else {
                    const QPointF corners[4] = {{c.x() - hs, c.y()},
                                                {c.x(), c.y() - vs},
                                                {c.x() + hs, c.y()},
                                                {c.x(), c.y() + vs}};
                    p_.drawPolygon(corners, 4);
                }
                p_.setBrush(Qt::NoBrush);
                break;
            }
        }
    }

    void Series(const TLineSeries& series) {
        const QRectF& plot = layout_.plot;
        const qreal l = plot.left() + 1, t = plot.top() + 1;
        const qreal r = plot.right() - 1, b = plot.bottom() - 1;
        p_.save();
        p_.setClipRect(QRectF(l, t, r - l + 1, b - t + 1));
        const double mx = series.XValues.Multiplier;
        const double my = series.YValues.Multiplier;
        const int runs = series.RunCount();
        // The segments first, each in the colour of the point where it ends, then the markers
        // over them. Runs of equal points are one point here: their segments have no length and
        // their markers cover each other, the last one on top.
        bool havePrevious = false;
        QPointF previous;
        for (int i = 0; i < runs; ++i) {
            const TLineSeries::Run run = series.RunAt(i);
            const QPointF point(Snap(layout_.x.ToPixel(run.x * mx)),
                                Snap(layout_.y.ToPixel(run.y * my)));
            Segment segment{previous.x(), previous.y(), point.x(), point.y()};
            if (havePrevious && ClipSegment(segment, l - 1, t - 1, r + 1, b + 1)) {
                // Half a pixel in: an aliased one-pixel line then covers the points' own pixels.
                p_.setPen(QPen(Color(series.ValueColor(run.first)), 1));
                p_.drawLine(QPointF(segment.x1 + 0.5, segment.y1 + 0.5),
                            QPointF(segment.x2 + 0.5, segment.y2 + 0.5));
            }
            havePrevious = std::isfinite(point.x()) && std::isfinite(point.y());
            previous = point;
        }
        if (series.Pointer.Visible) {
            const qreal reachX = series.Pointer.HorizSize, reachY = series.Pointer.VertSize;
            for (int i = 0; i < runs; ++i) {
                const TLineSeries::Run run = series.RunAt(i);
                const qreal x = Snap(layout_.x.ToPixel(run.x * mx));
                const qreal y = Snap(layout_.y.ToPixel(run.y * my));
                if (!(x + reachX >= l && x - reachX <= r && y + reachY >= t && y - reachY <= b)) {
                    continue;
                }
                Marker(series, x, y, series.ValueColor(run.first + run.count - 1));
            }
        }
        p_.restore();
        if (series.Marks.Visible) Marks(series);
    }

    // A value label in a small box ArrowLength pixels above each run's point.
    void Marks(const TLineSeries& series) {
        const QFontMetricsF metrics(chart_.font());
        const qreal h = layout_.lineHeight;
        for (int i = 0; i < series.RunCount(); ++i) {
            const TLineSeries::Run run = series.RunAt(i);
            const qreal x = Snap(layout_.x.ToPixel(run.x * series.XValues.Multiplier));
            const qreal y = Snap(layout_.y.ToPixel(run.y * series.YValues.Multiplier));
            if (!layout_.plot.contains(QPointF(x, y))) continue;
            const QString text = ValueText(run.y * series.YValues.Multiplier);
            const qreal w = std::ceil(metrics.horizontalAdvance(text)) + 4;
            const qreal boxBottom = y - series.Marks.ArrowLength;
            Fill(x, boxBottom, 1, series.Marks.ArrowLength, clBlack);
            const QRectF box(x - std::floor(w / 2), boxBottom - h - 1, w, h + 2);
            Fill(box.left(), box.top(), box.width(), box.height(), clBlack);
            Fill(box.left() + 1, box.top() + 1, box.width() - 2, box.height() - 2, 0xE1FFFF);
            p_.setPen(Qt::black);
            p_.drawText(box, Qt::AlignCenter, text);
        }
    }

    void Legend() {
        if (!layout_.legendVisible) return;
        const TChartLegend& legend = chart_.Legend;
        const QRectF& box = layout_.legendBox;
        const qreal shadow = legend.ShadowSize;
        Fill(box.left() + shadow, box.top() + shadow, box.width(), box.height(),
             legend.ShadowColor);
        Fill(box.left(), box.top(), box.width(), box.height(), legend.FrameColor);
        Fill(box.left() + 1, box.top() + 1, box.width() - 2, box.height() - 2, legend.Color);

        const qreal pad = layout_.legendPadding;
        const qreal rowHeight = layout_.legendRowHeight;
        const qreal sample = layout_.legendSampleWidth;
        const qreal textLeft = box.left() + pad + sample + 4;
        for (std::size_t k = 0; k < layout_.legendRows.size(); ++k) {
            const TLegendRow& row = layout_.legendRows[k];
            const qreal top = box.top() + pad + static_cast<qreal>(k) * rowHeight;
            const qreal middle = std::floor(top + rowHeight / 2);
            Fill(box.left() + pad, middle, sample, 1, row.color);
            if (row.series->Pointer.Visible) {
                Marker(*row.series, std::floor(box.left() + pad + sample / 2), middle, row.color);
            }
            p_.setPen(Qt::black);
            p_.drawText(QRectF(textLeft, top, box.right() - textLeft, rowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, row.text);
        }
    }

    QPainter& p_;
    const TChart& chart_;
    const TChartLayout& layout_;
    QPalette palette_;
};

}  // namespace

void PaintChart(QPainter& painter, const TChart& chart, const TChartLayout& layout) {
    Painter(painter, chart, layout).Paint();
}

}  // namespace chart
